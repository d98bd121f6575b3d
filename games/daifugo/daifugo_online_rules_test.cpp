// Daifugo's part of the room protocol: the rule properties a room must carry, the two moves as they travel, and
// the checks a move passes when a seat takes it.

#include "games/daifugo/daifugo_test_util.h"
#include "games/daifugo/online.h"

namespace Tavirone::Daifugo::Testing {
namespace {

using Online::ReadRoomInfo;

// A complete set of rules that reads back, the tie-down count as an int32_t and the rest as bools.
// The refusal checks change or erase one key at a time, so a refusal can only come from that key.
Rooms::Properties GoodRules() {
    return {{"ec", true}, {"eb", false}, {"mo", true}, {"td", int32_t(2)}, {"s3", false}};
}

TEST_F(DaifugoTest, RulePropertiesRoundTripAndABadOneGivesNothing) {
    Rules rules;
    rules.RoundNum = 7;
    rules.IsEightCut = false;
    rules.IsElevenBack = true;
    rules.TieDownCount = -1;
    rules.IsSpade3WinJoker = true;
    Rooms::Properties props;
    std::vector<std::string> listed;
    WriteRuleProperties(rules, props, listed);
    EXPECT_EQ(listed.size(), 5u);  // every rule is listed in the lobby
    // The round count is not among the five rule keys, so it is handed to the reader as an
    // argument.
    const auto back = ReadRuleProperties(props, 7);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->RoundNum, 7);
    EXPECT_FALSE(back->IsEightCut);
    EXPECT_TRUE(back->IsElevenBack);
    EXPECT_EQ(back->TieDownCount, -1);
    EXPECT_TRUE(back->IsSpade3WinJoker);
    // No key carries the foul rules, yet all three must come back on.
    EXPECT_TRUE(back->IsFoulRule1 && back->IsFoulRule2 && back->IsFoulRule3);
    // Icons keep five fixed places, with an empty string for a rule that is off. A tie-down of -1
    // leaves the second place empty; the 2 in GoodRules fills it.
    EXPECT_EQ(RuleIcons(*back), (std::vector<std::string>{"", "", RuleIcon::ElevenBack, "", RuleIcon::Spade3}));
    EXPECT_EQ(RuleIcons(*ReadRuleProperties(GoodRules(), 5)),
              (std::vector<std::string>{RuleIcon::EightCut, RuleIcon::TieDown2, "", RuleIcon::MiyakoOchi, ""}));

    // Tie-down counts 4 and 0 are out of range. The others have the wrong type, and nothing is
    // converted: an integer 1 does not pass for true.
    const std::vector<std::pair<const char*, Rooms::PropertyValue>> bad = {
        {"td", int32_t(4)}, {"td", int32_t(0)}, {"td", true}, {"ec", int32_t(1)}, {"s3", std::string("yes")}};
    for (const auto& [key, value] : bad) {
        auto p = GoodRules();
        p[key] = value;
        EXPECT_FALSE(ReadRuleProperties(p, 5)) << key;
    }
    // Unlike a saved setting, a missing rule has no default to fall back on: the whole set is
    // refused.
    for (const char* key : {"ec", "eb", "mo", "td", "s3"}) {
        auto p = GoodRules();
        p.erase(key);
        EXPECT_FALSE(ReadRuleProperties(p, 5)) << "without " << key;
    }
}

TEST_F(DaifugoTest, MovesTravelIntactAndMalformedOnesAreRefused) {
    // 52 is the highest uid of the 53 cards, so it must pass where 53 is refused below.
    const auto play = DecodeSelect(EncodeSelect(3, false, {5, 18, 52}));
    ASSERT_TRUE(play);
    ASSERT_EQ(play->size(), 1u);
    EXPECT_EQ((*play)[0].seat, 3);
    const auto& move = std::any_cast<const PlayMove&>((*play)[0].value);
    EXPECT_FALSE(move.isPass);
    EXPECT_EQ(move.uids, (std::vector<int>{5, 18, 52}));
    const auto pass = EncodeSelect(1, true, {});
    EXPECT_EQ(pass.size(), 3u);  // "puid", "pass" and "num" 0, no cards
    EXPECT_TRUE(std::any_cast<const PlayMove&>((*DecodeSelect(pass))[0].value).isPass);

    // The payload is taken by value, so each case starts from the unedited move; nullopt erases
    // the key.
    auto edited = [](Rooms::EventPayload p, const std::string& key, std::optional<Rooms::EventValue> value) {
        if (value)
            p[key] = *value;
        else
            p.erase(key);
        return p;
    };
    const auto good = EncodeSelect(2, false, {7, 20});
    // The good move has "num" 2 with "c0" and "c1". Erasing "c1" or raising "num" to 3 leaves a
    // card missing, and a pass may carry no cards.
    for (const auto& p :
         {edited(good, "puid", uint8_t(6)), edited(good, "c1", uint8_t(53)), edited(good, "c1", std::nullopt),
          edited(good, "num", uint8_t(3)), edited(good, "pass", true), edited(good, "extra", uint8_t(1)),
          edited(good, "c0", true), edited(pass, "c0", uint8_t(4)), EncodeSelect(0, false, std::vector<int>(15, 1))})
        EXPECT_FALSE(DecodeSelect(p));

    const auto exchange = DecodeExchange(EncodeExchange({{0, {51, 50}}, {4, {12}}}));
    ASSERT_TRUE(exchange);
    ASSERT_EQ(exchange->size(), 2u);
    EXPECT_EQ((*exchange)[1].seat, 4);
    EXPECT_EQ(std::any_cast<const ExchangeMove&>((*exchange)[0].value).uids, (std::vector<int>{51, 50}));
    // Card keys are "c", the seat, then the card's place: seat 1 giving two cards fills "c10" and
    // "c11". "c12" would be a third card, "c61" belongs to a seat 6, and an exchange with no cards
    // at all is refused too.
    const auto two = EncodeExchange({{1, {3, 4}}});
    for (const auto& p : {Rooms::EventPayload{}, edited(two, "c10", std::nullopt), edited(two, "c12", uint8_t(5)),
                          edited(two, "c61", uint8_t(5)), edited(two, "c11", uint8_t(60)), edited(two, "x", true)})
        EXPECT_FALSE(DecodeExchange(p));
}

TEST_F(DaifugoTest, AMoveFitsOnlyWithHeldCardsTheClassAndTheTable) {
    ComPlayer seat(0, "P", GameInfo{}, nullptr, 0, 0, 0);
    // The Joker and S2 are the two strongest cards here, which decides what the lower classes may
    // give.
    seat.Cards = Hand("S3 H3 D7 C9 SK S2 Joker");
    auto uids = [](const std::string& text) {
        std::vector<int> out;
        for (const CardData* c : Hand(text))
            out.push_back(c->Uid);
        return out;
    };
    struct Case {
        DaifugoClass cls;
        const char* cards;
        bool fits;
    };
    // The Daifugo gives any two held cards and the Fugo any one; the Daihinmin must give the
    // strongest two and the Hinmin the strongest one. SK with the Joker fails because it skips S2.
    // The Heimin gives nothing.
    for (const Case& c : std::initializer_list<Case>{{DaifugoClass::Daifugo, "S3 H3", true},
                                                     {DaifugoClass::Daifugo, "S3", false},
                                                     {DaifugoClass::Daifugo, "S3 S3", false},
                                                     {DaifugoClass::Daifugo, "S3 C3", false},
                                                     {DaifugoClass::Fugo, "C9", true},
                                                     {DaifugoClass::Daihinmin, "S2 Joker", true},
                                                     {DaifugoClass::Daihinmin, "SK Joker", false},
                                                     {DaifugoClass::Hinmin, "Joker", true},
                                                     {DaifugoClass::Hinmin, "S2", false},
                                                     {DaifugoClass::Heimin, "S3", false}}) {
        seat.MyClass = c.cls;
        EXPECT_EQ(IsExchangeFit(seat, uids(c.cards)), c.fits) << int(c.cls) << " " << c.cards;
    }

    // With nothing on the table any held combination fits, and so does a pass.
    GameInfo table;
    EXPECT_TRUE(IsPlayFit(table, seat, {false, uids("S3 H3")}));
    EXPECT_TRUE(IsPlayFit(table, seat, {true, {}}));
    EXPECT_FALSE(IsPlayFit(table, seat, {true, uids("S3")}));
    EXPECT_FALSE(IsPlayFit(table, seat, {false, {}}));
    EXPECT_FALSE(IsPlayFit(table, seat, {false, uids("S3 D7")}));  // not a combination
    EXPECT_FALSE(IsPlayFit(table, seat, {false, uids("D3")}));     // not held
    // C9 is held and valid alone, so only its strength against the King can refuse it.
    table.Field = Hand("HK");
    table.FieldSet = {table.Field};
    EXPECT_TRUE(IsPlayFit(table, seat, {false, uids("S2")}));
    EXPECT_FALSE(IsPlayFit(table, seat, {false, uids("C9")}));  // does not beat the King
}

}  // namespace
}  // namespace Tavirone::Daifugo::Testing
