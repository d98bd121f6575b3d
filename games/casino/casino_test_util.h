#pragma once
// Cards and tables as text for the Casino tests.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "games/casino/table.h"
#include "tests/card_text.h"

namespace Tavirone::Casino::Testing {

inline CardList C(const std::string& text) {
    return Tavirone::Testing::CardsOf(text);
}

inline CardID One(const std::string& name) {
    CardID c = CardID::Joker;
    EXPECT_TRUE(ParseCardName(name, c)) << name;
    return c;
}

// Places separated by "|", cards of a pile between spaces, "-" for an empty place: "S2 | H3 D4 | - | C5".
inline std::array<CardList, FieldMax> Places(const std::string& text) {
    std::array<CardList, FieldMax> field;
    std::stringstream in(text);
    std::string part;
    size_t i = 0;
    while (std::getline(in, part, '|') && i < field.size()) {
        if (part.find('-') == std::string::npos) field[i] = C(part);
        ++i;
    }
    return field;
}

// A table in the middle of a round: these hands and places, the stock empty unless given, seat `turn` to play.
inline Table At(const std::string& hand0, const std::string& hand1, const std::string& places, int turn = 0,
                const std::string& pool = "") {
    Table t;
    t.BeginGame(1, 1);
    t.Info.Round = 1;
    t.Info.DealerUid = 1 - turn;
    t.Info.TurnUid = turn;
    t.Seats[0].Cards = C(hand0);
    t.Seats[1].Cards = C(hand1);
    t.Field = Places(places);
    t.Pool = C(pool);
    t.Fm = 0;
    for (int i = 0; i < FieldMax; ++i)
        if (!t.Field[i].empty()) t.Fm = i;
    return t;
}

}  // namespace Tavirone::Casino::Testing
