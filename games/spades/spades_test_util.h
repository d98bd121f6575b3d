#pragma once
// Cards as text for the Spades tests.

#include <gtest/gtest.h>

#include <string>

#include "games/spades/table.h"
#include "tests/card_text.h"

namespace Tavirone::Spades::Testing {

inline Hand H(const std::string& text) {
    return Tavirone::Testing::CardsOf(text);
}

inline std::vector<int> OrderFor(const std::array<Hand, SeatCount>& hands) {
    return Tavirone::Testing::DealOrderFor(hands);
}

// A table after the first deal of the given hands; `dealer` deals it, so the seat after it bids and leads first.
inline Table Dealt(const std::array<Hand, SeatCount>& hands, int dealer = 3) {
    Table t;
    t.BeginGame(dealer + SeatCount - 1);
    EXPECT_TRUE(t.BeginRound(OrderFor(hands)));
    return t;
}

// Every seat bids in turn, from the seat after the dealer; bids[s] is seat s's bid (0 nil), doubleNil[s] its flag.
inline void BidAll(Table& t, const std::array<int, SeatCount>& bids, std::array<bool, SeatCount> doubleNil = {}) {
    for (int i = 0; i < SeatCount; ++i) {
        const int seat = t.Info.TurnUid();
        EXPECT_TRUE(t.SetBid(seat, bids[static_cast<size_t>(seat)], doubleNil[static_cast<size_t>(seat)]));
    }
}

// Every seat plays its first playable card until the thirteenth trick is gathered.
inline void PlayOutWithFirstPlayableCards(Table& t) {
    while (!t.IsRoundOver()) {
        const int seat = t.Info.TurnUid();
        ASSERT_TRUE(t.Play(seat, t.SelectableCards(seat).front()));
        if (t.IsAllPlayerLead()) {
            ASSERT_GE(t.JudgeTrick(), 0);
            ASSERT_TRUE(t.GatherTrick());
        }
    }
}

// Four hands: seat 0 all spades, 1 all hearts, 2 all diamonds, 3 all clubs.
inline std::array<Hand, SeatCount> BySuit() {
    return {H("SA S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ SK"), H("HA H2 H3 H4 H5 H6 H7 H8 H9 H10 HJ HQ HK"),
            H("DA D2 D3 D4 D5 D6 D7 D8 D9 D10 DJ DQ DK"), H("CA C2 C3 C4 C5 C6 C7 C8 C9 C10 CJ CQ CK")};
}

}  // namespace Tavirone::Spades::Testing
