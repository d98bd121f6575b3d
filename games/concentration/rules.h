#pragma once
// Concentration, against one computer: the thirteen spades and the thirteen hearts lie face down in four rows of
// 7, 7, 7 and 5. A turn turns two cards; two of one rank are a pair, which the player takes and turns two more;
// two ranks that differ go face down again and the turn passes. When the table is empty, the player holding more
// cards wins the round (with one pair a rank the counts are never equal); a game is 1, 3, 5 or 10 rounds, won by
// the player with more round wins, then by more cards over the game, and a full tie goes to the human.
//
// The table is plain card ids in 26 slots: a card keeps its slot for the whole round and a taken pair leaves two
// gaps. Seat 0 is the human, seat 1 the computer.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/cards/card_types.h"
#include "core/versus/seats.h"

namespace Tavirone::Concentration {

inline constexpr int SeatCount = 2;
inline constexpr int SlotCount = 26;
inline constexpr int PairCount = SlotCount / 2;
inline constexpr int ColumnCount = 7;
inline constexpr std::array<int, 4> RoundList = {1, 3, 5, 10};

using Slot = std::optional<CardID>;
using Field = std::array<Slot, SlotCount>;

// Only spades and hearts are played: one black and one red card a rank.
bool IsTableCard(CardID card);
// Two cards of one rank.
bool IsPair(CardID a, CardID b);
// A card may be turned in slot `slot` while it lies there face down and is not one of this pick's.
bool MayTurn(const Field& field, std::span<const int> turned, int slot);
// Where a slot lies: four rows of seven, the last row of five in the middle columns.
int ColumnOf(int slot);
int RowOf(int slot);

// A judged pick: its two slots, the lower first, with their ranks.
struct Pick {
    int index1 = -1, index2 = -1;
    Rank rank1 = Rank::Invalid, rank2 = Rank::Invalid;
    bool IsPair() const { return rank1 != Rank::Invalid && rank1 == rank2; }
};

// One round's table and turn, refereed one card at a time.
class Table {
  public:
    // A new round: slot i takes the card of uid `order[i]`; `order` must name each of the 26 table cards once.
    bool Lay(std::span<const int> order, int starter);

    const Field& GetField() const { return _field; }
    const std::vector<CardID>& Taken(int seat) const { return _taken[static_cast<size_t>(seat)]; }
    const std::vector<int>& Turned() const { return _turned; }
    int TurnUid() const { return _turnUid; }
    bool IsPickDone() const { return _turned.size() == 2; }
    bool IsEmpty() const;

    // The turn seat turns the card in `slot`; false, and nothing changes, when the seat is not on turn, two
    // cards are already turned, or `MayTurn` refuses the slot.
    bool Turn(int seat, int slot);
    // Once two cards are turned: a pair goes to the turn seat, which keeps the turn; two ranks that differ stay
    // in their slots and the turn passes. Nothing happens before the pick is done.
    std::optional<Pick> Judge();

    // The round's winner, -1 while the table holds cards or when the counts are equal.
    int RoundWinner() const;

  private:
    Field _field{};
    std::array<std::vector<CardID>, SeatCount> _taken;
    std::vector<int> _turned;
    int _turnUid = 0;
};

// A game's rounds and its winners; the turn seat is the table's. The first round's starter is drawn, and the
// starter alternates from round to round, whoever won.
struct GameInfo : GameInfoBase {
    int RoundNum = 3;
    int WinnerUid = -1;      // of the last round, -1 for none
    int GameWinnerUid = -1;  // once the last round is scored
    int _initialTargetUid = 0;

    bool IsGameEnd() const { return Round == RoundNum; }
    // `draw` is 0 or 1, drawn at random: the seat before the first round's starter.
    void BeginGame(int draw) {
        Round = 0;
        _initialTargetUid = draw;
        WinnerUid = GameWinnerUid = -1;
    }
    // The next round's starter.
    int BeginRound() {
        _initialTargetUid = 1 - _initialTargetUid;
        TurnUid = _initialTargetUid;
        ++Round;
        return TurnUid;
    }
};

// A game's winner: more round wins, then more cards over the game; a full tie goes to seat 0.
int GameWinner(const std::array<int, SeatCount>& wins, const std::array<int, SeatCount>& cards);

}  // namespace Tavirone::Concentration
