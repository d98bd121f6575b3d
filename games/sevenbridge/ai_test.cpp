// The computer's parts: its meld and lay-off proposals, its readiness for a close, the value of a discard, the
// choice of a claim pair, and a table of fixed positions with the choice each mind makes, so that a changed
// weight shows.

#include <gtest/gtest.h>

#include <set>

#include "games/sevenbridge/ai.h"
#include "games/sevenbridge/sevenbridge_test_util.h"

namespace Tavirone::SevenBridge {
namespace {

using namespace Testing;
using Act = ActionSelect::ActionType;
using Claim = ActionPongChow::ActionType;

// Two seats; seat 1 plays first. After the draw its hand is set to `hand` and the table melds to `melds`.
struct Spot {
    Table t;
    Engine::Random rng{3};
    std::unique_ptr<AIBase> mind;

    Spot(const std::string& hand, const std::vector<std::string>& melds = {}, Rules rules = {}, int level = 2,
         int type = 8) {
        t = Dealt({"SA S2 S3 S4 S5 S6 S7", "HA H2 H3 H4 H5 H6 H7"}, "", rules);
        EXPECT_TRUE(t.DrawCard());
        t.Seats[1].Cards = H(hand);
        for (const std::string& m : melds)
            t.Meld.push_back(H(m));
        mind = std::make_unique<AIBase>(t, 1, level, type, rng);
        mind->BeginRound();
    }
    // Only the own hand and the table are seen; the other seat's hand is not.
    void SeeTable() {
        mind->SeeOwnHand();
        for (const Hand& m : t.Meld)
            for (CardID c : m)
                mind->RecordRemain(c, false);
    }
};

TEST(SevenBridgeAI, MeldProposals) {
    struct Case {
        std::string hand;
        bool goalByDiscard;
        std::string meld;  // "-" for none
    };
    const std::vector<Case> cases = {
        {"S6 S7 S8", true, "S6 S7"},  // keeps the eight for the last discard
        {"S5 S6 S7", true, "-"},      // five and seven are no meld
        {"S7 S8", true, "S7"},           {"S5 S6 S7 S8", true, "S6 S7 S8"},
        {"S5 S6 S7", false, "S5 S6 S7"}, {"D9 H4 H2 SK H3", true, "H4 H2 H3"},  // in hand order
        {"SK HQ D2", true, "-"},         {"SK D7 HQ", true, "D7"},              // a lone seven is a meld of its own
    };
    for (const Case& c : cases) {
        Rules r;
        r.IsGoalByDiscard = c.goalByDiscard;
        Spot s(c.hand, {}, r);
        const auto meld = s.mind->GetMeld();
        EXPECT_EQ(meld ? Names(*meld) : "-", c.meld) << c.hand;
    }
}

TEST(SevenBridgeAI, LayOffProposalsKeepTheLastCard) {
    struct Case {
        std::string hand;
        bool goalByDiscard;
        int meld;
        std::string cards;
    };
    const std::vector<Case> cases = {
        {"HK S7 S3 S8", true, 0, "S7 S3 S8"},
        {"S7 S3", true, 0, "S7"},
        {"S7 S3", false, 0, "S7 S3"},
        {"D6", false, 1, "D6"},
        {"HK H7", true, 1, "H7"},  // two sevens are a meld
        {"HK CQ", true, -1, ""},
    };
    for (const Case& c : cases) {
        Rules r;
        r.IsGoalByDiscard = c.goalByDiscard;
        Spot s(c.hand, {"S4 S5 S6", "D7"}, r);
        const auto layoff = s.mind->GetLayoff();
        EXPECT_EQ(layoff ? layoff->first : -1, c.meld) << c.hand;
        EXPECT_EQ(layoff ? Names(layoff->second) : "", c.cards) << c.hand;
    }
}

TEST(SevenBridgeAI, ReadinessForACloseByTypeAndStanding) {
    struct Case {
        int level, type;
        std::vector<int> totals;  // seat 1 is the mind
        float low, high;
    };
    const std::vector<Case> cases = {
        {2, 8, {0, 0}, 0.5f, 0.5f},                                        // leads at the start of a match
        {2, 8, {-10, -80}, 0.6f, 0.6f},                                    // alone in last place, 20 from the end
        {2, 8, {-10, -60}, 0.55f, 0.55f},                                  // behind, 40 from the end
        {2, 7, {-10, -80}, 0.5f, 0.5f},   {2, 7, {-60, -30}, 0.4f, 0.4f},  // leads
        {2, 7, {-10, -55}, 0.45f, 0.45f}, {2, 9, {-10, -80}, 0.0f, 0.0f}, {1, 2, {0, 0}, 0.3f, 0.5f},
        {1, 3, {0, 0}, 0.4f, 0.6f},       {1, 4, {0, 0}, 0.0f, 0.0f},     {0, 0, {-10, -80}, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Spot s("SK", {}, {}, c.level, c.type);
        for (size_t i = 0; i < c.totals.size(); ++i)
            s.t.Score.Seats[i].RoundPoint = c.totals[i];
        s.mind->BeginRound();
        EXPECT_GE(s.mind->CloseMind(), c.low) << c.level << "/" << c.type;
        EXPECT_LE(s.mind->CloseMind(), c.high) << c.level << "/" << c.type;
    }
}

TEST(SevenBridgeAI, CanGoOutThisTurn) {
    struct Case {
        std::string hand;
        std::vector<std::string> melds;
        bool goalByDiscard;
        bool out;
        int left;
    };
    const std::vector<Case> cases = {
        {"S5 S6 S7 HK", {}, true, true, 1},  // the king is the last discard
        {"S5 S6 S7 HK DQ", {}, true, false, 2},
        {"S5 S6 S7 HK DQ", {"H10 HJ HQ"}, true, true, 1},  // the king goes onto the hearts
        {"S2 S3 S4", {}, true, false, 0},                  // no card left to discard, and no seven to split off
        {"S2 S3 S4", {}, false, true, 0},
        {"S5 S6 S7", {}, true, true, 0},   // taken as a way out, though the mind will not find it
        {"SK HQ D2", {}, true, false, 3},  // no meld at all
    };
    for (const Case& c : cases) {
        Rules r;
        r.IsGoalByDiscard = c.goalByDiscard;
        Spot s(c.hand, c.melds, r);
        const auto approach = s.mind->GetCloseApproach();
        EXPECT_EQ(approach.canGoOut, c.out) << c.hand;
        EXPECT_EQ(approach.left, c.left) << c.hand;
    }
}

// The aim compares the readiness with how far the others are (the fewest cards any of them holds) and how many
// of its own cards still fit nothing: with nothing melded and the others at seven, 8 loose cards give exactly 0.5.
TEST(SevenBridgeAI, AimingForACloseAgainstTheTable) {
    Spot loose("SK HQ D2 C9 H4 S2 DJ C5", {}, {}, 2, 8);
    ASSERT_FLOAT_EQ(loose.mind->CloseMind(), 0.5f);
    EXPECT_FALSE(loose.mind->IsAimClose()) << "0.5 is not above 0.5";
    loose.mind->SetCloseMind(0.51f);
    EXPECT_TRUE(loose.mind->IsAimClose());
    loose.t.Seats[0].Cards = H("C2 C3");  // the other seat is close to going out
    EXPECT_FALSE(loose.mind->IsAimClose());
    Spot melded("S5 S6 S7 H9 H10 D2 D3 CK", {}, {}, 2, 8);
    EXPECT_TRUE(melded.mind->IsAimClose());
    melded.t.Seats[1].IsNoMeldLayoff = false;
    EXPECT_FALSE(melded.mind->IsAimClose()) << "too late after a meld of its own";
}

// With the advanced weights a card that fits a table meld loses the discard's share (5 of 100) while the seat has
// no meld of its own; the joker's share is a tenth of an ordinary card's. Once the seat has melded, fitting a meld
// changes nothing unless it aims for a close.
TEST(SevenBridgeAI, DiscardValueOfCardsThatFitTheTable) {
    Spot bare("SK Joker H9 D2 C4 C10 HQ D8");
    Spot fits("SK Joker H9 D2 C4 C10 HQ D8", {"S10 SJ SQ", "D7"});
    bare.SeeTable();
    fits.SeeTable();
    // The meld cards are seen in one position and not the other: mark them seen in both.
    for (CardID c : H("S10 SJ SQ D7"))
        bare.mind->RecordRemain(c, false);
    const Hand& hand = bare.t.HandOf(1);
    auto value = [&](Spot& s, size_t i, bool aim) { return s.mind->DiscardValue(hand, i, aim); };
    EXPECT_NEAR(value(bare, 0, false) - value(fits, 0, false), 0.05f, 1e-5f) << "SK fits the spade run";
    EXPECT_NEAR(value(bare, 1, false) - value(fits, 1, false), 0.005f, 1e-5f) << "the joker fits anywhere";
    EXPECT_NEAR(value(bare, 2, false) - value(fits, 2, false), 0.0f, 1e-6f) << "H9 fits nothing";
    EXPECT_NEAR(value(bare, 7, false) - value(fits, 7, false), 0.05f, 1e-5f) << "D8 fits the lone seven";
    fits.t.Seats[1].IsMeld = true;
    EXPECT_FLOAT_EQ(value(fits, 0, false), value(bare, 0, false));
    EXPECT_NEAR(value(bare, 0, true) - value(fits, 0, true), 0.05f, 1e-5f) << "aiming for a close";
    // The intermediate mind weighs the hand alone.
    Spot mid("SK Joker H9 D2 C4 C10 HQ D8", {"S10 SJ SQ"}, {}, 1, 3);
    Spot midBare("SK Joker H9 D2 C4 C10 HQ D8", {}, {}, 1, 3);
    mid.SeeTable();
    midBare.SeeTable();
    for (CardID c : H("S10 SJ SQ"))
        midBare.mind->RecordRemain(c, false);
    EXPECT_FLOAT_EQ(mid.mind->DiscardValue(hand, 0, false), midBare.mind->DiscardValue(hand, 0, false));
}

TEST(SevenBridgeAI, EqualDiscardsAreChosenAtRandom) {
    std::set<std::string> chosen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Spot s("S2 S3 S4 H2 H3 H4 DK CK", {}, {}, 1, 4);
        s.rng = Engine::Random(seed);
        s.SeeTable();
        chosen.insert(CardName(s.mind->EvaluateDiscard(s.t.HandOf(1), false)));
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"DK", "CK"}));
}

// Seat 0 discards; seat 1 is next and may chow.
struct ClaimSpot : Spot {
    ClaimSpot(const std::string& hand, const std::string& discard, int level = 2, int type = 9)
        : Spot("SK", {}, {}, level, type) {
        t = Dealt({"SA S2 S3 S4 S5 S6 S7", "HA H2 H3 H4 H5 H6 H7"}, "", {}, 0);
        t.Seats[0].Cards = H("SA S2 S3 S4 S5 S6 S7");
        EXPECT_TRUE(t.DrawCard());
        t.Seats[0].Cards.push_back(C(discard));
        t.Seats[1].Cards = H(hand);
        EXPECT_TRUE(t.Select(0, {Act::Discard, {C(discard)}, -1}));
        mind = std::make_unique<AIBase>(t, 1, level, type, rng);
        mind->BeginRound();
    }
};

TEST(SevenBridgeAI, ClaimChoices) {
    struct Case {
        std::string hand, discard;
        int level;
        std::string answer;  // "pong X Y", "chow X Y", "skip", "unable"
    };
    const std::vector<Case> cases = {
        {"H5 D5 SK HK CQ DJ C2", "C5", 2, "pong H5 D5"},  // one pong pair: taken without weighing
        {"C4 C6 SK HK CQ DJ H2", "C5", 2, "chow C4 C6"},
        {"C4 C6 H5 D5 HK HQ HJ", "C5", 2, "pong H5 D5"},  // a tie keeps the pong
        {"C3 C4 C6 C7 SK S2 D9", "C5", 2, "chow C3 C4"},  // keeps the six and seven together
        {"SK HK CQ DJ C2 D9 H8", "C5", 2, "unable"},
        {"C3 C4 H5 H2 H9 SK DQ", "C5", 0, "chow C3 C4"},
    };
    for (const Case& c : cases) {
        ClaimSpot s(c.hand, c.discard, c.level, c.level == 0 ? 0 : 9);
        const ActionPongChow a = s.mind->PongChow();
        std::string got = a.Action == Claim::Pong   ? "pong " + Names(a.Cards)
                          : a.Action == Claim::Chow ? "chow " + Names(a.Cards)
                          : a.Action == Claim::Skip ? "skip"
                                                    : "unable";
        EXPECT_EQ(got, c.answer) << c.hand << " on " << c.discard;
        EXPECT_TRUE(s.t.IsAnswerable(1, a)) << c.hand;
    }
}

// Fixed positions and the turn each mind makes. The whole-hand weighing decides most of them, so a changed weight
// or table moves at least one.
TEST(SevenBridgeAI, FixedPositions) {
    struct Case {
        std::string name;
        int level, type;
        std::string hand;
        std::vector<std::string> melds;
        bool ownMeld;
        std::string decision;
    };
    const std::vector<Case> cases = {
        {"a beginner melds at once", 0, 0, "S5 S6 S7 HK D2 C9 H3 DQ", {}, false, "meld S5 S6 S7"},
        {"an intermediate melds when it does not aim", 1, 4, "S5 S6 S7 HK D2 C9 H3 DQ", {}, false, "meld S5 S6 S7"},
        {"lay off before discarding", 2, 9, "H8 HK D2 C9 H3", {"H5 H6 H7"}, true, "layoff0 H8"},
        {"keep the pair of nines and the clubs, throw the jack",
         1,
         4,
         "S9 H9 HK D2 C3 C4 H3 DJ",
         {},
         false,
         "discard DJ"},
        {"the advanced mind throws the same jack", 2, 9, "S9 H9 HK D2 C3 C4 H3 DJ", {}, false, "discard DJ"},
        {"hold the run back for a close", 2, 8, "S5 S6 S7 H9 H10 D2 D3 CK", {}, false, "discard CK"},
        {"advanced, no meld of its own: keep the eight that fits the table",
         2,
         9,
         "H8 HK D2 C9 H3",
         {"H5 H6 H7"},
         false,
         "discard HK"},
        {"intermediate, no meld of its own: the table does not count",
         1,
         4,
         "H8 HK D2 C9 H3",
         {"H5 H6 H7"},
         false,
         "discard C9"},
        {"lay off the eight once it has a meld", 1, 4, "H8 HK D2 C9 H3 S4", {"H5 H6 H7"}, true, "layoff0 H8"},
        {"intermediate: the fewest cards left outside melds",
         1,
         4,
         "HK D2 C9 H3 S4 SQ",
         {"H5 H6 H7", "DJ DQ DK"},
         true,
         "discard S4"},
        {"advanced: the points left in hand count too",
         2,
         9,
         "HK D2 C9 H3 S4 SQ",
         {"H5 H6 H7", "DJ DQ DK"},
         true,
         "discard SQ"},
        {"an ace and a two kept low", 1, 4, "SA H2 SK DQ C5 C6 H9 D10", {}, false, "discard SK"},
        {"a pair of twos and the queen-jack kept", 2, 9, "H4 H6 SJ SQ D2 C2 CA D10", {}, false, "discard D10"},
    };
    for (const Case& c : cases) {
        Spot s(c.hand, c.melds, {}, c.level, c.type);
        s.t.Seats[1].IsMeld = c.ownMeld;
        s.t.Seats[1].IsNoMeldLayoff = !c.ownMeld;
        s.SeeTable();
        s.mind->SeeOwnHand();
        const ActionSelect a = s.mind->Select();
        const std::string got = a.Action == Act::Meld ? "meld " + Names(a.Cards)
                                : a.Action == Act::Layoff
                                    ? "layoff" + std::to_string(a.LayoffMeldIndex) + " " + Names(a.Cards)
                                    : "discard " + Names(a.Cards);
        EXPECT_EQ(got, c.decision) << c.name;
        EXPECT_TRUE(s.t.IsSelectable(1, a)) << c.name;
    }
}

}  // namespace
}  // namespace Tavirone::SevenBridge
