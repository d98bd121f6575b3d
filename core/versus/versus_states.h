#pragma once
// The states of every game against the computer, in one list: the title and settings, the rooms of online play,
// a game's and a round's start, the deal, the sort and the pass, the turns, the trick or table judged, the round's
// end and result, the advert and the way back. A game binds those it uses.

#include <iterator>
#include <string_view>

namespace Tavirone {

enum class VersusStates {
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
    Sort,
    ChangeCards,
    ChangeCardsAnim,
    TempDisp,
    Select,
    TurnManager,
    Judge,
    DispWinner,
    DispResult,
    BeforeNextRound,
    ShowAd,
    LeaveRoom,
    Error,
    BackToTitle,
    GeneralWait,
    CardAnim,
    // A game's own states follow in a block of its own, appended, so that the shared numbers never move.
    // Dobon: the first card, the draw, the choice after it, the last-card call and its penalty, the card's
    // effect, the suit after an 8, the turn's end, the round's end and the cut-in.
    FirstCard,
    Pass,
    Select2,
    WaitDeclare,
    Penalty,
    Judge2,
    SelectSuit,
    TurnEnd,
    EndRound,
    CutInString,
    // Spades: each seat's double-nil decision, its bid, and the turn passed on between bids.
    SelectDoubleNil,
    SelectBid,
    TurnManagerBid,
    // Sevens: the four sevens go to the table.
    Send7,
    // Speed: the first lead cards and layouts, the count-down, the race itself, and new leads after a stalemate.
    FirstLead,
    Count,
    Battle,
    Lead,
    // Concentration: a turn's start, and after a pair whether the table is empty.
    BeforeSelect,
    FinishCheck,
    // Casino: a take gathered, the step after every move, and the hands dealt again from the stock.
    TakeBuild,
    IsEnd,
    DealCard2,
    // Seven Bridge: the first sort, the draw, the checks for a way out after a meld and after a discard, the claim
    // question, the claimed card to the claimer and its meld, and the hands shown at the round's end.
    FirstSort,
    DrawCard,
    IsGoal,
    IsGoal2,
    WaitPongChow,
    PongChow,
    PongChow2,
    Open,
    // Napoleon: the bidding, a round nobody bid for, the nomination and the pause before the first trick.
    Candidate,
    CandidateJudge,
    NoCandidate,
    SearchAlmighty,
    SearchOwnJ,
    ForceCandidate,
    ReDeal,
    DispADC,
    BeforeGamePhase,
};

constexpr std::string_view VersusStateName(VersusStates s) {
    constexpr std::string_view Names[] = {
        "Setup", "Init", "Title", "SingleSettings", "ConnectToServer", "Lobby", "SettingsOnline", "JoinRandom",
        "CreateJoinRoom", "Room", "BeforeGame", "BeforeRound", "DealCard", "Sort", "ChangeCards", "ChangeCardsAnim",
        "TempDisp", "Select", "TurnManager", "Judge", "DispWinner", "DispResult", "BeforeNextRound", "ShowAd",
        "LeaveRoom", "Error", "BackToTitle", "GeneralWait", "CardAnim",
        // Dobon
        "FirstCard", "Pass", "Select2", "WaitDeclare", "Penalty", "Judge2", "SelectSuit", "TurnEnd", "EndRound",
        "CutInString",
        // Spades
        "SelectDoubleNil", "SelectBid", "TurnManagerBid",
        // Sevens
        "Send7",
        // Speed
        "FirstLead", "Count", "Battle", "Lead",
        // Concentration
        "BeforeSelect", "FinishCheck",
        // Casino
        "TakeBuild", "IsEnd", "DealCard2",
        // Seven Bridge
        "FirstSort", "DrawCard", "IsGoal", "IsGoal2", "WaitPongChow", "PongChow", "PongChow2", "Open",
        // Napoleon
        "Candidate", "CandidateJudge", "NoCandidate", "SearchAlmighty", "SearchOwnJ", "ForceCandidate", "ReDeal",
        "DispADC", "BeforeGamePhase"};
    static_assert(std::size(Names) == static_cast<size_t>(VersusStates::BeforeGamePhase) + 1, "one name a state");
    return Names[static_cast<int>(s)];
}

}  // namespace Tavirone
