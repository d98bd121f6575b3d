#pragma once
// Cards as text for the Napoleon tests, and tables brought to a chosen moment through the referee's own steps.

#include <gtest/gtest.h>

#include <string>

#include "games/napoleon/ai.h"
#include "games/napoleon/napoleon_test_deal.h"

namespace Tavirone::Napoleon::Testing {

inline Hand H(const std::string& text) {
    Hand out;
    EXPECT_TRUE(ParseCardNames(text, out)) << text;
    return out;
}

inline CardID C(const std::string& name) {
    CardID c = CardID::Joker;
    EXPECT_TRUE(ParseCardName(name, c)) << name;
    return c;
}

// A table dealt for round 1, whose bidding seat 0 opens.
inline Table Dealt(const Deal& d, Rules rules = {}) {
    EXPECT_TRUE(IsFullDeal(d)) << "a card given twice or not a card";
    Table t;
    t.GameRules = rules;
    t.BeginGame(SeatCount - 1, 0);
    EXPECT_TRUE(t.BeginRound(OrderFor(d)));
    return t;
}

// Seat 0 bids `num` in `trump` naming `adc`, the others pass, and the widow goes straight back: the tricks begin
// with every hand as dealt and seat 0 to lead.
inline void ToTricks(Table& t, Suit trump, int num, CardID adc) {
    ASSERT_TRUE(t.Declare({0, trump, num, SuitOf(adc), RankOf(adc)}));
    for (int s = 1; s < SeatCount; ++s)
        ASSERT_TRUE(t.Pass(s));
    const Hand widow = t.CentralCards;
    ASSERT_TRUE(t.TakeWidow());
    ASSERT_TRUE(t.ChangeCards(0, widow));
}

// Plays `cards` in turn, telling the memory.
inline void PlayOn(Table& t, AIGame& memory, const std::string& cards) {
    for (CardID c : H(cards)) {
        const int seat = t.TurnUid;
        const auto report = t.Play(seat, c);
        ASSERT_TRUE(report) << CardName(c) << " by seat " << seat;
        memory.RecordPlay(seat, c, report->IsLead);
    }
}

// The complete trick is judged and gathered, and the memory told.
inline void EndTrick(Table& t, AIGame& memory) {
    Hand cards;
    for (const auto& p : t.Tricks.Current().Plays())
        cards.push_back(p.Card);
    ASSERT_GE(t.JudgeTrick(), 0);
    ASSERT_TRUE(t.GatherTrick());
    memory.RecordTrick(cards);
}

}  // namespace Tavirone::Napoleon::Testing
