#pragma once
// The order in which seats leave a round that plays on until one seat is left: a seat that empties its hand takes
// the next place from the front, a seat put out for a foul the next place from the back, a seat that falls (as a
// deposed leader may) the very last place, and the last seat still in play the place after those who went out. The
// turn goes round the seats still in play.

#include <cstddef>
#include <vector>

namespace Tavirone {

// The first seat after `from`, round a table of `seatCount` seats, for which `inPlay(seat)` holds; `from` itself
// when there is none.
template <class InPlay>
int NextSeatInPlay(int from, int seatCount, InPlay inPlay) {
    for (int i = 1; i < seatCount; ++i) {
        const int seat = ((from + i) % seatCount + seatCount) % seatCount;
        if (inPlay(seat)) return seat;
    }
    return from;
}

class FinishOrder {
  public:
    struct Seat {
        bool IsGoal = false;
        bool IsFoul = false;
        bool IsFallen = false;
        int Ranking = -1;  // 1 for the first place, -1 until placed
    };

    // Every seat in play and unplaced.
    void BeginRound(int playerNum) { _seats.assign(playerNum > 0 ? static_cast<std::size_t>(playerNum) : 0, Seat{}); }

    int PlayerNum() const { return static_cast<int>(_seats.size()); }
    const Seat& operator[](int seat) const { return _seats[static_cast<std::size_t>(seat)]; }
    bool IsSeat(int seat) const { return seat >= 0 && seat < PlayerNum(); }
    bool IsInPlay(int seat) const {
        return IsSeat(seat) && !_seats[seat].IsGoal && !_seats[seat].IsFoul && !_seats[seat].IsFallen;
    }
    int InPlayCount() const {
        int n = 0;
        for (int s = 0; s < PlayerNum(); ++s)
            n += IsInPlay(s);
        return n;
    }
    int GoalCount() const { return Count(&Seat::IsGoal); }
    int FoulCount() const { return Count(&Seat::IsFoul); }
    int FallenCount() const { return Count(&Seat::IsFallen); }

    // The first seat after `from`, round the table, that is still in play; `from` itself when there is none.
    int NextInPlay(int from) const {
        return NextSeatInPlay(from, PlayerNum(), [this](int seat) { return IsInPlay(seat); });
    }

    // The seat went out: the next place from the front. -1, with nothing changed, for a seat not in play.
    int Goal(int seat) {
        if (!IsInPlay(seat)) return -1;
        _seats[seat].Ranking = 1 + GoalCount();
        _seats[seat].IsGoal = true;
        return _seats[seat].Ranking;
    }
    // The seat was put out: the next place from the back. -1, with nothing changed, for a seat not in play.
    int Foul(int seat) {
        if (!IsInPlay(seat)) return -1;
        _seats[seat].Ranking = PlayerNum() - FoulCount() - FallenCount();
        _seats[seat].IsFoul = true;
        return _seats[seat].Ranking;
    }
    // The seat fell: the very last place, whenever it falls; those put out before it move up one place. -1, with
    // nothing changed, for a seat not in play.
    int Fall(int seat) {
        if (!IsInPlay(seat)) return -1;
        for (Seat& s : _seats)
            if (s.IsFoul || s.IsFallen) --s.Ranking;
        _seats[seat].Ranking = PlayerNum();
        _seats[seat].IsFallen = true;
        return _seats[seat].Ranking;
    }
    // The one seat left in play takes the place after those who went out, and stays unmarked. -1 while more than
    // one seat plays on.
    int PlaceLast() {
        if (InPlayCount() != 1) return -1;
        for (int s = 0; s < PlayerNum(); ++s)
            if (IsInPlay(s)) return _seats[s].Ranking = 1 + GoalCount();
        return -1;
    }

  private:
    int Count(bool Seat::*flag) const {
        int n = 0;
        for (const Seat& s : _seats)
            n += s.*flag;
        return n;
    }
    std::vector<Seat> _seats;
};

}  // namespace Tavirone
