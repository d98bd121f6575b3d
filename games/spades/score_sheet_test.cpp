/*
 * Plays fixed rounds to their end and compares the texts of the score sheet built from the table
 * with hand-worked ones. The deal and the play are the same throughout, so the bids and any preset
 * totals decide the results. MakeScoreSheet works from the table as it stands, so a sheet is built
 * again after a change to the table.
 */
#include "games/spades/score_sheet.h"

#include <gtest/gtest.h>

#include "core/versus/versus_dialogs.h"
#include "games/spades/spades_test_util.h"
#include "games/spades/terms.h"
#include "tests/installed_terms.h"

namespace Tavirone::Spades {
namespace {

TermText Words(const char* language) {
    return Tavirone::Testing::InstalledTerms(language, {"spades"});
}
TermText English() {
    return Words("en");
}

using Testing::BidAll;
using Testing::BySuit;
using Testing::Dealt;

// Seat 0 holds every spade and takes all thirteen tricks.
void PlayRound(Table& t, const std::array<int, SeatCount>& bids) {
    // The bids are listed by seat, so entries 0 and 2 belong to one partnership and 1 and 3 to the
    // other.
    BidAll(t, bids);
    Testing::PlayOutWithFirstPlayableCards(t);
    ASSERT_TRUE(t.EndRound());
}

TEST(SpadesScoreSheet, SeatWindowBidsInThePlayersLanguage) {
    const struct {
        // A bid of -1 gives empty text in both languages, while 0 is a real bid and reads as nil.
        int bid;
        bool isDoubleNil;
        const char *en, *ja;
    } cases[] = {
        {-1, false, "", ""},
        {0, false, "Nil", "ニル"},
        {0, true, "Double nil", "ダブルニル"},
        {4, false, "Bid: 4", "ビッド 4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BidText(c.bid, c.isDoubleNil, Words("en")), c.en);
        EXPECT_EQ(BidText(c.bid, c.isDoubleNil, Words("ja")), c.ja);
    }
}

// The break takes the place of the space after the slash. Neither characters nor bytes explain the
// cases, but display width does: counting a Japanese character as two, the widest kept on one line
// is 11 and the narrowest broken is 14.
TEST(SpadesScoreSheet, AMemberByMemberValueTakesTwoLinesOnlyWhenTooWideForOne) {
    const struct {
        const char *value, *shown;
    } cases[] = {
        {"Nil / 2", "Nil / 2"},
        {"-100 / -130", "-100 / -130"},
        {"ニル / ニル", "ニル / ニル"},
        {"Double nil / 4", "Double nil /\n4"},
        {"ダブルニル / 13", "ダブルニル /\n13"},
        {"Double nil / Double nil", "Double nil /\nDouble nil"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SheetCell(c.value), c.shown) << c.value;
}

TEST(SpadesScoreSheet, NilMembersOneByOneOthersTogether) {
    Table t = Dealt(BySuit());
    PlayRound(t, {2, 0, 0, 5});
    ScoreSheet s = MakeScoreSheet(t, English());
    EXPECT_STREQ(s.TitleTerm, Tavirone::Term::RoundResult);
    EXPECT_STREQ(s.ButtonTerm, Tavirone::Term::NextRound);
    EXPECT_EQ(s.MessageTerm, nullptr);
    EXPECT_EQ(s.PrevRound, 0) << "no previous round in the first";
    EXPECT_EQ(s.CurrentRound, 1);
    const TeamSheet& ours = s.Teams[0];
    EXPECT_EQ(ours.Members, (std::array<int, 2>{0, 2}));
    EXPECT_EQ(ours.Bid, "2 / Nil");
    EXPECT_EQ(ours.Made, "13 / 0");
    // 2 bid and 13 taken give 20 + 11 = 31, and the nil adds 100. With the bag penalty the round
    // comes to 31 + 100 - 100 = 31, and one bag of the eleven is carried.
    EXPECT_EQ(ours.Score, "31 / 100") << "the contract, then the nil";
    EXPECT_EQ(ours.BagPenalty, "-100") << "eleven bags";
    EXPECT_EQ(ours.RoundScore, "31");
    EXPECT_EQ(ours.RoundBag, "11");
    EXPECT_EQ(ours.PrevRoundResult, "");
    EXPECT_EQ(ours.CurrentRoundResult, "31 (1)");
    const TeamSheet& theirs = s.Teams[1];
    EXPECT_EQ(theirs.Bid, "Nil / 5");
    EXPECT_EQ(theirs.Made, "0 / 0");
    EXPECT_EQ(theirs.Score, "100 / -50");
    EXPECT_EQ(theirs.BagPenalty, "0") << "no penalty reads as none";
    EXPECT_EQ(theirs.CurrentRoundResult, "50 (0)");

    ASSERT_TRUE(t.BeginRound(Testing::OrderFor(BySuit())));
    PlayRound(t, {3, 2, 1, 1});
    // The references ours and theirs point into s, so from here the checks go through s.Teams.
    s = MakeScoreSheet(t, English());
    EXPECT_EQ(s.PrevRound, 1);
    EXPECT_EQ(s.CurrentRound, 2);
    EXPECT_EQ(s.Teams[0].Bid, "4") << "no nil: the partnership's bid";
    EXPECT_EQ(s.Teams[0].Made, "13");
    EXPECT_EQ(s.Teams[0].Score, "49");
    EXPECT_EQ(s.Teams[0].BagPenalty, "-100") << "one carried and nine new";
    EXPECT_EQ(s.Teams[0].PrevRoundResult, "31 (1)");
    // 31 + 49 - 100 = -20, and the ten bags leave none to carry.
    EXPECT_EQ(s.Teams[0].CurrentRoundResult, "-20 (0)");
    EXPECT_EQ(s.Teams[1].Score, "-30");
    EXPECT_EQ(s.Teams[1].CurrentRoundResult, "20 (0)");
}

TEST(SpadesScoreSheet, BothNilAndTheGamesEnd) {
    Table t = Dealt(BySuit());
    // Two nils add 200, which lifts this total past the end of the game.
    t.Teams[1].TotalScore = 560;
    PlayRound(t, {1, 0, 1, 0});
    ScoreSheet s = MakeScoreSheet(t, English());
    EXPECT_EQ(s.Teams[1].Bid, "Nil / Nil");
    EXPECT_EQ(MakeScoreSheet(t, Words("ja")).Teams[1].Bid, "ニル / ニル");
    EXPECT_EQ(s.Teams[1].Score, "100 / 100");
    EXPECT_STREQ(s.TitleTerm, Tavirone::Term::GameResult);
    EXPECT_STREQ(s.ButtonTerm, Tavirone::Term::GameEnd);
    EXPECT_STREQ(s.MessageTerm, Term::TheyWon) << "760 against -69";
    // The totals are unchanged, so the message must follow the stored winner and not a fresh
    // comparison.
    t.Info.GameWinnerTeam = 0;
    EXPECT_STREQ(MakeScoreSheet(t, English()).MessageTerm, Term::WeWon);
}

TEST(SpadesScoreSheet, NoTotalsBeforeTheRoundIsScored) {
    Table t = Dealt(BySuit());
    // Bids are in but EndRound has not run, so the current result must stay empty and not read as
    // zero.
    BidAll(t, {1, 1, 1, 1});
    const ScoreSheet s = MakeScoreSheet(t, English());
    EXPECT_EQ(s.Teams[0].CurrentRoundResult, "");
    EXPECT_EQ(s.Teams[0].PrevRoundResult, "");
}

}  // namespace
}  // namespace Tavirone::Spades
