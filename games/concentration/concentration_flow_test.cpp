// A whole single-play game by touch on the real scene: from the home screen's tile through the title, the
// settings, the picks, the results and the records to the reward, the advert and the title again, in both
// languages; the human's taps that turn nothing; a run of pairs in the records; and the ways back that leave
// nothing of the game behind.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/versus/level_game.h"
#include "games/concentration/concentration_scene_test_util.h"
#include "games/concentration/save_data.h"
#include "games/concentration/terms.h"
#include "tests/harness.h"
#include "tests/play.h"
#include "tests/scene_checks.h"
#include "tests/single_play.h"
#include "tests/table_look.h"

namespace Tavirone::Concentration {
namespace {

using SceneTest::Manager;
using SceneTest::StartGame;
using Testing::Harness;
using Testing::LookCard;

// The face-down cards of the table, by uid.
std::map<int, LookCard> FaceDown(const Testing::Look& look) {
    std::map<int, LookCard> out;
    for (const auto& c : look.cards)
        if (!c.faceUp) out[c.uid] = c;
    return out;
}

void TapCard(Harness& h, const LookCard& c) {
    h.Tap(c.rect[0] + c.rect[2] / 2, c.rect[1] + c.rect[3] / 2);
}

using Testing::HasDialog;

struct GamePlayed : Testing::Played {
    int picks = 0, pairsByTouch = 0;
    std::vector<int> starters;
    std::set<std::string> texts;
    bool sawPrompt = false;
};

// Plays as a player with a good memory would, from what the screen showed: a pair seen before, else a card not
// yet seen and then its partner when it was seen, else another unseen card. With `shots`, a picture of each kind of
// moment the first time it comes.
GamePlayed PlayByTouch(Harness& h, const std::vector<std::string>& settings, const std::string& shots = {}) {
    GamePlayed g;
    Testing::Moments take(h, "Concentration", shots);
    std::map<int, Rank> seen;  // uid → rank, of every card seen face up on the table
    EXPECT_EQ(h.Press("singleButton"), "");
    h.Step(0.5);
    take("settings");
    for (const auto& b : settings) {
        EXPECT_EQ(h.Press(b), "") << b;
        h.Step(0.3);
    }
    EXPECT_EQ(h.Press("singleSettingsGameStartButton"), "");
    std::string lastState;
    for (int step = 0; step < 40000; ++step) {
        const auto look = h.TakeLook();
        g.sounds.insert(look.sounds.begin(), look.sounds.end());
        for (const auto& t : look.texts)
            g.texts.insert(t.text);
        if (look.state == "Title" && step > 10) {
            g.backAtTitle = true;
            break;
        }
        const GameManager& gm = Manager(h);
        if (look.state == "Select" && lastState != "Select" &&
            (lastState == "DealCard" || lastState == "BeforeSelect") && gm.GetTable().Taken(0).empty() &&
            gm.GetTable().Taken(1).empty() && gm.GetTable().Turned().empty() &&
            static_cast<int>(g.starters.size()) < gm.Info().Round)
            g.starters.push_back(gm.GetTable().TurnUid());
        lastState = look.state;
        for (const auto& c : look.cards)
            if (c.faceUp && !gm.GetTable().Turned().empty()) seen[c.uid] = RankOf(static_cast<CardID>(c.uid));
        if (look.state == "Judge") take(gm.GetTable().TurnUid() == 0 ? "human-pick" : "computer-pick");
        if (look.state == "EndRound") take("round-end");
        if (Testing::PassBetweenTurns(h, look, g, take, [&] {
                seen.clear();  // the next round is dealt afresh
                return gm.Info().IsGameEnd() ? "game-result" : "result";
            })) {
            h.Step(0.1);
            continue;
        }
        if (look.state == "Select" && gm.GetTable().TurnUid() == 0 && !look.tweening) {
            const auto* prompt = look.Text("informationText");
            g.sawPrompt = g.sawPrompt || (prompt && prompt->text == h.App().Texts().Text(Term::PickPrompt));
            take("prompt");
            const auto down = FaceDown(look);
            const auto& turned = gm.GetTable().Turned();
            const LookCard* choice = nullptr;
            auto seenRank = [&](int uid) {
                const auto it = seen.find(uid);
                return it == seen.end() ? Rank::Invalid : it->second;
            };
            if (turned.empty()) {
                for (const auto& [uid, c] : down)
                    for (const auto& [uid2, c2] : down)
                        if (!choice && uid != uid2 && seenRank(uid) != Rank::Invalid && seenRank(uid) == seenRank(uid2))
                            choice = &c;
                if (!choice)
                    for (const auto& [uid, c] : down)
                        if (!choice && seenRank(uid) == Rank::Invalid) choice = &c;
            } else {
                const Rank first = RankOf(*gm.GetTable().GetField()[static_cast<size_t>(turned[0])]);
                for (const auto& [uid, c] : down)
                    if (!choice && seenRank(uid) == first) choice = &c;
                if (choice) ++g.pairsByTouch;
                for (const auto& [uid, c] : down)
                    if (!choice && seenRank(uid) == Rank::Invalid) choice = &c;
            }
            if (!choice && !down.empty()) choice = &down.begin()->second;
            if (choice) {
                const size_t before = gm.GetTable().Turned().size();
                TapCard(h, *choice);
                h.Step(0.05);
                if (gm.GetTable().Turned().size() > before || look.state != h.TakeLook().state) ++g.picks;
                continue;
            }
        }
        h.Step(0.1);
    }
    return g;
}

void PlayFromTheHomeTile(const std::string& lang) {
    Harness h({.seed = 7, .language = lang});
    ASSERT_EQ(Testing::OpenFromHome(h, "Concentration"), "");
    const Testing::Earnings earned(h);

    // Three rounds against the hardest computer at the quickest speed.
    const GamePlayed g = PlayByTouch(h, {"roundNumSwitch[1]", "gameLevelSwitch[2]"});
    ASSERT_TRUE(g.backAtTitle) << "the game stands in " << h.TakeLook().state << " after " << g.results << " results";
    EXPECT_TRUE(g.sawAdvert);
    EXPECT_TRUE(g.sawPrompt);
    EXPECT_EQ(g.results, 3);
    EXPECT_GT(g.picks, 20);
    EXPECT_GT(g.pairsByTouch, 0);
    ASSERT_EQ(g.starters.size(), 3u);
    EXPECT_EQ(g.starters[1], 1 - g.starters[0]);
    EXPECT_EQ(g.starters[2], g.starters[0]);
    for (const char* s : {"card_kubaru", "card_mekuru", "card_move", "button2"})
        EXPECT_TRUE(g.sounds.count(s)) << s;
    EXPECT_TRUE(g.sounds.count("win") || g.sounds.count("lose"));
    const auto& t = h.App().Texts();
    EXPECT_TRUE(g.texts.count(RoundOverText(t, 1))) << "the round's end";

    auto* save = Testing::Find<SaveData>(h, "Concentration");
    ASSERT_NE(save, nullptr);
    save->Load();
    EXPECT_EQ(save->RoundNum, 3) << "the settings were saved";
    EXPECT_EQ(save->GameLevel, 2);
    EXPECT_EQ(save->GamePlayNum.byLevel, (std::array<int, 3>{0, 0, 1})) << "only the level played counts";
    EXPECT_EQ(save->RoundPlayNum.byLevel, (std::array<int, 3>{0, 0, 3}));
    EXPECT_GE(save->MaxGetNum[2], 2);
    EXPECT_LE(save->MaxGetNum[2], SlotCount);
    EXPECT_GE(save->MaxSequenceNum[2], 1);
    EXPECT_LE(save->MaxSequenceNum[2], PairCount);
    const LevelReward reward = RewardForLevel(save->GameWinNum[2] == 1, 3, 2);
    EXPECT_EQ(earned.Exp(), reward.exp);
    EXPECT_EQ(earned.Coin(), reward.coin);
    // A won round's cell names its cards: "Won 18".
    bool wonCell = false;
    for (const auto& text : g.texts)
        wonCell = wonCell || (text.starts_with(t.Text(Term::Won) + " ") && text.size() > 4);
    EXPECT_TRUE(wonCell);

    // The records, from the title's menu: a column a level, the hardest one counted.
    ASSERT_EQ(Testing::OpenRecords(h), "");
    std::set<std::string> shown;
    for (const auto& text : h.TakeLook().texts)
        shown.insert(text.text);
    for (const char* term : {Term::RecordMostCards, Term::RecordLongestRun, Term::LevelNames[0], Term::LevelNames[2]})
        EXPECT_TRUE(shown.count(t.Text(term))) << term;
    EXPECT_EQ(Testing::CloseRecords(h), "");
}

TEST(ConcentrationFlow, AWholeGameFromTheHomeTileEndsInTheRecordsAndTheReward) {
    Testing::InEveryLanguage(PlayFromTheHomeTile);
}

// Whole games of one round in both languages at the three sizes; with CONCENTRATION_SHOTS set, a picture of each
// moment of play goes there for looking at.
TEST(ConcentrationFlow, PlaysInBothLanguagesAtThreeSizes) {
    Testing::OnEveryScreen("CONCENTRATION_SHOTS", [](const Testing::Screen& screen) {
        Harness h(screen.Options("Concentration", 11));
        ASSERT_TRUE(h.StepUntil([&] { return SceneTest::InState(h, "Title"); }));
        const GamePlayed g = PlayByTouch(h, {"roundNumSwitch[0]", "gameLevelSwitch[0]"}, screen.shots);
        EXPECT_TRUE(g.backAtTitle);
        EXPECT_EQ(g.results, 1);
    });
}

// A tap turns a card only over a face-down card of the table, on the human's pick, one a frame: not on a gap, the
// card already turned, a plate, outside the table or during the second's look at a pick.
TEST(ConcentrationFlow, OnlyATapOnAFaceDownTableCardTurnsIt) {
    Harness h({.scene = "Concentration", .seed = 3});
    ASSERT_TRUE(StartGame(h));
    GameManager& gm = Manager(h);
    // The human on turn, with the aces taken, which leaves two gaps.
    SceneTest::GivePairs(h, 1, {Rank::Ace});
    ASSERT_TRUE(h.StepUntil(
        [&] { return SceneTest::InState(h, "Select") && gm.GetTable().TurnUid() == 0 && !h.TakeLook().tweening; }, 30))
        << h.TakeLook().state;
    const auto gapCard = Testing::CardRect(h.TakeLook(), static_cast<int>(CardID::SA));
    auto turned = [&] { return gm.GetTable().Turned().size(); };
    h.Tap(gapCard.x + gapCard.w / 2, gapCard.y + gapCard.h / 2);  // the ace lies on the computer's plate
    h.Step(0.1);
    EXPECT_EQ(turned(), 0u) << "a taken card";
    h.Tap(2, h.ToWindow({0, 0}).y);  // the left edge, between columns
    h.Step(0.1);
    EXPECT_EQ(turned(), 0u) << "off the table";
    const auto down = FaceDown(h.TakeLook());
    ASSERT_GE(down.size(), 2u);
    TapCard(h, down.begin()->second);
    h.Step(0.3);
    ASSERT_EQ(turned(), 1u);
    TapCard(h, down.begin()->second);
    h.Step(0.3);
    EXPECT_EQ(turned(), 1u) << "the card already turned";
    TapCard(h, std::next(down.begin())->second);
    ASSERT_TRUE(h.StepUntil([&] { return SceneTest::InState(h, "Judge"); }));
    const int turn = gm.GetTable().TurnUid();
    const auto third = std::next(down.begin(), 2)->second;
    TapCard(h, third);
    h.Step(0.2);
    EXPECT_EQ(SceneTest::InState(h, "Judge"), true) << "a tap does not shorten the look";
    EXPECT_EQ(gm.GetTable().Turned().size(), 2u);
    h.Step(GameManager::JudgeSeconds);
    EXPECT_FALSE(SceneTest::InState(h, "Judge"));
    EXPECT_TRUE(gm.GetTable().Turned().empty());
    (void)turn;
}

// Three pairs taken by touch in one turn, then a miss: the run is the level's record; the computer's own runs are
// not the human's.
TEST(ConcentrationFlow, ARunOfPairsByTouchIsTheLevelsRecord) {
    Harness h({.scene = "Concentration", .seed = 5});
    ASSERT_TRUE(StartGame(h, {"gameLevelSwitch[1]"}));
    GameManager& gm = Manager(h);
    ASSERT_TRUE(h.StepUntil(
        [&] { return SceneTest::InState(h, "Select") && gm.GetTable().TurnUid() == 0 && !h.TakeLook().tweening; }, 60));
    auto tapUid = [&](int uid) {
        const auto down = FaceDown(h.TakeLook());
        ASSERT_TRUE(down.count(uid)) << uid;
        TapCard(h, down.at(uid));
        h.Step(0.1);
    };
    for (Rank r : {Rank::R5, Rank::R9, Rank::King}) {
        const auto places = SceneTest::SlotsOf(gm.GetTable(), r);
        ASSERT_EQ(places.size(), 2u);
        for (int s : places)
            tapUid(static_cast<int>(*gm.GetTable().GetField()[static_cast<size_t>(s)]));
        ASSERT_TRUE(h.StepUntil([&] {
            return SceneTest::InState(h, "Select") && gm.GetTable().Turned().empty() && !h.TakeLook().tweening;
        })) << h.TakeLook().state;
        EXPECT_EQ(gm.GetTable().TurnUid(), 0) << "a pair keeps the turn";
    }
    EXPECT_EQ(gm.RunLength(), 3);
    // A miss: two cards of different ranks.
    const auto& field = gm.GetTable().GetField();
    std::vector<int> two;
    for (int i = 0; i < SlotCount && two.size() < 2; ++i)
        if (field[static_cast<size_t>(i)] &&
            (two.empty() || RankOf(*field[static_cast<size_t>(i)]) != RankOf(static_cast<CardID>(two[0]))))
            two.push_back(static_cast<int>(*field[static_cast<size_t>(i)]));
    for (int uid : two)
        tapUid(uid);
    ASSERT_TRUE(h.StepUntil([&] { return gm.GetTable().TurnUid() == 1 && SceneTest::InState(h, "Select"); }));
    auto* save = Testing::Find<SaveData>(h, "Concentration");
    EXPECT_EQ(save->MaxSequenceNum.byLevel, (std::array<int, 3>{0, 3, 0}));
    EXPECT_EQ(gm.Seats().At(1).Name, gm.Seats().comInfo[1].label) << "the level's own computer";

    // Left by the way back, the run stays counted and is written with the next save: the next game's start.
    EXPECT_EQ(save->GetInt("MaxSequenceNum_1", -1), 0);
    EXPECT_EQ(h.Press("backToTitleButton"), "");
    h.Step(0.3);
    EXPECT_EQ(h.Press("yesButton"), "");
    ASSERT_TRUE(StartGame(h));
    EXPECT_EQ(save->GetInt("MaxSequenceNum_1", -1), 3);
}

// The round's end stands two seconds, or less when the table is tapped; the result table follows.
TEST(ConcentrationFlow, TheRoundsEndStandsTwoSecondsOrUntilATap) {
    for (bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "tapped" : "left");
        Harness h({.scene = "Concentration", .seed = 9});
        ASSERT_TRUE(StartGame(h));
        std::vector<Rank> all;
        for (int r = 0; r < PairCount; ++r)
            all.push_back(static_cast<Rank>(r));
        SceneTest::GivePairs(h, 0, all);
        ASSERT_TRUE(h.StepUntil([&] { return SceneTest::InState(h, "EndRound"); }));
        EXPECT_EQ(Manager(h).Info().WinnerUid, 0);
        h.Step(0.5);
        if (tap) h.Tap(h.ToWindow({0, 0}).x, h.ToWindow({0, 0}).y);
        h.Step(tap ? 0.1 : 1.3);
        EXPECT_EQ(h.TakeLook().state, tap ? "DispResult" : "EndRound");
        h.Step(0.4);
        EXPECT_EQ(h.TakeLook().state, "DispResult");
        EXPECT_TRUE(HasDialog(h.TakeLook(), "processDialog"));
    }
}

// What shared code mends, held here. A stored level or round count the settings cannot show starts a game at the
// first button (the easiest computer, one round), and is stored so. The way back during a game's last round closes
// its result table and stops every card, a card still turning too.
TEST(ConcentrationFlow, AStoredLevelPastTheSwitchAndTheWaysBackLeaveNothingOfTheGame) {
    Harness h({.scene = "Concentration", .seed = 4});
    ASSERT_TRUE(h.StepUntil([&] { return SceneTest::InState(h, "Title"); }));
    auto* save = Testing::Find<SaveData>(h, "Concentration");
    for (int stored : {5, -1}) {
        SCOPED_TRACE(stored);
        save->GameLevel = stored;
        save->RoundNum = 7;
        save->Save();
        save->Load();
        ASSERT_TRUE(StartGame(h));
        EXPECT_EQ(Manager(h).ComLevel(), 0);
        EXPECT_EQ(Manager(h).Info().RoundNum, 1);
        save->Load();
        EXPECT_EQ(save->GameLevel, 0);
        EXPECT_EQ(save->RoundNum, 1);
        EXPECT_EQ(Manager(h).Seats().At(1).Name, Manager(h).Seats().comInfo[0].label);
        EXPECT_EQ(Manager(h).Seats().Com().AI().Level(), 0);

        // The round ends with the computer taking every pair; the result table opens while the question is asked.
        EXPECT_EQ(h.Press("backToTitleButton"), "");
        h.Step(0.2);
        std::vector<Rank> all;
        for (int r = 0; r < PairCount; ++r)
            all.push_back(static_cast<Rank>(r));
        SceneTest::GivePairs(h, 1, all);
        ASSERT_TRUE(h.StepUntil([&] { return HasDialog(h.TakeLook(), "processDialog"); }, 10));
        EXPECT_EQ(h.Press("yesButton"), "");
        h.Step(1);
        const auto look = h.TakeLook();
        EXPECT_TRUE(Testing::BareTitle(look));
        EXPECT_TRUE(look.cards.empty());
    }
    // The computer plays on behind the question: a card of its pick is in the middle of its turn at the yes.
    save->GameLevel = 1;
    save->Save();
    ASSERT_TRUE(StartGame(h));
    GameManager& gm = Manager(h);
    SceneTest::GivePairs(h, 1, {});
    ASSERT_TRUE(h.StepUntil([&] { return SceneTest::InState(h, "Select") && gm.GetTable().TurnUid() == 1; }));
    EXPECT_EQ(h.Press("backToTitleButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return gm.GetTable().Turned().size() == 1 && h.TakeLook().tweening; }));
    EXPECT_EQ(h.Press("yesButton"), "");
    // Sooner than the flip's 0.2 s.
    h.Step(0.05);
    const auto look = h.TakeLook();
    EXPECT_TRUE(Testing::BareTitle(look));
    EXPECT_FALSE(look.tweening);
    EXPECT_TRUE(look.cards.empty());
}

}  // namespace
}  // namespace Tavirone::Concentration
