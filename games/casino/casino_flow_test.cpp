// A whole single-play game by touch on the real scene: from the home screen's tile through the title, the
// settings, the turns, the results and the records to the reward, the advert and the title again; and the
// human's turn as the buttons show it: what a selection makes pressable, a press the owed build refuses, a sweep
// and a trail onto a full table.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "core/flow/card_invariant.h"
#include "core/versus/match_table.h"
#include "games/casino/casino_scene_test_util.h"
#include "games/casino/terms.h"
#include "tests/harness.h"
#include "tests/play.h"
#include "tests/scene_checks.h"
#include "tests/single_play.h"

namespace Tavirone::Casino {
namespace {

using Tavirone::Testing::Harness;
using namespace SceneTest;
using Testing::At;
using Testing::One;

// What one game by touch gathers for the checks afterwards. The counters hold the human's own
// moves by button; the sets keep each different title and message of the results, so looking twice
// at the same result adds nothing.
struct GamePlayed : Tavirone::Testing::Played {
    int trails = 0, takes = 0, builds = 0, moves = 0;
    std::set<std::string> titles, messages;
    std::string brokenInvariant;
};

// The human plays the move a Normal computer would choose, by touch: the hand card, each place it names, then
// the button. With `shots`, a picture of each kind of moment the first time it comes.
GamePlayed PlayByTouch(Harness& h, const std::string& shots = {}) {
    GamePlayed g;
    Tavirone::Testing::Moments take(h, "Casino", shots);
    // Easy, one match to win, quick.
    EXPECT_EQ(h.Press("singleButton"), "");
    h.Step(0.5);
    take("settings");
    for (const char* b : {"winConditionSwitch[0]", "comLevelSwitch[0]", "singleSettingsGameStartButton"}) {
        EXPECT_EQ(h.Press(b), "") << b;
        h.Step(0.3);
    }
    // The human's moves come from a Normal mind whatever opponent the settings chose, and from a
    // generator of their own, so that choosing them draws nothing from the game's random numbers.
    const auto brain = Brain::ForLevel(static_cast<int>(AILevel::Intermediate));
    Engine::Random rng(11);
    const CardInvariant* invariant = Scene(h).Get<CardInvariant>();
    // The limit ends a game that hangs: the passes stop after 80000 steps of 0.1, and the caller's
    // check of backAtTitle reports the state the game stands in.
    for (int step = 0; step < 80000; ++step) {
        const auto look = h.TakeLook();
        // Checked on each pass, so also while cards are in flight, until something breaks; after
        // that the first message is kept, as later ones may be mere consequences.
        if (g.brokenInvariant.empty() && invariant) g.brokenInvariant = invariant->Verify();
        if (!Tavirone::Testing::StillPlaying(look, g)) break;
        if (look.state == "Judge") take("round-end");
        if (Tavirone::Testing::PassBetweenTurns(h, look, g, take, [&] {
                const auto shown = h.TakeLook();
                if (const auto* title = shown.Text("titleText")) g.titles.insert(title->text);
                if (const auto* message = shown.Text("messageText")) g.messages.insert(message->text);
                const Table& t = Manager(h).GetTable();
                // The game's end is asked before the match's, because the match that decides the
                // game is over as well and would otherwise give the picture the wrong name.
                return t.IsGameEnd() ? "game-result" : t.Matches.IsMatchOver() ? "match-result" : "result";
            })) {
            h.Step(0.1);
            // Whatever was pressed between turns has changed the screen, so the pass ends here and
            // the next one starts from a fresh look instead of choosing a move by the old one.
            continue;
        }
        // The state alone does not tell whose turn it is, since the computer's turn passes through
        // Select too; the human's seat is 0, and the discard button has to be on the screen
        // already.
        if (look.state == "Select" && Manager(h).GetTable().Info.TurnUid == 0 && look.Control("discardButton")) {
            const Table& t = Manager(h).GetTable();
            const ActionSelect move = brain->Select(t, 0, rng);
            take(t.OccupiedCount() >= 8 ? "crowded-table" : "turn");
            TapCard(h, move.hand);
            if (move.action != ActionType::Discard)
                for (int slot : move.fieldIndices)
                    TapCard(h, t.Field[static_cast<size_t>(slot)].front());
            const char* button = move.action == ActionType::Discard     ? "discardButton"
                                 : move.action == ActionType::TakeBuild ? "takebuildButton"
                                                                        : "layoffButton";
            take(std::string("selected-") + button);
            // The mind chooses by the rules and the button lights by the selection; a disabled
            // button here means that the two disagree about the same move.
            EXPECT_TRUE(Enabled(h, button)) << button << " for a move the rules allow";
            EXPECT_EQ(h.Press(button), "");
            // The conditional yields the counter itself, not a copy, so the increment in front of
            // it adds to the one that fits the move.
            ++(move.action == ActionType::Discard     ? g.trails
               : move.action == ActionType::TakeBuild ? g.takes
                                                      : g.builds);
            ++g.moves;
        }
        h.Step(0.1);
    }
    return g;
}

// The same seed plays in both languages, so a difference between the two runs comes from the
// texts. A failed ASSERT leaves this function, and with it the test, as nothing follows the call.
void PlayFromTheHomeTile(const std::string& lang) {
    Harness h({.seed = 7, .language = lang});
    ASSERT_EQ(Tavirone::Testing::OpenFromHome(h, "Casino"), "");
    // Made before the first press, so that Exp() and Coin() below measure what this one game pays.
    const Tavirone::Testing::Earnings earned(h);

    const GamePlayed g = PlayByTouch(h);
    ASSERT_TRUE(g.backAtTitle) << "the game stands in " << h.TakeLook().state << " after " << g.results << " results";
    EXPECT_EQ(g.brokenInvariant, "");
    EXPECT_TRUE(g.sawAdvert);
    EXPECT_GE(g.results, 2) << "a match to more than 20 takes more than one round";
    EXPECT_GT(g.trails, 0);
    EXPECT_GT(g.takes, 0);
    EXPECT_GT(g.builds, 0);
    for (const char* s : {"card_send", "card_move", "card_kubaru", "button2"})
        EXPECT_TRUE(g.sounds.count(s)) << s;
    EXPECT_TRUE(g.sounds.count("totalwin") || g.sounds.count("totallose"));
    const auto& t = h.App().Texts();
    EXPECT_TRUE(g.titles.count(t.Text("VersusMatch") + "1   " + t.Text("VersusRound") + "1")) << "the first result";
    EXPECT_TRUE(g.titles.count(t.Text("00047"))) << "the last result";

    auto* save = Scene(h).Get<SaveData>();
    ASSERT_NE(save, nullptr);
    // Reads the stored values back, so that the checks below prove what was saved and not what the
    // scene still holds in memory.
    save->Load();
    EXPECT_EQ(save->ComSettings, static_cast<int>(ComSettings::Easy)) << "the settings were saved";
    EXPECT_EQ(save->MatchNum, 1);
    EXPECT_EQ(save->Records.GamePlayNum, 1);
    EXPECT_EQ(save->Records.MatchPlayNum, 1);
    // One result table is passed for each finished round, so the results counted during play must
    // equal the stored rounds.
    EXPECT_EQ(save->Records.RoundPlayNum, g.results);
    // Either outcome passes, as long as everything agrees with it. With one match to win, the
    // match's winner is the game's, so both win counts are equal: 1 with 8 experience and a coin,
    // or 0 with 4 and none.
    const bool won = save->Records.GameWinNum == 1;
    EXPECT_EQ(save->Records.MatchWinNum, save->Records.GameWinNum);
    EXPECT_EQ(earned.Exp(), won ? 8 : 4);
    EXPECT_EQ(earned.Coin(), won ? 1 : 0);
    EXPECT_TRUE(g.sounds.count(won ? "totalwin" : "totallose"));

    // The records, from the title's menu.
    ASSERT_EQ(Tavirone::Testing::OpenRecords(h), "");
    bool matchesShown = false;
    for (const auto& text : h.TakeLook().texts)
        matchesShown = matchesShown || text.text == t.Text("VersusRecordMatches");
    EXPECT_TRUE(matchesShown);
}

TEST(CasinoFlow, AWholeGameByTouchInEnglish) {
    PlayFromTheHomeTile("en");
}

TEST(CasinoFlow, AWholeGameByTouchInJapanese) {
    PlayFromTheHomeTile("ja");
}

// Pictures of a whole game's moments, for looking at: CASINO_SHOTS=DIR.
TEST(CasinoFlow, PicturesOfAWholeGame) {
    if (!std::getenv("CASINO_SHOTS")) GTEST_SKIP() << "CASINO_SHOTS names no folder";
    Tavirone::Testing::OnEveryScreen("CASINO_SHOTS", [](const Tavirone::Testing::Screen& screen) {
        Harness h(screen.Options("Casino", 3));
        // A failed ASSERT leaves just this lambda.
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        PlayByTouch(h, screen.shots);
    });
}

// Starts a new game against the Normal opponent for each test, with one match to win. If the start
// fails, the ASSERT in SetUp keeps the test's body from running on a scene without a table.
class HumanTurn : public ::testing::Test {
  protected:
    Harness h{{.scene = "Casino", .seed = 5}};
    void SetUp() override { ASSERT_TRUE(StartGame(h, {"comLevelSwitch[1]", "winConditionSwitch[0]"})); }
    // The three buttons in the order discard, take, build, compared as one value, so that an
    // expectation also states which buttons must stay dark.
    struct Buttons {
        bool discard, take, build;
        bool operator==(const Buttons&) const = default;
    };
    Buttons Shown() { return {Enabled(h, "discardButton"), Enabled(h, "takebuildButton"), Enabled(h, "layoffButton")}; }
};

TEST_F(HumanTurn, TheButtonsFollowTheSelection) {
    // The human's hand, the computer's hand, then the places parted by bars, a dash for an empty
    // one: place 0 holds D5, place 1 nothing, place 2 the pile of C3 and D2, place 3 HK.
    LayTable(h, At("S5 H5 C9 DK", "SA SQ HQ C2", "D5 | - | C3 D2 | HK"));
    const Table& t = Manager(h).GetTable();
    EXPECT_EQ(Shown(), (Buttons{false, false, false})) << "nothing selected";
    TapCard(h, One("S5"));
    EXPECT_EQ(Shown(), (Buttons{true, false, false})) << "a hand card alone";
    TapCard(h, t.Field[0][0]);
    EXPECT_EQ(Shown(), (Buttons{true, true, true})) << "a 5 on a 5 with another 5 in hand: take or build";
    // The pile of 3 and 2 is worth five as well, so it is not the sum that darkens take and build
    // here, but a pile chosen together with another place.
    TapCard(h, One("C3"));
    EXPECT_EQ(Shown(), (Buttons{true, false, false})) << "two places, one of them a pile";
    TapCard(h, One("C3"));
    TapCard(h, t.Field[0][0]);
    EXPECT_EQ(Shown(), (Buttons{true, false, false})) << "the place tapped again is let go";
    // A second hand card replaces the first, while places add up; that is why the fives had to be
    // let go by hand before the king could pair alone.
    TapCard(h, One("DK"));
    TapCard(h, One("HK"));
    EXPECT_EQ(Shown(), (Buttons{true, true, false})) << "the selection moved to the king, which pairs";
    EXPECT_TRUE(Cards(h).Of(One("HK"))->IsSelectedField);
    EXPECT_FALSE(Cards(h).Of(One("S5"))->IsSelected);
    EXPECT_EQ(h.Press("takebuildButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return Manager(h).GetTable().Seats[0].Cards.size() == 3; }));
    // The table changes before the cards have finished moving, so the frames are looked at once
    // the scene has reached the next turn. Which of the two states is met first does not matter.
    h.StepUntil([&] { return h.TakeLook().state == "Select" || h.TakeLook().state == "TurnManager"; });
    EXPECT_TRUE(t.Field[3].empty());
    EXPECT_EQ(Manager(h).GetTable().Seats[0].Havings.back(), One("HK"));
    EXPECT_FALSE(Cards(h).Of(One("HK"))->IsSelectedField) << "the frames go with the turn";
}

TEST_F(HumanTurn, AnOwedBuildRefusesOtherPressesWithAWordAndKeepsTheSelection) {
    Table laid = At("S7 H4 C9 DK", "SA SQ HQ C2", "D3 H4 | S4 | C5 | HK");
    // Marks place 0 as the build that seat 0 owes. It is set before the table is laid, so that the
    // buttons are drawn with the debt already in force.
    laid.Seats[0].ForceGetFieldIndex = 0;
    LayTable(h, laid);
    TapCard(h, One("H4"));
    EXPECT_EQ(Shown(), (Buttons{false, false, false})) << "no trail while a build is owed";
    TapCard(h, One("S4"));
    EXPECT_EQ(Shown(), (Buttons{false, true, false})) << "a take the button allows";
    // The button lights for a selection that matches; the debt is checked at the press. The
    // refusal shows its word in the information bar and leaves hand, places and selection alone.
    EXPECT_EQ(h.Press("takebuildButton"), "");
    h.Step(0.1);
    const auto look = h.TakeLook();
    EXPECT_EQ(look.state, "Select");
    const auto* bar = look.Text("informationText");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text, h.App().Texts().Text(Term::TakeBuildFirst));
    EXPECT_EQ(Manager(h).GetTable().Seats[0].Cards.size(), 4u) << "the turn goes on";
    EXPECT_TRUE(Cards(h).Of(One("S4"))->IsSelectedField) << "with the selection as it was";
    // The owed pile (3 + 4) falls to the seven.
    TapCard(h, One("S4"));
    TapCard(h, One("S7"));
    TapCard(h, One("D3"));
    EXPECT_EQ(Shown(), (Buttons{false, true, false}));
    EXPECT_EQ(h.Press("takebuildButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return Manager(h).GetTable().Field[0].empty(); }));
    EXPECT_FALSE(Manager(h).GetTable().Seats[0].OwesBuild());
}

TEST_F(HumanTurn, ASweepCountsOnThePlate) {
    // 4 + 5 = 9 takes both places with one card. The empty place between them does not count, so
    // the table is bare afterwards and the take is a sweep.
    LayTable(h, At("S9 H2 C8 DK", "SA SQ HQ C2", "D4 | - | C5", 0, "S3 S4 S5 S6 S7 S8"));
    TapCard(h, One("S9"));
    TapCard(h, One("D4"));
    TapCard(h, One("C5"));
    EXPECT_EQ(h.Press("takebuildButton"), "");
    // Waits for the computer's turn, by which time the human's move is done and the plate can be
    // read.
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Select" && Manager(h).GetTable().Info.TurnUid == 1; }));
    EXPECT_EQ(Manager(h).GetTable().Seats[0].ScoreInfo.SweepNum, 1);
    const auto sweeps = h.TakeLook().Text("sweepNumText");
    ASSERT_TRUE(sweeps.has_value());
    EXPECT_EQ(sweeps->text, "1" + h.App().Texts().Text("01412"));
}

TEST_F(HumanTurn, ATrailOntoAFullTableEndsTheRoundWithEveryCardStillOnce) {
    // With sixteen places occupied the king finds no free one: the table keeps it in OffTable and
    // the round goes to its end.
    LayTable(h, At("SK H9 C9 D9", "SQ HQ CQ DQ", SixteenPlaces(), 0, "S8 H8"));
    TapCard(h, One("SK"));
    EXPECT_EQ(h.Press("discardButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Judge"; }));
    const Table& t = Manager(h).GetTable();
    EXPECT_EQ(t.OffTable, One("SK"));
    // The king lies in no hand, place, captured pile or stock now, so the count comes to 52 only
    // because OffTable is counted as a pile of its own.
    EXPECT_EQ(Scene(h).Get<CardInvariant>()->Verify(), "");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().Control("nextRoundButton").has_value(); }));
}

// Once the row has squeezed to the width, a tap takes the place under the finger: the hit follows each card's
// smaller size, so that neighbouring places are told apart.
TEST_F(HumanTurn, ATapOnASqueezedRowSelectsThePlaceUnderTheFinger) {
    const std::string fifteen =
        Singles({"SA", "HA", "DA", "CA", "S2", "H2", "D2", "C2", "S3", "H3", "D3", "C3", "S4", "H4", "D4"});
    LayTable(h, At("C4 H9 C9 D9", "SQ HQ CQ DQ", fifteen + " | - ", 0, "S8 H8"));
    Table& t = Manager(h).EditTable();
    t.Fm = FieldMax - 1;
    // Lays the cards out again from the edited table; without it the taps would meet the row as
    // LayTable left it.
    Manager(h).RedrawTable();
    TapCard(h, One("C4"));
    TapCard(h, One("D4"));
    // Places count from 0: D4 is the fifteenth name and so place 14, H4 the one before it.
    // Checking that 13 stays unselected catches a hit area still as wide as a full-size card.
    EXPECT_TRUE(Cards(h).FieldIsSelected[14]);
    EXPECT_FALSE(Cards(h).FieldIsSelected[13]);
    TapCard(h, One("H4"));
    EXPECT_TRUE(Cards(h).FieldIsSelected[13]);
    EXPECT_EQ(Shown(), (Buttons{true, true, false})) << "two single fours pair with the four in hand";
}

// The first opening shows speed 5, one match to win and the random opponent; the defaults button followed by the
// close button leaves what was stored as it was.
TEST(CasinoSettings, TheFirstOpeningShowsTheDefaultsAndOnlyAStartSavesAChoice) {
    Harness h({.scene = "Casino", .seed = 2});
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    const SingleSettingsDialog& dialog = *Scene(h).Get<SingleSettingsDialog>();
    ASSERT_EQ(h.Press("singleButton"), "");
    h.Step(0.3);
    EXPECT_EQ(dialog.winConditionSwitch->SelectedIndex(), 0);
    EXPECT_EQ(dialog.comLevelSwitch->SelectedIndex(), static_cast<int>(ComSettings::Random));
    QQuickItem* slider = Tavirone::Testing::FindItem(h.Host().SceneRoot(Scene(h)), "gameSpeedSlider");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->property("value").toDouble(), 5);
    // Choices far from the defaults, so that a later return to the defaults would show: the fourth
    // win condition is five matches, the third level the hard opponent.
    for (const char* b : {"winConditionSwitch[3]", "comLevelSwitch[2]", "singleSettingsGameStartButton"}) {
        ASSERT_EQ(h.Press(b), "") << b;
        h.Step(0.3);
    }
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Select"; }, 20));
    EXPECT_EQ(Manager(h).GetTable().Matches.MatchNum, 5);
    EXPECT_EQ(Manager(h).Seats().At(1).Name, "Ayame") << "the hard opponent";
    ASSERT_EQ(h.Press("backToTitleButton"), "");
    h.Step(0.3);
    ASSERT_EQ(h.Press("yesButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    // The defaults button changes what the dialog shows and the close button leaves without a
    // start, so the five matches and the hard opponent stored by the first start must survive.
    for (const char* b : {"singleButton", "initializeSettingsButton", "singleSettingsCloseButton"}) {
        ASSERT_EQ(h.Press(b), "") << b;
        h.Step(0.3);
    }
    auto* save = Scene(h).Get<SaveData>();
    save->Load();
    EXPECT_EQ(save->MatchNum, 5);
    EXPECT_EQ(save->ComSettings, static_cast<int>(ComSettings::Hard));
}

// A stored opponent or match count that the settings do not offer opens on the first choice, and the game starts
// with what the dialog shows.
TEST(CasinoSettings, StoredChoicesOutOfRangeOpenOnTheFirstAndStartAGame) {
    Harness h({.scene = "Casino", .seed = 2});
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    auto* save = Scene(h).Get<SaveData>();
    save->ComSettings = 7;
    save->MatchNum = 4;
    save->Save();
    // Saved and read back, so that the dialog meets the odd values the way it would meet them in a
    // stored file.
    save->Load();
    // No choices are passed, so the start takes the dialog's fallback as it stands; the checks
    // then follow it into the save, the seats and the table.
    ASSERT_TRUE(StartGame(h));
    save->Load();
    EXPECT_EQ(save->ComSettings, static_cast<int>(ComSettings::Easy));
    EXPECT_EQ(save->MatchNum, 1);
    ASSERT_EQ(Manager(h).Seats().Count(), 2);
    EXPECT_EQ(Manager(h).Seats().At(1).Name, "Mio") << "the first profile";
    EXPECT_EQ(Manager(h).GetTable().Matches.MatchNum, 1);
}

// A round that decides the first of two matches: the result names the match's winner, the match pays at once and
// without the game's sounds, and the next round starts the second match from nothing.
TEST(CasinoFlow, AMatchDecidedWhileTheGameGoesOn) {
    Harness h({.scene = "Casino", .seed = 6});
    ASSERT_TRUE(StartGame(h, {"winConditionSwitch[1]"}));
    const int expBefore = Tavirone::Testing::Profile(h).Experience;
    const int coinBefore = Tavirone::Testing::Profile(h).Coin;
    // The cards no place holds go to the human's pile: most cards, most spades and the ten of diamonds.
    LayTable(h, At("SK H9 C9 D9", "SQ HQ CQ DQ", SixteenPlaces(), 0, "S8 H8"));
    // Set after LayTable, which brings in a table with totals of its own. A match needs more than
    // 20, so from 20 any point of this round decides it.
    Manager(h).EditTable().Matches.Seats[0].RoundPoint = 20;
    TapCard(h, One("SK"));
    ASSERT_EQ(h.Press("discardButton"), "");
    std::set<std::string> sounds;
    ASSERT_TRUE(h.StepUntil([&] {
        const auto look = h.TakeLook();
        // Gathered on each look on the way, because a sound belongs to its moment and a single
        // look at the end would miss those played before it.
        sounds.insert(look.sounds.begin(), look.sounds.end());
        return look.Control("nextRoundButton") != nullptr;
    }));
    const Table& t = Manager(h).GetTable();
    ASSERT_EQ(t.Matches.MatchWinnerUid, 0);
    EXPECT_FALSE(t.IsGameEnd());
    const auto& terms = h.App().Texts();
    const auto look = h.TakeLook();
    const std::string name = Manager(h).Seats().At(0).Name;
    ASSERT_NE(look.Text("messageText"), nullptr);
    EXPECT_EQ(look.Text("messageText")->text, name + terms.Text("00065") + "1" + terms.Text("00066"));
    EXPECT_EQ(look.Text("titleText")->text, MatchResultTitle(terms, 1, t.Info.Round, false));
    const int score = t.Seats[0].ScoreInfo.Score;
    bool cellShown = false;
    // The cell shows the new total and the round's share: with a score of 7 it reads 27(+7).
    for (const auto& text : look.texts)
        cellShown = cellShown || text.text == std::to_string(20 + score) + "(+" + std::to_string(score) + ")";
    EXPECT_TRUE(cellShown) << "the match total with the round's share";
    // The same 8 experience and one coin as a won game of one match, paid here although the game
    // is not over.
    EXPECT_EQ(Tavirone::Testing::Profile(h).Experience - expBefore, 8);
    EXPECT_EQ(Tavirone::Testing::Profile(h).Coin - coinBefore, 1);
    EXPECT_FALSE(sounds.count("totalwin") || sounds.count("cheer")) << "the game goes on";

    ASSERT_EQ(h.Press("nextRoundButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Select"; }, 20));
    // Match counts from 0, so 1 is the second match, while the label on the screen is made with 2.
    // Rounds and round points start again; the won match stays.
    EXPECT_EQ(t.Matches.Match, 1);
    EXPECT_EQ(t.Info.Round, 1);
    EXPECT_EQ(t.Matches.Seats[0].RoundPoint, 0);
    EXPECT_EQ(t.Matches.Seats[0].WinMatch, 1);
    const auto next = h.TakeLook();
    EXPECT_EQ(next.Text("matchText")->text, MatchLabel(terms, 2));
    EXPECT_EQ(next.Text("winNumText")->text, MatchWinsText(terms, 1));
    EXPECT_EQ(next.Text("roundPointText")->text, "0");
}

// The back button's yes during the round's end leaves the title bare: no result table opens over it later.
TEST(CasinoFlow, BackToTitleDuringTheRoundBannerLeavesNoResultOpen) {
    Harness h({.scene = "Casino", .seed = 6});
    ASSERT_TRUE(StartGame(h));
    LayTable(h, At("SK H9 C9 D9", "SQ HQ CQ DQ", SixteenPlaces(), 0, "S8 H8"));
    TapCard(h, One("SK"));
    ASSERT_EQ(h.Press("discardButton"), "");
    // Judge is the state between the last move and the result table, so the way back is taken
    // while that table is still to come.
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Judge"; }));
    ASSERT_EQ(h.Press("backToTitleButton"), "");
    h.Step(0.3);
    ASSERT_EQ(h.Press("yesButton"), "");
    // Long enough for a result that was still due to open over the title, which the next check
    // would then see.
    h.Step(5);
    EXPECT_TRUE(Tavirone::Testing::BareTitle(h.TakeLook()));
    auto* save = Scene(h).Get<SaveData>();
    save->Load();
    EXPECT_EQ(save->Records.RoundPlayNum, 0) << "a round left unfinished counts for nothing";
}

}  // namespace
}  // namespace Tavirone::Casino
