#pragma once
// What the score sheet after a round and the seat windows say, as text built from the table, so that the dialogs
// only lay it out. A partnership in which a member bid nil or double nil is shown member by member ("Nil / 4"),
// any other as one partnership (its bids and tricks added up). The words among them are the texts of terms, which
// `term` gives.

#include <array>
#include <functional>
#include <string>

#include "games/spades/table.h"

namespace Tavirone::Spades {

using TermText = std::function<std::string(const char*)>;

// The seat window's bid: nil, double nil, or the bid's label and the number; nothing before the seat has bid.
std::string BidText(int bid, bool isDoubleNil, const TermText& term);

// One partnership's column.
struct TeamSheet {
    std::array<int, 2> Members{};  // the seats, for their names
    std::string Bid, Made, Score;
    std::string BagPenalty;  // "0" without a penalty
    std::string RoundScore, RoundBag;
    std::string
        PrevRoundResult;  // "230 (4)": the total and the bags carried after the previous round; empty in the first
    std::string CurrentRoundResult;
};

struct ScoreSheet {
    const char* TitleTerm = nullptr;
    const char* ButtonTerm = nullptr;
    const char* MessageTerm = nullptr;  // only once the game is over
    int PrevRound = 0;                  // 0 in the first round: no previous heading
    int CurrentRound = 0;
    std::array<TeamSheet, TeamCount> Teams;
};

// The sheet after the round's scoring.
ScoreSheet MakeScoreSheet(const Table& table, const TermText& term);

// A value of the sheet as its cell shows it: on one line while it is no wider than two members' scores ("-100 /
// -130"), which leaves the row names their room beside two such columns; a wider one ("Double nil / 4") a member
// a line.
std::string SheetCell(std::string value);

}  // namespace Tavirone::Spades
