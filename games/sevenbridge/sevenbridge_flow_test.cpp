// Whole single-play games by touch on the real app: from the home tile through the title, the settings, the turns
// (melds, lay-offs, discards, a re-sort and the claims) and the score tables to the saved records, the rewards and
// the advert, and back to the title; and a game left in the middle of a claim question.

#include <gtest/gtest.h>

#include <functional>

#include "games/sevenbridge/game_manager.h"
#include "games/sevenbridge/sevenbridge_test_util.h"
#include "games/sevenbridge/terms.h"
#include "tests/harness.h"
#include "tests/single_play.h"

namespace Tavirone::SevenBridge {
namespace {

using ::Tavirone::Testing::Harness;
using ::Tavirone::Testing::HasDialog;
using Act = ActionSelect::ActionType;

GameManager& Manager(Harness& h) {
    return *h.App().Scenes().Top()->Get<GameManager>();
}

const ::Tavirone::Testing::LookCard* CardIn(const ::Tavirone::Testing::Look& look, CardID card) {
    for (const auto& c : look.cards)
        if (c.uid == static_cast<int>(card)) return &c;
    return nullptr;
}

void TapRect(Harness& h, const double* r, double fx = 0.5, double fy = 0.5) {
    h.Tap(r[0] + r[2] * fx, r[1] + r[3] * fy);
}

// A card of the hand is tapped on its left edge, which the next card never covers.
void TapCard(Harness& h, CardID card) {
    const auto look = h.TakeLook();
    const auto* c = CardIn(look, card);
    ASSERT_NE(c, nullptr) << CardName(card);
    TapRect(h, c->rect, 0.15, 0.5);
    h.Step(0.05);
}

const ::Tavirone::Testing::LookCell* Cell(const ::Tavirone::Testing::Look& look, const std::string& name) {
    for (const auto& c : look.cells)
        if (c.name == name) return &c;
    return nullptr;
}

struct GamePlayed : ::Tavirone::Testing::Played {
    int melds = 0, layoffs = 0, discards = 0, sorts = 0, claims = 0, skips = 0, refused = 0;
    int framedOwnDiscard = 0, leftSelected = 0, reshuffles = 0;
};

// Three seats, the joker and one match to win.
void StartGame(Harness& h, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> presses{"singleButton", "playerNumSwitch[1]", "jokerSwitch[0]", "winNumSwitch[0]"};
    presses.insert(presses.end(), extra.begin(), extra.end());
    presses.push_back("singleSettingsGameStartButton");
    for (const auto& b : presses) {
        EXPECT_EQ(h.Press(b), "") << b;
        h.Step(0.5);
    }
}

// The human's turn as a player would take it: a meld when the hand holds one, else a lay-off onto a meld it may
// lay off on, else the card worth most outside its melds to the discard pile; once a game a re-sort first, and
// once a pair that is no meld put to the table, which is refused.
void TakeTurn(Harness& h, GamePlayed& g) {
    GameManager& m = Manager(h);
    const Table& table = m.GetTable();
    const int me = m.Seats().MyUid;
    const Hand hand = table.HandOf(me);
    const auto look = h.TakeLook();
    for (const auto& c : look.cards)
        if (c.selected && HoldsCard(hand, static_cast<CardID>(c.uid))) ++g.leftSelected;
    if (g.sorts == 0) {
        EXPECT_EQ(h.Press("sortButton"), "");
        ++g.sorts;
        return;
    }
    const auto* meldArea = Cell(look, "meldArea");
    const auto* discard = Cell(look, "DiscardCol");
    ASSERT_TRUE(meldArea && discard);
    if (g.refused == 0 && !table.Info.IsForceDiscard && hand.size() >= 3 &&
        !CardsUtil::IsMeld(Hand{hand[0], hand[1]})) {
        TapCard(h, hand[0]);
        TapCard(h, hand[1]);
        // The free end of the meld area, right of any row.
        TapRect(h, meldArea->rect, 0.995, 0.5);
        h.Step(0.1);
        const auto after = h.TakeLook();
        const auto* bar = after.Text("informationText");
        EXPECT_TRUE(bar && bar->text == h.App().Texts().Text(Term::NotAMeld)) << (bar ? bar->text : "");
        EXPECT_EQ(after.state, "Select");
        g.refused += after.state == "Select";
        TapCard(h, hand[0]);
        TapCard(h, hand[1]);
        return;
    }
    const CardsUtil::Split split = CardsUtil::GetDeadWood(hand);
    for (const Hand& meld : split.melds) {
        const ActionSelect a{Act::Meld, meld, -1};
        if (!table.IsSelectable(me, a)) continue;
        for (CardID c : meld)
            TapCard(h, c);
        TapRect(h, meldArea->rect, 0.995, 0.5);
        ++g.melds;
        return;
    }
    for (int i = 0; i < table.MeldNum(); ++i)
        for (CardID c : hand) {
            if (!table.IsSelectable(me, {Act::Layoff, {c}, i})) continue;
            TapCard(h, c);
            const auto now = h.TakeLook();
            const auto* onMeld = CardIn(now, table.Meld[static_cast<size_t>(i)].front());
            ASSERT_NE(onMeld, nullptr);
            TapRect(h, onMeld->rect, 0.15, 0.5);
            ++g.layoffs;
            return;
        }
    CardID worst = hand.front();
    for (CardID c : hand)
        if (CardsUtil::PointOf(c) > CardsUtil::PointOf(worst) &&
            !HoldsCard(split.melds.empty() ? Hand{} : split.melds[0], c))
            worst = c;
    TapCard(h, worst);
    TapRect(h, discard->rect);
    ++g.discards;
}

// A claim offered to the human: taken now and then (choosing the first pair twice when there are several), else
// skipped.
void AnswerClaim(Harness& h, GamePlayed& g, const ::Tavirone::Testing::Look& look) {
    GameManager& m = Manager(h);
    const bool take = (g.claims + g.skips) % 2 == 0;
    if (!take) {
        EXPECT_EQ(h.Press("skipButton"), "");
        ++g.skips;
        return;
    }
    const bool pong = look.Control("pongButton") != nullptr;
    EXPECT_EQ(h.Press(pong ? "pongButton" : "chowButton"), "");
    h.Step(0.05);
    const auto* man = dynamic_cast<const ManPlayer*>(&m.Seats().Mine());
    if (man && man->IsChoosingPair() && h.TakeLook().state == "WaitPongChow") {
        int chosen = -1;
        for (int uid : man->Representatives())
            if (uid >= 0) {
                chosen = uid;
                break;
            }
        ASSERT_GE(chosen, 0);
        TapCard(h, static_cast<CardID>(chosen));
        TapCard(h, static_cast<CardID>(chosen));
    }
    ++g.claims;
}

// Answers a claim question in place of AnswerClaim; true ends the play there.
using ClaimAnswer = std::function<bool(Harness&, GamePlayed&, const ::Tavirone::Testing::Look&)>;

// Plays the game; with `shots`, writes a picture of each kind of moment the first time it comes.
GamePlayed PlayByTouch(Harness& h, const std::string& shots = {}, const std::vector<std::string>& extra = {},
                       const ClaimAnswer& answer = {}) {
    GamePlayed g;
    ::Tavirone::Testing::Moments take(h, "SevenBridge", shots, {.fit = false, .settle = 0.6});
    StartGame(h, extra);
    for (int step = 0; step < 60000; ++step) {
        const auto look = h.TakeLook();
        if (!::Tavirone::Testing::StillPlaying(look, g)) break;
        GameManager& m = Manager(h);
        const bool myTurn = m.Seats().Count() > 0 && m.GetTable().Info.TurnUid == m.Seats().MyUid;
        if (look.state == "WaitPongChow" && myTurn)
            for (const auto& c : look.cards)
                g.framedOwnDiscard += c.selected && !m.GetTable().Discard.empty() &&
                                      c.uid == static_cast<int>(m.GetTable().Discard.back());
        if (look.state == "Judge") take(m.GetTable().LastJudge().winnerUid < 0 ? "drawn" : "round-end");
        if (m.GetTable().PoolDryUpCounter > 0 && look.state == "DrawCard") take("reshuffled");
        if (::Tavirone::Testing::PassBetweenTurns(h, look, g, take, [&] {
                g.reshuffles += m.GetTable().PoolDryUpCounter;
                return m.GetTable().Score.IsGameOver() ? "final" : "result";
            })) {
            h.Step(0.1);
            continue;
        }
        if (look.state == "WaitPongChow" && look.Control("skipButton")) {
            take("claim");
            if (!answer)
                AnswerClaim(h, g, look);
            else if (answer(h, g, look))
                break;
        } else if (look.state == "Select" && myTurn && look.Control("sortButton") && !look.tweening) {
            take(m.GetTable().MeldNum() > 2 ? "melds" : "turn");
            TakeTurn(h, g);
        }
        h.Step(0.1);
    }
    return g;
}

TEST(SevenBridgeFlow, AWholeGameByTouchEndsInTheRecordAndTheReward) {
    Harness h({.seed = 7});
    ASSERT_EQ(::Tavirone::Testing::OpenFromHome(h, "SevenBridge"), "");
    h.Step(1);
    const ::Tavirone::Testing::Earnings earned(h);
    const GamePlayed g = PlayByTouch(h);
    ASSERT_TRUE(g.backAtTitle) << "the game did not come back to the title: it stands in " << h.TakeLook().state
                               << " after " << g.results << " results";
    EXPECT_TRUE(g.sawAdvert);
    EXPECT_GT(g.results, 0);
    EXPECT_GT(g.melds + g.layoffs, 0);
    EXPECT_GT(g.discards, 0);
    EXPECT_EQ(g.sorts, 1);
    EXPECT_EQ(g.refused, 1) << "two cards that are no meld were refused with the message";
    EXPECT_EQ(g.framedOwnDiscard, 0) << "the human's own discard was framed as claimable";
    EXPECT_EQ(g.leftSelected, 0) << "a card stayed selected into the next turn";
    for (const char* s : {"button2", "card_kubaru", "card_move", "card_send"})
        EXPECT_TRUE(g.sounds.count(s)) << s;
    EXPECT_TRUE(g.sounds.count("win") || g.sounds.count("lose"));

    auto* save = h.App().Scenes().Top()->Get<SaveData>();
    ASSERT_NE(save, nullptr);
    save->Load();
    EXPECT_EQ(save->Records.GamePlayNum, 1);
    EXPECT_EQ(save->Records.MatchPlayNum, 1) << "one match to win: the game ends with its first match";
    EXPECT_EQ(save->Records.RoundPlayNum, g.results);
    EXPECT_EQ(save->PlayerNum, 3) << "the settings were saved";
    EXPECT_TRUE(save->IsJoker);
    const int exp = earned.Exp(), coins = earned.Coin();
    if (save->Records.MatchWinNum == 1) {
        EXPECT_EQ(save->Records.GameWinNum, 1);
        EXPECT_EQ(exp, 15);
        EXPECT_EQ(coins, 1);
    } else {
        EXPECT_EQ(save->Records.GameWinNum, 0);
        EXPECT_EQ(exp, 5);
        EXPECT_EQ(coins, 0);
    }
    EXPECT_EQ(::Tavirone::Testing::OpenRecords(h), "");
    std::cout << g.results << " rounds: " << g.melds << " melds, " << g.layoffs << " lay-offs, " << g.discards
              << " discards, " << g.claims << " claims and " << g.skips << " skips by touch, " << g.reshuffles
              << " reshuffles\n";
}

// A game of two matches to win, two seats: each match ends in the round a total falls to -100, the next starts
// from 0 with the matches won kept, and every match pays its reward: 15 experience and a coin won, 5 lost.
TEST(SevenBridgeFlow, EveryMatchOfAGamePaysItsReward) {
    Harness h({.scene = "SevenBridge", .seed = 11});
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    const ::Tavirone::Testing::Earnings earned(h);
    const GamePlayed g = PlayByTouch(h, {}, {"playerNumSwitch[0]", "winNumSwitch[1]"});
    ASSERT_TRUE(g.backAtTitle);
    auto* save = h.App().Scenes().Top()->Get<SaveData>();
    save->Load();
    const RecordCounts& r = save->Records;
    EXPECT_EQ(r.GamePlayNum, 1);
    EXPECT_GE(r.MatchPlayNum, 2) << "two matches to win take two matches at least";
    EXPECT_EQ(r.MatchWinNum == 2, r.GameWinNum == 1) << "the game goes to the first seat with two matches";
    EXPECT_EQ(earned.Exp(), 15 * r.MatchWinNum + 5 * (r.MatchPlayNum - r.MatchWinNum));
    EXPECT_EQ(earned.Coin(), r.MatchWinNum);
    EXPECT_EQ(r.RoundPlayNum, g.results);
}

// The human starts choosing among several pairs and a computer's pong, taken at once, ends the question: the pair
// goes back into the hand unframed and its prompt leaves the bar. Every round is dealt to order: the seat before the
// human melds what it draws and throws a 5, which the human may chow two ways and the next seat pong.
TEST(SevenBridgeFlow, AComputersPongEndsAPairChoiceWithNothingLeftStanding) {
    const std::vector<int> order = SevenBridge::Testing::OrderFor(
        {"H3 H4 H6 S3 S4 S6 DK", "D5 C5 C2 C8 D10 SQ DA", "D2 D8 C10 CQ CA H9 HJ", "H5 S5 C9 D9 S9 CJ DJ"}, "SJ",
        false);
    int checked = 0;
    for (uint32_t seed = 1; seed <= 8 && checked == 0; ++seed) {
        Harness h({.scene = "SevenBridge", .seed = seed});
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        h.App().Rng().FixShuffle(order);
        const ClaimAnswer answer = [&](Harness& h, GamePlayed& g, const ::Tavirone::Testing::Look& look) {
            GameManager& m = Manager(h);
            const Table& table = m.GetTable();
            const int me = m.Seats().MyUid;
            const Seat& mine = table.Seats[static_cast<size_t>(me)];
            // Without the joker a computer's pong is taken as soon as it is made.
            bool computerPongs = false;
            for (int s = 0; s < table.PlayerNum(); ++s)
                computerPongs |= s != me && table.IsAsked(s) && !table.Seats[static_cast<size_t>(s)].PongSet.empty();
            if (!computerPongs || mine.ChowSet.size() < 2) {
                EXPECT_EQ(h.Press("skipButton"), "");
                ++g.skips;
                return false;
            }
            EXPECT_TRUE(look.Control("chowButton"));
            EXPECT_EQ(h.Press("chowButton"), "");
            h.Step(0.02);
            const auto* man = dynamic_cast<const ManPlayer*>(&m.Seats().Mine());
            EXPECT_TRUE(man && man->IsChoosingPair());
            const int first = man->Representatives().front();
            TapCard(h, static_cast<CardID>(first));
            const std::string prompt = h.App().Texts().Text(Term::ChooseChowPair);
            const auto chosen = h.TakeLook();
            if (chosen.state != "WaitPongChow") return false;  // the pong came before the tap
            EXPECT_TRUE(CardIn(chosen, static_cast<CardID>(first))->selected) << "the tap chose no pair";
            EXPECT_EQ(chosen.Text("informationText")->text, prompt);
            if (!h.StepUntil([&] { return h.TakeLook().state != "WaitPongChow"; }, 10)) {
                TapCard(h, static_cast<CardID>(first));  // the computer let it go: the pair is confirmed
                return false;
            }
            const auto& history = m.Record().History();
            EXPECT_TRUE(!history.empty() && history.back().rfind("take ", 0) == 0 &&
                        history.back() != "take " + std::to_string(me))
                << "the question did not end in a computer's claim";
            const auto after = h.TakeLook();
            for (const auto& c : after.cards)
                EXPECT_FALSE(c.selected && HoldsCard(table.HandOf(me), static_cast<CardID>(c.uid)))
                    << CardName(static_cast<CardID>(c.uid)) << " stayed selected";
            const auto* bar = after.Text("informationText");
            EXPECT_TRUE(!bar || bar->text != prompt) << "the pair's prompt stayed on the bar";
            EXPECT_FALSE(man->IsChoosingPair());
            ++checked;
            return true;
        };
        PlayByTouch(h, {}, {"playerNumSwitch[2]", "jokerSwitch[1]"}, answer);
    }
    EXPECT_GT(checked, 0) << "no game reached a pair choice that a computer's pong ended";
}

// A claim question left by the back button's question, with a pair being chosen or the buttons showing: the game
// ends on the title with no button, no prompt and no framed card left, and nothing recorded.
TEST(SevenBridgeFlow, LeavingDuringAClaimLeavesNothingStanding) {
    for (uint32_t seed = 1; seed < 40; ++seed) {
        Harness h({.scene = "SevenBridge", .seed = seed});
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        StartGame(h);
        GamePlayed g;
        bool asked = false;
        for (int step = 0; step < 3000 && !asked; ++step) {
            const auto look = h.TakeLook();
            GameManager& m = Manager(h);
            if (look.state == "WaitPongChow" && look.Control("skipButton")) {
                asked = true;
                if (look.Control("pongButton") || look.Control("chowButton")) {
                    EXPECT_EQ(h.Press(look.Control("pongButton") ? "pongButton" : "chowButton"), "");
                    h.Step(0.05);
                }
                break;
            }
            if (look.state == "DispResult") break;
            if (look.state == "Select" && m.GetTable().Info.TurnUid == m.Seats().MyUid && look.Control("sortButton") &&
                !look.tweening) {
                g.sorts = 1;
                g.refused = 1;
                TakeTurn(h, g);
            }
            h.Step(0.1);
        }
        if (!asked) continue;
        ASSERT_EQ(h.Press("backToTitleButton"), "");
        h.Step(0.3);
        ASSERT_EQ(h.Press("yesButton"), "");
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        const auto look = h.TakeLook();
        for (const char* b : {"pongButton", "chowButton", "skipButton", "sortButton"})
            EXPECT_FALSE(look.Control(b)) << b << " went with the game";
        const auto* bar = look.Text("informationText");
        EXPECT_TRUE(!bar || bar->text.empty()) << bar->text;
        EXPECT_TRUE(look.cards.empty());
        for (const CardData* c : Manager(h).Cards().AllCards)
            EXPECT_FALSE(c->IsSelected) << CardName(static_cast<CardID>(c->Uid));
        auto* save = h.App().Scenes().Top()->Get<SaveData>();
        save->Load();
        EXPECT_EQ(save->Records.RoundPlayNum, 0);
        return;
    }
    FAIL() << "no seed reached a claim the human could answer";
}

// Whole games in both languages at the three sizes, four seats and every rule switch turned from its default; with
// SEVENBRIDGE_SHOTS set, a picture of each moment of play goes there for looking at.
TEST(SevenBridgeFlow, PlaysInBothLanguagesOnThreeScreens) {
    ::Tavirone::Testing::OnEveryScreen("SEVENBRIDGE_SHOTS", [](const ::Tavirone::Testing::Screen& screen) {
        Harness h(screen.Options("SevenBridge", 5));
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        const GamePlayed g = PlayByTouch(
            h, screen.shots,
            {"playerNumSwitch[2]", "goalByDiscardSwitch[1]", "restrictPongChowSwitch[0]", "allowMeldSwitch[0]"});
        EXPECT_TRUE(g.backAtTitle);
        EXPECT_EQ(g.leftSelected, 0);
    });
}

}  // namespace
}  // namespace Tavirone::SevenBridge
