#pragma once
// What a computer player of a trick game knows of the cards it cannot see: which cards are still out (neither in
// its own hand nor played), and how many of each suit it expects every other seat to hold. A seat that fails to
// follow is known to be void in the led suit; every other seat that may still hold a suit carries the same share of
// what is out of it.

#include <array>
#include <span>
#include <vector>

#include "core/cards/card_types.h"

namespace Tavirone::Tricks {

class CardMemory {
  public:
    // Marks the expected count of a suit that a seat is known not to hold.
    static constexpr float Void = -1;

    // A full pack out; `others` are the other seats, in the order the player keeps them.
    void BeginRound(std::span<const int> others);
    // The own hand leaves what is out; each other seat is expected to hold an equal share of every suit.
    void SeeOwnHand(std::span<const CardID> hand);
    // Seat `seat` played `card` to a trick led in `led` (the card's own suit on the lead).
    void SeePlay(int seat, CardID card, Suit led);

    bool IsOut(CardID card) const;
    int OutCount(Suit suit) const { return _outSuitNum[static_cast<int>(suit)]; }
    // Some card of the same suit and a higher (a lower) Power is still out.
    bool IsHigherOut(CardID card) const;
    bool IsLowerOut(CardID card) const;

    int OtherCount() const { return static_cast<int>(_others.size()); }
    int OtherSeat(int index) const { return _others[index]; }
    // Expected cards of the suit held by the other seat at `index` (0 to OtherCount() - 1); Void once known void.
    float ExpectedAt(int index, Suit suit) const { return _expected[index][static_cast<int>(suit)]; }
    // The same for a seat by number; 0 for a seat the memory does not keep.
    float Expected(int seat, Suit suit) const;

  private:
    int IndexOf(int seat) const;
    void Share();

    std::array<std::array<bool, 13>, 4> _out{};
    std::array<int, 4> _outSuitNum{};
    std::vector<int> _others;
    std::vector<std::array<float, 4>> _expected;
};

}  // namespace Tavirone::Tricks
