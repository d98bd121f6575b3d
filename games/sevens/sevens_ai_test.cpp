#include <gtest/gtest.h>

#include "games/sevens/ai.h"
#include "games/sevens/sevens_test_util.h"

namespace Tavirone::Sevens {
namespace {

using namespace Testing;

// A table where seat 0 holds `hand`, the cells hold the sevens and `field`, and seat 0 has passed `passNum` times.
Table Position(const std::string& field, const std::string& hand, int passNum = 0, int passLimit = 3) {
    Table t = Dealt({"D7"}, RulesOf(4, true, true, true, passLimit));
    t.Info.Fields = FieldsOf("S7 H7 D7 C7 " + field);
    t.Info.UpdateFieldStatus();
    t.Seats[0].Cards = H(hand);
    t.Seats[0].PassNum = passNum;
    return t;
}

std::string Text(const ActionSelect& a) {
    return a.IsPass ? "pass" : CardName(a.TargetCard) + (a.WithJoker ? "+J" : "");
}

TEST(SevensAI, ScanSetTypeLooksOutwardAlongTheRow) {
    const struct {
        const char* field;
        const char* hand;
        const char* card;
        AIBase::AICardType type;
    } cases[] = {
        {"", "S8 S9", "S8", AIBase::AICardType::A},              // goes on at once
        {"", "S8 SJ", "S8", AIBase::AICardType::C},              // a later card waits
        {"", "S8 H9", "S8", AIBase::AICardType::B},              // opens the row for others
        {"S9 S10 SJ SQ SK", "S8", "S8", AIBase::AICardType::A},  // the rest is out
        {"", "S6 S5", "S6", AIBase::AICardType::A},
        {"", "S6 SA", "S6", AIBase::AICardType::C},
        {"S2 S3 S4 S5 S6", "SA SK", "SA", AIBase::AICardType::A},  // an end
        {"S8 S9 S10 SJ SQ", "SK SA", "SK", AIBase::AICardType::A},
        // The join of Ace and King is not looked at.
        {"S8 S9 S10 SJ SQ SK", "S6", "S6", AIBase::AICardType::B},
    };
    for (const auto& c : cases) {
        const Table t = Position(c.field, c.hand);
        const CardID card = H(c.card)[0];
        EXPECT_EQ(AIBase::ScanSetType(t.Seats[0].Cards, t.Info.FieldStatus[static_cast<int>(SuitOf(card))], card),
                  c.type)
            << c.field << " / " << c.hand << " / " << c.card;
    }
}

// Fixed positions and the choice each computer type makes there; a changed weight changes one of them.
TEST(SevensAI, ChoicesInFixedPositions) {
    const struct {
        const char* field;
        const char* hand;
        int aiType, passNum;
        const char* choice;
    } cases[] = {
        {"", "Joker", 0, 3, "pass"},  // nothing to lay: pass, even out of passes
        {"", "S8 HA", 7, 0, "pass"},  // a row-opening card is held back while passes remain
        {"", "S8 HA", 7, 3, "S8"},    // the pass that puts it out scores 0
        {"", "S8 HA", 0, 0, "S8"},    // types 0 and 1 lay whatever they can
        {"", "S8 HA", 1, 0, "S8"},
        {"", "S8 S9 HA", 7, 0, "S8"},     // going on at once beats the pass
        {"", "S8 SJ D6 D5", 6, 0, "S8"},  // type 6 likes a card that waits (40) over going on (30)
        {"", "S8 SJ D6 D5", 4, 0, "D6"},  // type 4 the other way round
        {"", "S8 SJ D6 D5", 9, 0, "S8"},
        // Three cards with the joker: the joker play comes first whatever the type.
        {"S5 S6 D8 D9 D10 DJ DQ", "S3 Joker DK", 4, 0, "S3+J"},
        {"S5 S6 D8 D9 D10 DJ DQ", "S3 Joker DK", 7, 0, "S3+J"},
        // Six cards: the joker's small bonus or cost by type decides between two equal plays.
        {"S5 S6 D8 D9 D10 DJ DQ", "S3 S2 Joker DK H2 H3", 1, 0, "S3+J"},
        {"S5 S6 D8 D9 D10 DJ DQ", "S3 S2 Joker DK H2 H3", 2, 0, "DK"},
        {"S5 S6 D8 D9 D10 DJ DQ", "S3 S2 Joker DK H2 H3", 5, 0, "S3+J"},
        {"S5 S6 D8 D9 D10 DJ DQ", "S3 S2 Joker DK H2 H3", 4, 0, "DK"},
        // Four or five cards: the bonus is 11.
        {"S5 S6 D8 D9 D10 DJ DQ", "S3 S2 Joker DK", 7, 0, "S3+J"},
    };
    for (const auto& c : cases) {
        const Table t = Position(c.field, c.hand, c.passNum);
        AIBase ai(t, 0, c.aiType);
        Engine::Random rng(7);
        const ActionSelect a = ai.Select(rng);
        EXPECT_EQ(Text(a), c.choice) << c.hand << " type " << c.aiType << " passes " << c.passNum;
        EXPECT_TRUE(a.IsPass || t.IsLegal(0, a));
    }
}

TEST(SevensAI, EqualScoresDrawLots) {
    // Type 0: two plain cards of one sort; type 2: a row-opening card against the pass, both 10.
    const struct {
        const char* hand;
        int aiType;
        const char* first;
        const char* second;
    } cases[] = {{"S8 H8", 0, "S8", "H8"}, {"S8 HA", 2, "S8", "pass"}};
    for (const auto& c : cases) {
        const Table t = Position("", c.hand);
        AIBase ai(t, 0, c.aiType);
        Engine::Random rng(11);
        int first = 0, second = 0;
        for (int i = 0; i < 400; ++i) {
            const std::string choice = Text(ai.Select(rng));
            first += choice == c.first;
            second += choice == c.second;
        }
        EXPECT_EQ(first + second, 400) << c.hand;
        EXPECT_GT(first, 150) << c.hand;
        EXPECT_GT(second, 150) << c.hand;
    }
}

TEST(SevensAI, JokerBonusByHandSize) {
    const Table t = Position("", "Joker");
    const struct {
        int aiType, handSize, point;
    } cases[] = {{7, 3, 31}, {7, 4, 11}, {7, 5, 11}, {7, 6, -1}, {8, 6, 1}, {6, 14, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(AIBase(t, 0, c.aiType).GetJokerPoint(c.handSize), c.point) << c.aiType << " " << c.handSize;
}

// The game's own think times, whatever the shared table comes to hold.
TEST(SevensAI, ThinkTimesBySpeed) {
    const struct {
        int speed;
        bool master;
        float seconds;
    } cases[] = {{1, false, 1.0f},  {2, false, 0.8f},  {3, false, 0.5f},   {4, false, 0.3f},
                 {5, false, 0.2f},  {6, false, 0.15f}, {7, false, 0.1f},   {8, false, 0.08f},
                 {9, false, 0.05f}, {0, false, 0.02f}, {10, false, 0.02f}, {1, true, 0.02f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ThinkingSeconds(SevensThinkTable, c.speed, c.master), c.seconds) << c.speed << " " << c.master;
}

}  // namespace
}  // namespace Tavirone::Sevens
