#include <gtest/gtest.h>

#include "games/sevens/sevens_test_util.h"

namespace Tavirone::Sevens {
namespace {

using namespace Testing;

struct RowCase {
    const char* cards;
    bool ak, akr;
    const char* status;  // Ace to King
};

TEST(SevensRules, RowStatusByTheRuleSwitches) {
    const RowCase cases[] = {
        {"S7", false, false, "......S......"},
        {"S5 S6 S7 S8 S10", true, true, "....SSSS.N..."},
        {"S3 S6 S7", false, false, "..N..SS......"},
        // Complete down to the Ace: without the join nothing more opens below.
        {"SA S2 S3 S4 S5 S6 S7 S8", false, false, "SSSSSSSS....."},
        // With the join the King's end opens and the seven's side stays open...
        {"SA S2 S3 S4 S5 S6 S7 S8 SQ SK", true, false, "SSSSSSSS...SS"},
        // ...unless the restriction closes the seven and its run upward.
        {"SA S2 S3 S4 S5 S6 S7 S8 SQ SK", true, true, "SSSSSSNN...SS"},
        {"SA S2 S3 S4 S5 S6 S7 S8 SJ", true, true, "SSSSSSNN..N.."},
        // Complete up to the King, mirrored: the Ace's end opens, the run below the seven closes.
        {"SA S2 S5 S6 S7 S8 S9 S10 SJ SQ SK", true, true, "SS..NNNSSSSSS"},
        {"SA S2 S5 S6 S7 S8 S9 S10 SJ SQ SK", true, false, "SS..SSSSSSSSS"},
        {"S2 S5 S6 S7 S8 S9 S10 SJ SQ SK", true, true, ".N..NNNSSSSSS"},
        // Without its seven a row has no chain.
        {"S6 S8", true, true, ".....N.N....."},
    };
    for (const RowCase& c : cases)
        EXPECT_EQ(StatusText(SpadeRow(c.cards, c.ak, c.akr)), c.status)
            << c.cards << " ak " << c.ak << " akr " << c.akr;
}

struct PlayCase {
    const char* cards;
    bool ak, akr;
    const char* card;
    bool plain;
    const char* jokerAt;  // the joker's cell, or "" for none
};

TEST(SevensRules, PlainAndJokerPlaysOfOneCard) {
    const PlayCase cases[] = {
        {"S7", true, true, "S6", true, ""},
        {"S7", true, true, "S8", true, ""},
        {"S7", true, true, "S5", false, "S6"},
        {"S7", true, true, "S4", false, ""},
        {"S5 S6 S7", true, true, "S3", false, "S4"},
        {"S5 S6 S7", true, true, "S2", false, ""},  // two gaps
        {"S5 S6 S7", true, true, "S7", false, ""},  // on the table already
        // An island between the card and the chain is passed over.
        {"S4 S6 S7", true, true, "S3", false, "S5"},
        {"S7 S8 S10", false, false, "SJ", false, "S9"},
        // Without the join an Ace wants its two, a King its Queen.
        {"S2 S3 S4 S5 S6 S7", false, false, "SA", true, ""},
        {"SA S2 S3 S4 S5 S6 S7", false, false, "SK", false, ""},
        {"S7 S8 S9 S10 SJ SQ", false, false, "SK", true, ""},
        {"S7 S8 S9 S10 SJ SQ SK", false, false, "SA", false, ""},
        // With it, a row complete to one end goes on at the other.
        {"SA S2 S3 S4 S5 S6 S7", true, false, "SK", true, ""},
        {"SA S2 S3 S4 S5 S6 S7", true, false, "S8", true, ""},
        {"SA S2 S3 S4 S5 S6 S7", true, true, "S8", false, ""},
        {"SA S2 S3 S4 S5 S6 S7", true, true, "SK", true, ""},
        {"SA S2 S3 S4 S5 S6 S7", true, true, "SQ", false, "SK"},
        // The restriction's closed side fills from the King's end.
        {"SA S2 S3 S4 S5 S6 S7 S8 S10 SJ SQ SK", true, true, "S9", true, ""},
        // The joker may still enter the closed side.
        {"SA S2 S3 S4 S5 S6 S7", true, true, "S9", false, "S8"},
        // An Ace next to its two, with the King's cell the one gap to the Queen across the join.
        {"S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ", true, true, "SA", true, "SK"},
        {"S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ", false, false, "SA", true, ""},
        // Across the join from the outer side: the Ace's run is the chain.
        {"SA S7 S8 S9 S10 SJ SQ SK", true, true, "S3", false, "S2"},
        {"S7 S8 S9 S10 SJ SQ SK", true, true, "S2", false, "SA"},
        {"H7", true, true, "Joker", false, ""},
    };
    for (const PlayCase& c : cases) {
        const FieldStatusGrid grid = UpdateFieldStatus(FieldsOf(c.cards + std::string(" H7 D7 C7")), c.ak, c.akr);
        const CardID card = H(c.card)[0];
        EXPECT_EQ(CheckField(grid, card, c.ak), c.plain) << c.cards << " + " << c.card;
        const Rank gap = CheckFieldJoker(grid, card, c.ak);
        const std::string at = gap == Rank::Invalid ? "" : CardName(ConvertSuitRankToID(SuitOf(card), gap));
        EXPECT_EQ(at, c.jokerAt) << c.cards << " + " << c.card << " with the joker";
    }
}

// Every way a row can be filled around its seven, under every rule setting: a row that is not full always has a
// cell where a card can be laid plainly, so a round cannot stall.
TEST(SevensRules, EveryUnfinishedRowHasAPlainCell) {
    for (int mask = 0; mask < (1 << 12); ++mask) {
        FieldRow row{};
        row[SevenColumn] = true;
        for (int bit = 0, c = 0; c < RankCount; ++c)
            if (c != SevenColumn) row[c] = (mask >> bit++) & 1;
        if (mask == (1 << 12) - 1) continue;
        for (int rules = 0; rules < 4; ++rules) {
            const bool ak = rules & 1, akr = rules & 2;
            const StatusRow status = RowStatus(row, ak, akr);
            bool open = false;
            for (int c = 0; c < RankCount; ++c)
                open = open || CheckField(status, static_cast<Rank>(c), ak);
            EXPECT_TRUE(open) << "filling " << mask << " ak " << ak << " akr " << akr << " " << StatusText(status);
        }
    }
}

TEST(SevensRules, HandMarks) {
    const FieldStatusGrid grid = UpdateFieldStatus(FieldsOf("S5 S6 S7 H7 D7 C7"), true, true);
    {
        const Hand hand = H("S3 Joker H8 CA");
        const HandMarks m = CheckSelectableCards(hand, grid, true);
        EXPECT_EQ(m.Selectable, (std::vector<int>{2}));
        EXPECT_EQ(m.WithJoker, (std::vector<int>{0}));
        EXPECT_EQ(m.Cards[0].JokerAltRank, Rank::R4);
        EXPECT_FALSE(m.Cards[1].IsSelectable || m.Cards[1].WithJoker) << "the joker alone is no play";
    }
    {
        // Holding the card of the gap, the seat lays that card instead.
        const HandMarks m = CheckSelectableCards(H("S3 S4 Joker"), grid, true);
        EXPECT_EQ(m.Selectable, (std::vector<int>{1}));
        EXPECT_TRUE(m.WithJoker.empty());
    }
    {
        // Without the joker, no joker plays.
        const HandMarks m = CheckSelectableCards(H("S3 H9"), grid, true);
        EXPECT_TRUE(m.IsEmpty());
    }
    EXPECT_TRUE(CheckSelectableCards(H("Joker"), grid, true).IsEmpty());
    {
        // A card that could go both ways is offered only with the joker.
        const FieldStatusGrid wrap =
            UpdateFieldStatus(FieldsOf("S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ H7 D7 C7"), true, true);
        const HandMarks m = CheckSelectableCards(H("SA Joker"), wrap, true);
        EXPECT_TRUE(m.Selectable.empty());
        EXPECT_EQ(m.WithJoker, (std::vector<int>{0}));
        EXPECT_EQ(m.Cards[0].JokerAltRank, Rank::King);
    }
}

TEST(SevensRules, ValuesTheSettingsOffer) {
    EXPECT_TRUE(Rules{}.IsValid());
    const struct {
        int players, rounds, passLimit;
        bool valid;
    } cases[] = {{4, 3, 1, true},  {7, 10, 5, true}, {3, 5, 3, false}, {8, 5, 3, false},
                 {5, 4, 3, false}, {5, 0, 3, false}, {5, 5, 0, false}, {5, 5, 6, false}};
    for (const auto& c : cases) {
        Rules r;
        r.PlayerNum = c.players;
        r.RoundNum = c.rounds;
        r.PassLimit = c.passLimit;
        EXPECT_EQ(r.IsValid(), c.valid) << c.players << " " << c.rounds << " " << c.passLimit;
    }
}

TEST(SevensRules, SortAndPlaces) {
    Hand hand = H("Joker C2 SA HK S10 D7");
    CardsUtil::SortBySuit(hand);
    EXPECT_EQ(hand, H("SA S10 HK D7 C2 Joker"));
    EXPECT_EQ(TotalRankings(std::vector<int>{3, 5, 5, 1, 0}), (std::vector<int>{3, 1, 1, 4, 5}));
    EXPECT_EQ(RoundPointOf(1), 3);
    EXPECT_EQ(RoundPointOf(2), 1);
    EXPECT_EQ(RoundPointOf(3), 0);
}

}  // namespace
}  // namespace Tavirone::Sevens
