#pragma once
// Gin Rummy's states, in the order the game runs them: the title and settings, the deal and its first sort, the
// draw and the discard with their marks and sorts, the turn passed on, the knock's discard, the computer's hand
// laid open, both seats' melds, the layoffs, the judgement, the accounting and the way back. The rooms' states
// keep their places though this game is not played online.

#include <iterator>
#include <string_view>

namespace Tavirone::GinRummy {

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
    FirstSort,
    DrawCard,
    Select,
    CutInString,
    Sort,
    JudgeSet,
    TurnManager,
    ComCardOpen,
    Discard,
    Open,
    Open2,
    Stick,
    Judge,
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
    constexpr std::string_view Names[] = {"Setup",           "Init",      "Title",          "SingleSettings",
                                          "ConnectToServer", "Lobby",     "SettingsOnline", "JoinRandom",
                                          "CreateJoinRoom",  "Room",      "BeforeGame",     "BeforeRound",
                                          "DealCard",        "FirstSort", "DrawCard",       "Select",
                                          "CutInString",     "Sort",      "JudgeSet",       "TurnManager",
                                          "ComCardOpen",     "Discard",   "Open",           "Open2",
                                          "Stick",           "Judge",     "DispResult",     "BeforeNextRound",
                                          "ShowAd",          "LeaveRoom", "Error",          "BackToTitle",
                                          "GeneralWait",     "CardAnim"};
    static_assert(std::size(Names) == static_cast<size_t>(States::CardAnim) + 1, "one name a state");
    return Names[static_cast<int>(s)];
}

}  // namespace Tavirone::GinRummy
