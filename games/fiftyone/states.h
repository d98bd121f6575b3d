#pragma once
// Fifty-one's states, in the order the game runs them: the title and settings, the deal of the hands and then of
// the field, a turn's start and its choice, the exchange, the release and the field dealt anew, the declaration,
// the turn's end, the balloons, the round judged in three steps, the result and the way back. The rooms' states
// keep their places though this game is not played online.

#include <iterator>
#include <string_view>

namespace Tavirone::Fiftyone {

enum class States {
    Setup = 0,
    Init,
    Title,
    SingleSettings,
    ConnectToServer,
    Lobby,
    SettingsOnline,
    JoinRandom,
    CreateJoinRoom,
    Room,
    BeforeGame,
    BeforeRound,
    DealCard,
    Deal5Card,
    BeforeSelect,
    Select,
    ChangeCards,
    Release,
    Release2,
    WaitDeclare,
    TurnEnd,
    Judge1,
    Judge2,
    Judge3,
    DispFukidashi,
    DispResult,
    BeforeNextRound,
    ShowAd,
    LeaveRoom,
    Error,
    BackToTitle,
    GeneralWait,
    CardAnim,
};

constexpr std::string_view StateName(States s) {
    constexpr std::string_view Names[] = {
        "Setup",          "Init",        "Title",           "SingleSettings", "ConnectToServer", "Lobby",
        "SettingsOnline", "JoinRandom",  "CreateJoinRoom",  "Room",           "BeforeGame",      "BeforeRound",
        "DealCard",       "Deal5Card",   "BeforeSelect",    "Select",         "ChangeCards",     "Release",
        "Release2",       "WaitDeclare", "TurnEnd",         "Judge1",         "Judge2",          "Judge3",
        "DispFukidashi",  "DispResult",  "BeforeNextRound", "ShowAd",         "LeaveRoom",       "Error",
        "BackToTitle",    "GeneralWait", "CardAnim"};
    static_assert(std::size(Names) == static_cast<size_t>(States::CardAnim) + 1, "one name a state");
    return Names[static_cast<int>(s)];
}

}  // namespace Tavirone::Fiftyone
