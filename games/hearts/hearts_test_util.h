#pragma once
// Cards as text for the Hearts tests.

#include <gtest/gtest.h>

#include <string>

#include "games/hearts/table.h"
#include "tests/card_text.h"

namespace Tavirone::Hearts::Testing {

inline Hand H(const std::string& text) {
    return Tavirone::Testing::CardsOf(text);
}

// A deal order that gives seat s exactly hands[s] (13 cards each), in that order.
inline std::vector<int> OrderFor(const std::array<Hand, SeatCount>& hands) {
    return Tavirone::Testing::DealOrderFor(hands);
}

// A table after the deal of the given hands in round `round`, with the given rules.
inline Table Dealt(const std::array<Hand, SeatCount>& hands, Rules rules = {}, int round = 1) {
    Table t;
    t.Info.SetRules(rules);
    t.BeginGame(0, 0);
    for (int r = 1; r <= round; ++r)
        EXPECT_TRUE(t.BeginRound(OrderFor(hands)));
    return t;
}

// Four hands: seat 0 all spades, 1 all hearts, 2 all diamonds, 3 all clubs.
inline std::array<Hand, SeatCount> BySuit() {
    return {H("SA S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ SK"), H("HA H2 H3 H4 H5 H6 H7 H8 H9 H10 HJ HQ HK"),
            H("DA D2 D3 D4 D5 D6 D7 D8 D9 D10 DJ DQ DK"), H("CA C2 C3 C4 C5 C6 C7 C8 C9 C10 CJ CQ CK")};
}

}  // namespace Tavirone::Hearts::Testing
