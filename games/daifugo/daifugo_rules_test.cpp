/*
 * Checks the card rules in two ways: short tables of hands written as text go straight to the
 * CardsUtil predicates, and whole plays go through GameInfo and Referee. The tests that use a
 * referee start with BeginGame and both BeginRound calls, then give a seat its cards, Put the play
 * and Judge it. The order of strength belongs to CardData and is shared by the cards, so a
 * revolution in one step changes the comparisons that follow.
 */
#include "games/daifugo/cards_util.h"
#include "games/daifugo/daifugo_test_util.h"
#include "games/daifugo/referee.h"

namespace Tavirone::Daifugo {
namespace {

using namespace Testing;

class Rules : public DaifugoTest {};

TEST_F(Rules, CombinationsThatMayBePlayed) {
    // A joker fills one gap in a run: S5 S7 Joker holds because the joker is the 6, while S5 S8
    // Joker would need two cards. A run may end on the 2, as SK SA S2 does, but cannot pass
    // through it, so S2 S3 S4 fails. S3 S4 H5 fails for its mixed suits.
    struct Case {
        const char* cards;
        bool playable;
    } cases[] = {
        {"Joker", true},           {"S5 H5", true},        {"S5 Joker", true},    {"S5 H5 D5 C5 Joker", true},
        {"S5 H6", false},          {"SK SA S2", true},     {"S2 S3 S4", false},   {"SA S2 S3", false},
        {"S5 S7 Joker", true},     {"S5 S8 Joker", false}, {"S3 S4 S5 S6", true}, {"S3 S4 H5", false},
        {"S9 S10 SJ Joker", true},
    };
    for (const auto& c : cases) {
        CardList hand = Hand(c.cards);
        EXPECT_EQ(CardsUtil::IsSelectable1(hand), c.playable) << c.cards;
    }
}

TEST_F(Rules, BeatingTheField) {
    struct Case {
        const char* cards;
        const char* field;
        // The strength of the top of the run on the field, or -1 when the field is no run. With 5,
        // the strength of the 6, H7 H8 H9 starts at 6 and wins, while H6 H7 H8 starts at 5 and
        // loses.
        int runTop;
        bool spade3Rule;
        bool beats;
        // Expected in the output argument: set when the S3 beats a lone joker under the rule, and
        // left unset when the S2 tries the same.
        bool spade3Applied;
    } cases[] = {
        {"Joker", "S2", -1, false, true, false},           {"S3", "Joker", -1, true, true, true},
        {"S3", "Joker", -1, false, false, false},          {"S2", "Joker", -1, true, false, false},
        {"H9 Joker", "S8 H8", -1, false, true, false},     {"H8 Joker", "S8 H8", -1, false, false, false},
        {"S9 H9 D9", "S4 S5 S6", 4, false, false, false},  // a set never beats a run
        {"S4 S5 S6", "H9 S9 D9", -1, false, false, false}, {"H7 H8 H9", "S4 S5 S6", 5, false, true, false},
        {"H6 H7 H8", "S4 S5 S6", 5, false, false, false},  // must start above the run's top
        {"S4 H4", "S5 H5 D5", -1, false, false, false},    // counts differ
    };
    for (const auto& c : cases) {
        CardList cards = Hand(c.cards), field = Hand(c.field);
        // Cleared for each case, so a true value can only come from the call below.
        bool applied = false;
        EXPECT_EQ(CardsUtil::IsSelectable2(cards, field, c.spade3Rule, c.runTop, applied), c.beats)
            << c.cards << " on " << c.field;
        EXPECT_EQ(applied, c.spade3Applied) << c.cards;
    }
}

TEST_F(Rules, RevolutionReversesStrengthButNotRuns) {
    // The reversal takes no hand as argument and holds for the cards at large, so it has to come
    // before the comparisons: the 3 now beats the 2, and the 2 no longer beats the 4.
    CardData::Reverse();
    CardList run = Hand("S3 S4 S5");
    EXPECT_TRUE(CardsUtil::IsSelectable1(run));
    CardList three = Hand("S3"), two = Hand("H2");
    bool applied = false;
    EXPECT_TRUE(CardsUtil::IsSelectable2(three, two, false, -1, applied));
    CardList twoAgain = Hand("H2"), four = Hand("D4");
    EXPECT_FALSE(CardsUtil::IsSelectable2(twoAgain, four, false, -1, applied));
}

TEST_F(Rules, TieDownFollowsTheSuitsOfTheLastPlayWithoutJoker) {
    const std::vector<CardList> pairs{Hand("S4 H4"), Hand("S6 H6")};
    // The joker stands in for whichever locked suit is lacking, but the other card must still
    // match. With spades and hearts locked, H9 Joker follows because the joker is the spade; D9
    // Joker fails on the diamond.
    struct Case {
        const char* cards;
        bool follows;
    } cases[] = {{"S9 H9", true}, {"H9 Joker", true}, {"S9 Joker", true}, {"D9 Joker", false}, {"D9 H9", false}};
    for (const auto& c : cases) {
        CardList cards = Hand(c.cards);
        EXPECT_EQ(CardsUtil::IsSelectableWithTieDown(cards, pairs, true), c.follows) << c.cards;
    }
    // A joker in the last play locks nothing: the play before it is the one to follow.
    const std::vector<CardList> withJoker{Hand("S4 H4"), Hand("S6 H6"), Hand("D8 Joker")};
    CardList spadeHeart = Hand("S9 H9"), diamondClub = Hand("D9 C9");
    EXPECT_TRUE(CardsUtil::IsSelectableWithTieDown(spadeHeart, withJoker, true));
    EXPECT_FALSE(CardsUtil::IsSelectableWithTieDown(diamondClub, withJoker, true));
}

TEST_F(Rules, RankSetsAndSuitMatches) {
    // A joker alone has no rank to match and an empty list is no set, so both give false; beside a
    // 2 the joker counts as another 2.
    EXPECT_FALSE(CardsUtil::IsTargetRankSet(Hand("Joker"), Rank::R2));
    EXPECT_TRUE(CardsUtil::IsTargetRankSet(Hand("S2 Joker"), Rank::R2));
    EXPECT_FALSE(CardsUtil::IsTargetRankSet({}, Rank::R2));
    // The order of the arguments matters: a joker in the first list fills the missing suit, but
    // one in the second does not stand for the heart.
    EXPECT_TRUE(CardsUtil::IsSameSuit(Hand("S9 Joker"), Hand("S4 H4")));
    EXPECT_FALSE(CardsUtil::IsSameSuit(Hand("S9 H9"), Hand("S4 Joker")));
}

TEST_F(Rules, TopOfARunOnTheTable) {
    GameInfo gi;
    struct Case {
        const char* field;
        // The top before the play, which decides where a joker goes. After 5, the joker with S7 S8
        // cannot be the 6, whose strength is 5 and not above the old top, so it becomes the 9 with
        // strength 8.
        int old;
        int top;
    } cases[] = {
        {"S4 S5 S6", -1, 5},     // the 6's strength
        {"S5 S7 Joker", -1, 6},  // the joker is the 6, the top the 7
        {"S5 S6 Joker", -1, 5},  // a first run: the joker counts below
        {"S7 S8 Joker", 5, 8},   // right above a run to 6: the joker is the 9
    };
    for (const auto& c : cases) {
        gi.Field = Hand(c.field);
        gi.FieldStairsMaxCpower = c.old;
        gi.UpdateStairsMaxCpower();
        EXPECT_EQ(gi.FieldStairsMaxCpower, c.top) << c.field;
    }
}

TEST_F(Rules, ARunThatMakesARevolutionForgetsTheRunItBeat) {
    // C10 J Q K starts a revolution; C7 8 9 and the joker end it. In the order now in force the joker can only
    // stand below the 7, so the top is the 9, not a climb from the reversed run to the Queen.
    GameInfo gi;
    // Owns the players; seats holds plain pointers to them, so this vector has to outlive their
    // use by the referee.
    std::vector<std::unique_ptr<ComPlayer>> owned;
    Seats seats;
    for (int i = 0; i < 4; ++i) {
        owned.push_back(std::make_unique<ComPlayer>(i, "p", gi, nullptr, 0, 0, i));
        seats.push_back(owned.back().get());
    }
    Referee referee(gi, seats);
    gi.BeginGame(4);
    gi.BeginRound();
    referee.BeginRound();
    // Each hand has one card more than the run it plays, so neither play is a finishing one.
    seats[0]->Cards = Hand("C10 CJ CQ CK S3");
    seats[1]->Cards = Hand("C7 C8 C9 Joker S4");
    referee.Put(*seats[0], {false, Hand("C10 CJ CQ CK")});
    ASSERT_TRUE(referee.Judge(*seats[0], false).kakumei);
    // In the reversed order the 10 is the strongest of the four, so the top is its reversed
    // strength and not the King's.
    EXPECT_EQ(gi.FieldStairsMaxCpower, Card("C10")->Rpower);
    // Asked while the order is still reversed, where the 9 comes right after the 10, so the second
    // run may follow.
    ASSERT_TRUE(gi.IsLegal(Hand("C7 C8 C9 Joker")));
    referee.Put(*seats[1], {false, Hand("C7 C8 C9 Joker")});
    ASSERT_TRUE(referee.Judge(*seats[1], false).kakumei);
    EXPECT_FALSE(CardData::IsReverse());
    EXPECT_EQ(gi.FieldStairsMaxCpower, Card("C9")->Power);
}

// The banners a play sets off, in the order they show, one after another: a revolution before its eight-cut, an
// eight-cut in place of the 11-back and tie-down it would also make, the spade 3 last.
TEST_F(Rules, TheBannersOfAPlayQueueInTheirOrder) {
    const struct {
        std::vector<const char*> before;  // plays on the table, by seats 1, 2, ...
        const char* play;                 // then seat 0's
        bool elevenBack, spade3;
        std::vector<JudgeType> banners;
    } cases[] = {
        {{}, "S4", false, false, {}},
        {{"S7"}, "H8 D8 C8 S8", false, false, {JudgeType::Kakumei, JudgeType::EightCut}},
        {{"H5 D5"}, "HJ DJ", true, false, {JudgeType::ElevenBack, JudgeType::TieDown}},
        {{"H5 D5"}, "H8 D8", true, false, {JudgeType::EightCut}},
        {{"Joker"}, "S3", false, true, {JudgeType::Spade3}},
    };
    for (const auto& c : cases) {
        GameInfo gi;
        // Two plays in a row with the same suits are enough for a tie-down, as H5 D5 followed by
        // HJ DJ.
        gi.TieDownCount = 2;
        gi.IsElevenBack = c.elevenBack;
        gi.IsSpade3WinJoker = c.spade3;
        std::vector<std::unique_ptr<ComPlayer>> owned;
        Seats seats;
        for (int i = 0; i < 4; ++i) {
            owned.push_back(std::make_unique<ComPlayer>(i, "p", gi, nullptr, 0, 0, i));
            seats.push_back(owned.back().get());
        }
        Referee referee(gi, seats);
        gi.BeginGame(4);
        gi.BeginRound();
        referee.BeginRound();
        // Seat b + 1 makes the earlier play b through the same Put and Judge, so seat 0 meets a
        // field built as in a round. Legality is not asked here, which lets four 8s lie on a
        // single S7.
        for (size_t b = 0; b < c.before.size(); ++b) {
            CommonPlayer& p = *seats[b + 1];
            p.Cards = Hand(std::string(c.before[b]) + " C4 C6");
            referee.Put(p, {false, Hand(c.before[b])});
            referee.Judge(p, false);
        }
        seats[0]->Cards = Hand(std::string(c.play) + " DK SK");
        referee.Put(*seats[0], {false, Hand(c.play)});
        EXPECT_EQ(referee.Judge(*seats[0], false).queue, c.banners) << c.play;
        // The order of strength lives outside gi, so the revolution of the four 8s would otherwise
        // carry over into the next case.
        CardData::Normal();
    }
}

TEST_F(Rules, ForbiddenFinishingCards) {
    GameInfo gi;
    EXPECT_TRUE(gi.IsRestrictedCards(Hand("S2 Joker")));
    EXPECT_TRUE(gi.IsRestrictedCards(Hand("Joker")));
    EXPECT_TRUE(gi.IsRestrictedCards(Hand("H8")));
    // The ban on finishing with an 8 follows the eight-cut switch, which a fresh GameInfo has on.
    gi.IsEightCut = false;
    EXPECT_FALSE(gi.IsRestrictedCards(Hand("H8")));
    // A revolution moves the ban from the 2s to the 3s. CardData is not reversed here, so the
    // answer comes from the flag in gi.
    gi.IsKakumei = true;
    EXPECT_TRUE(gi.IsRestrictedCards(Hand("S3 H3")));
    EXPECT_FALSE(gi.IsRestrictedCards(Hand("S2 H2")));
    gi.IsKakumei = false;
    gi.IsTempKakumei = true;  // an eleven-back alone keeps the 2s forbidden
    EXPECT_TRUE(gi.IsRestrictedCards(Hand("S2")));
}

TEST_F(Rules, TurnPassesToTheNextSeatStillIn) {
    GameInfo gi;
    std::vector<std::unique_ptr<ComPlayer>> owned;
    Seats seats;
    for (int i = 0; i < 5; ++i) {
        owned.push_back(std::make_unique<ComPlayer>(i, "p", gi, nullptr, 0, 0, i));
        seats.push_back(owned.back().get());
    }
    // From seat 3 the turn skips seat 4, wraps round, skips seat 0 and stops at seat 1.
    seats[4]->IsGoal = seats[0]->IsGoal = true;
    gi.TurnUid = 3;
    gi.TurnAround(seats);
    EXPECT_EQ(gi.TurnUid, 1);
}

TEST_F(Rules, PointsAndClassesByPlace) {
    // One row for each seat count from 4 to 6. The zeros that end the first two rows are padding
    // and are not read, since r stays below n.
    const int expected[3][6] = {{2, 1, -1, -2, 0, 0}, {2, 1, 0, -1, -2, 0}, {2, 1, 0, 0, -1, -2}};
    for (int n = 4; n <= 6; ++n) {
        int sum = 0;
        for (int r = 0; r < n; ++r) {
            EXPECT_EQ(CommonPlayer::PointsFor(r, n), expected[n - 4][r]) << n << " seats, place " << r;
            sum += CommonPlayer::PointsFor(r, n);
        }
        EXPECT_EQ(sum, 0);
    }
    // Places count from 0: place 2 is the middle of five, place 3 the last of four.
    EXPECT_EQ(CommonPlayer::ClassFor(2, 5), DaifugoClass::Heimin);
    EXPECT_EQ(CommonPlayer::ClassFor(3, 4), DaifugoClass::Daihinmin);
}

}  // namespace
}  // namespace Tavirone::Daifugo
