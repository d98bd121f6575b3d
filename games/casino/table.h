#pragma once
// The state of one Casino game and the steps that change it, one decision at a time: the deal, a move, the
// re-deals, the round's result, the matches and the game. The scene only draws what this holds and plays what its
// seats decide; every move, from a finger or the computer, goes through the same checked step, and a move that its
// input does not allow is refused without changing anything.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/versus/match.h"
#include "games/casino/rules.h"

namespace Tavirone::Casino {

enum class ActionType { None = 0, Discard = 1, TakeBuild = 2, Layoff = 4 };

// The move a player chose for its turn.
struct ActionSelect {
    ActionType action = ActionType::None;
    CardID hand = CardID::Joker;
    std::vector<int> fieldIndices;  // every place taken, or the one place laid off onto; unread for a discard
};

// One seat's cards and points.
struct Seat {
    CardList Cards;               // the hand, at most four
    CardList Havings;             // captured this round, in the order taken
    int ForceGetFieldIndex = -1;  // the place of the build this seat made and still owes a take of
    Casino::ScoreInfo ScoreInfo;

    bool OwesBuild() const { return ForceGetFieldIndex >= 0; }
};

class GameInfo {
  public:
    int TurnUid = 0;
    int Round = 0;  // within the match, from 1
    int DealerUid = 0;
    int WinnerUid = -1;  // of the last round, -1 for equal scores

    int NextSeat(int uid) const { return (uid + 1) % SeatCount; }
};

// What a move did.
struct MoveReport {
    ActionType action = ActionType::None;
    CardID hand = CardID::Joker;
    int slot = -1;           // where a discard or lay-off went; -1 for a discard onto a full table
    std::vector<int> slots;  // the places taken, in the order taken
    CardList taken;          // the table cards taken, in the order they went to the captured pile
    int occupiedBefore = 0;  // occupied places before the move
    bool isSweep = false;
    int ownerChangedFrom = -1;  // the seat that owed the build before this move changed or took it
};

// What the play does once a move has been applied.
enum class AfterMove { NextTurn, ReDeal, RoundOver };

class Table {
  public:
    GameInfo Info;
    std::array<Seat, SeatCount> Seats;
    MatchScore Matches;                    // the match totals, matches won, and the match and game winners
    std::array<CardList, FieldMax> Field;  // each place in the order its cards arrived; empty for a free place
    CardList Pool;                         // the stock; its last card is dealt next
    int Fm = FirstFieldCards - 1;          // the highest occupied place as of the last discard (drawing only)
    std::optional<CardID> OffTable;        // a card discarded onto a full table, which ended the round
    int MyUid = 0;

    // Totals, wins and matches back to the start, `matchNum` matches to win; `drawnDealer` is the seat drawn at
    // random, so the first round's dealer is the one after it.
    void BeginGame(int drawnDealer, int matchNum, int myUid = 0);
    // Deals the 52 uids of `order`: four to seat 0, four to seat 1, one to each of places 0 to 3, the rest to the
    // stock (the last is re-dealt first). Refused unless the order is a permutation of 0-51.
    bool BeginRound(std::span<const int> order);

    int OccupiedCount() const;
    bool IsFull() const { return OccupiedCount() == FieldMax; }

    // Whether `seat` may make this move now; the seat must be the turn's.
    bool IsLegal(int seat, const ActionSelect& move) const;
    // Applies the move of the turn seat, recounts both scores and, while a hand holds cards, passes the turn;
    // nullopt, with nothing changed, when the move is not legal.
    std::optional<MoveReport> Apply(int seat, const ActionSelect& move);
    AfterMove Next() const;
    // Both hands empty and the stock not: four cards to each, seat 0 first, from the end of the stock. The seat
    // that did not play last leads the new hands. False when a re-deal is not due.
    bool ReDeal();
    // The other seat's turn.
    void TurnAround() { Info.TurnUid = Info.NextSeat(Info.TurnUid); }

    // Both scores from the captured piles.
    void UpdateScores();
    // The round's end: its winner, its scores into the match totals, and the match to the seat whose total passes
    // the line with a lead, which may win the game.
    // False, with nothing changed, before the round is over or when its end was counted already.
    bool EndRound();
    // Before the next round: after a decided match the totals start again, the next match from its first round.
    void BeginNextRound();
    bool IsGameEnd() const { return Matches.IsGameOver(); }

    bool IsRoundOver() const { return Next() == AfterMove::RoundOver; }

  private:
    int PutDiscard(CardID card);
    bool _roundEnded = false;
};

// The statistics the records dialog shows, counted after every round's result.
struct RecordCounts {
    int GamePlayNum = 0;
    int GameWinNum = 0;
    int MatchPlayNum = 0;
    int MatchWinNum = 0;
    int RoundPlayNum = 0;
    int RoundWinNum = 0;
    bool operator==(const RecordCounts&) const = default;
};
void CountRound(RecordCounts& records, const Table& table);

// The human's three move buttons: which of them the selection makes pressable.
struct MoveButtons {
    bool discard = false;
    bool takeBuild = false;
    bool layoff = false;
    bool operator==(const MoveButtons&) const = default;
};
// With the hand card `selected` (if any) and the selected places in ascending order.
MoveButtons ClickableButtons(const Table& table, int seat, std::optional<CardID> selected,
                             std::span<const int> selectedSlots);
// A press that the owed build forbids (the play tells the player so and the turn goes on).
bool IsRefusedByOwedBuild(const Table& table, int seat, ActionType pressed, std::span<const int> selectedSlots);

}  // namespace Tavirone::Casino
