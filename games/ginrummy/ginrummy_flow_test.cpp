// Gin Rummy played on the real app by touch: a whole game from the home tile through the title, the settings, the
// draws, discards and knocks, the showdowns and the results to the saved records, the match's reward and the
// advert; and the ways a game is left, which must leave nothing of it behind.

#include <gtest/gtest.h>

#include <iostream>
#include <set>

#include "games/ginrummy/game_manager.h"
#include "games/ginrummy/terms.h"
#include "tests/harness.h"
#include "tests/play.h"
#include "tests/single_play.h"

namespace Tavirone::GinRummy {
namespace {

using Testing::Harness;
using Testing::HasDialog;

Engine::Scene& Scene(Harness& h) {
    return *h.App().Scenes().Find("GinRummy");
}

const GameManager& Manager(Harness& h) {
    return *Scene(h).Get<GameManager>();
}

const Table& TableOf(Harness& h) {
    return Manager(h).GetTable();
}

void TapCard(Harness& h, const Testing::Look& look, CardID card) {
    for (const auto& c : look.cards)
        if (c.uid == static_cast<int>(card)) {
            h.Tap(c.rect[0] + c.rect[2] / 2, c.rect[1] + c.rect[3] / 2);
            return;
        }
    ADD_FAILURE() << "card " << static_cast<int>(card) << " is not drawn";
}

// The title, then the settings: matches to win by its switch's button, the opponent by its button.
void StartGame(Harness& h, int matchButton = 0, int opponentButton = 0) {
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
    h.Step(0.5);
    for (const std::string& b :
         {std::string("singleButton"), "winConditionSwitch[" + std::to_string(matchButton) + "]",
          "comLevelSwitch[" + std::to_string(opponentButton) + "]", std::string("singleSettingsGameStartButton")}) {
        ASSERT_EQ(h.Press(b), "") << b;
        h.Step(0.4);
    }
}

bool MyDraw(Harness& h, const Testing::Look& look) {
    return look.state == "DrawCard" && TableOf(h).Info.TurnUid == 0 && !look.tweening;
}
bool MySelect(Harness& h, const Testing::Look& look) {
    return look.state == "Select" && TableOf(h).Info.TurnUid == 0 && !look.tweening;
}

// The discard a careful player makes: the card that leaves the least dead wood.
CardID BestThrow(const Hand& hand) {
    int best = 1000;
    CardID card = hand.front();
    for (CardID c : hand) {
        Hand rest = hand;
        TakeCard(rest, c);
        const int dw = CardsUtil::GetDeadWood(rest);
        if (dw < best) {
            best = dw;
            card = c;
        }
    }
    return card;
}

struct GamePlayed : Testing::Played {
    int draws = 0, upcards = 0, passes = 0, discards = 0, knocks = 0, sorts = 0;
    int showdowns = 0, matchEnds = 0;
};

// Plays as a player would: takes the upcard when it makes a meld, else draws from the stock; passes the first
// upcard now and then; throws the card that leaves the least dead wood, knocks whenever the button offers it,
// and sorts now and then. With `shots`, a picture of each kind of moment the first time it comes.
GamePlayed PlayByTouch(Harness& h, const std::string& shots = {}) {
    GamePlayed g;
    Testing::Moments take(h, "GinRummy", shots, {.fit = false});
    for (int step = 0; step < 60000; ++step) {
        const auto look = h.TakeLook();
        if (!Testing::StillPlaying(look, g)) break;
        if (look.state == "Open") take("laying-out");
        if (look.state == "Stick") take("layoff");
        if (look.state == "Judge" && look.Text("roundFinishInfoText")) {
            take("hand-end");
            ++g.showdowns;
        }
        // The result table: its title names the match and the round until the game is over, its message the winner.
        const auto result = [&] {
            const GameInfo& info = TableOf(h).Info;
            const auto& terms = h.App().Texts();
            const auto shown = h.TakeLook();
            const std::string title = shown.Text("titleText") ? shown.Text("titleText")->text : "";
            const std::string message = shown.Text("messageText") ? shown.Text("messageText")->text : "";
            const auto& seats = Manager(h).Seats();
            if (info.IsGameEnd()) {
                EXPECT_EQ(title, terms.Text("00047"));
                EXPECT_EQ(message, info.GameWinnerUid == 0 ? terms.Text("00051")
                                                           : seats.At(info.GameWinnerUid).Name + terms.Text("00052"));
            } else {
                EXPECT_EQ(title, terms.Text("VersusMatch") + std::to_string(info.Match) + "   " +
                                     terms.Text("VersusRound") + std::to_string(info.Round));
                if (info.MatchWinnerUid >= 0)
                    EXPECT_EQ(message,
                              seats.At(info.MatchWinnerUid).Name + terms.Text("00065") +
                                  std::to_string(TableOf(h).Seats[static_cast<size_t>(info.MatchWinnerUid)].WinMatch) +
                                  terms.Text("00066"));
                else
                    EXPECT_EQ(message, "");
            }
            g.matchEnds += info.MatchWinnerUid >= 0;
            return info.IsGameEnd() ? "final" : "result";
        };
        if (Testing::PassBetweenTurns(h, look, g, take, result)) {
            h.Step(0.05);
            continue;
        }
        if (MyDraw(h, look)) {
            const Table& t = TableOf(h);
            take(t.Info.FirstDiscardFlag ? "draw" : "upcard");
            if (look.Control("passButton") && g.draws % 3 == 0) {
                EXPECT_EQ(h.Press("passButton"), "");
                ++g.passes;
            } else if (g.draws % 7 == 3 && look.Control("sortButton")) {
                EXPECT_EQ(h.Press("sortButton"), "");
                ++g.sorts;
                ++g.draws;
            } else {
                const Hand& hand = t.Seats[0].Cards;
                Hand with = hand;
                with.push_back(t.Discard.back());
                TakeCard(with, BestThrow(with));
                const bool upcard =
                    !t.Info.FirstDiscardFlag || CardsUtil::GetDeadWood(with) < CardsUtil::GetDeadWood(hand);
                if (t.Info.FirstDiscardFlag && !upcard) {
                    TapCard(h, look, t.Pool.back());
                } else {
                    TapCard(h, look, t.Discard.back());
                    ++g.upcards;
                }
                ++g.draws;
            }
        } else if (MySelect(h, look)) {
            const Table& t = TableOf(h);
            if (look.Control("knockButton")) {
                take("knock-offered");
                EXPECT_TRUE(t.CanKnock(0));
                const CardID knockCard =
                    t.Seats[0].Cards[static_cast<size_t>(CardsUtil::GetKnockableDiscardIndex(t.Seats[0].Cards))];
                EXPECT_EQ(h.Press("knockButton"), "");
                ++g.knocks;
                // The knock mark stands a moment, then the card that leaves the least dead wood goes by itself.
                h.Step(0.1);
                EXPECT_EQ(h.TakeLook().state, "CutInString");
                EXPECT_TRUE(Scene(h).Get<GameDraw>()->IsPassKnockShown(0));
                EXPECT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Discard"; }, 2));
                EXPECT_FALSE(Scene(h).Get<GameDraw>()->IsPassKnockShown(0));
                EXPECT_EQ(t.Discard.back(), knockCard);
                EXPECT_FALSE(HoldsCard(t.Seats[0].Cards, knockCard));
            } else {
                EXPECT_FALSE(t.CanKnock(0)) << "the knock button stays hidden while the hand may knock";
                TapCard(h, look, BestThrow(t.Seats[0].Cards));
                ++g.discards;
            }
        }
        h.Step(0.05);
    }
    return g;
}

TEST(GinRummyFlow, AWholeGameByTouchEndsInTheRecordAndTheMatchReward) {
    for (const char* lang : Engine::Terms::Languages) {
        SCOPED_TRACE(lang);
        Harness h({.seed = 11, .language = lang});
        ASSERT_EQ(Testing::OpenFromHome(h, "GinRummy"), "");
        h.Step(1);
        const Testing::Earnings earned(h);
        StartGame(h, 0, 0);
        const GamePlayed g = PlayByTouch(h);
        ASSERT_TRUE(g.backAtTitle) << "the game stands in " << h.TakeLook().state << " after " << g.results
                                   << " results";
        EXPECT_TRUE(g.sawAdvert);
        EXPECT_GT(g.draws, 0);
        EXPECT_GT(g.discards, 0);
        EXPECT_GT(g.showdowns, 0);
        for (const char* s : {"button2", "card_kubaru", "card_move", "card_send", "win", "lose"})
            EXPECT_TRUE(g.sounds.count(s)) << s;
        EXPECT_TRUE(g.sounds.count("totalwin") || g.sounds.count("totallose"));

        auto* save = Scene(h).Get<SaveData>();
        save->Load();
        EXPECT_EQ(save->Records.GamePlayNum, 1);
        EXPECT_EQ(save->Records.MatchPlayNum, 1) << "one match to win: the first match won ends the game";
        EXPECT_EQ(save->Records.RoundPlayNum, g.results);
        EXPECT_EQ(save->MatchNum, 1);
        EXPECT_EQ(save->ComUid, 0);
        const int exp = earned.Exp(), coins = earned.Coin();
        if (save->Records.GameWinNum == 1) {
            EXPECT_EQ(exp, 8);
            EXPECT_EQ(coins, 1);
            EXPECT_TRUE(g.sounds.count("cheer"));
        } else {
            EXPECT_EQ(exp, 4);
            EXPECT_EQ(coins, 0);
        }
        // The records show what was saved.
        ASSERT_EQ(Testing::OpenRecords(h), "");
        const auto look = h.TakeLook();
        // Each row's value stands after its name.
        auto valueOf = [&](const std::string& name) {
            for (size_t i = 0; i + 1 < look.texts.size(); ++i)
                if (look.texts[i].text == name) return look.texts[i + 1].text;
            return std::string("(no row)");
        };
        const auto& terms = h.App().Texts();
        EXPECT_EQ(valueOf(terms.Text("VersusRecordGames")), "1");
        EXPECT_EQ(valueOf(terms.Text("VersusRecordMatches")), "1");
        EXPECT_EQ(valueOf(terms.Text("VersusRecordRounds")), std::to_string(g.results));
        EXPECT_EQ(valueOf(terms.Text("VersusRecordRoundWins")), std::to_string(save->Records.RoundWinNum));
        EXPECT_EQ(valueOf(terms.Text(Term::RecordGins)), std::to_string(save->Records.GinNum));
        std::cout << lang << ": " << g.results << " hands, " << g.draws << " draws (" << g.upcards << " upcards), "
                  << g.passes << " passes, " << g.discards << " discards, " << g.knocks << " knocks, " << g.sorts
                  << " sorts by touch\n";
    }
}

// Two matches to win: each match's end pays its reward, the game's end plays its jingle once.
TEST(GinRummyFlow, AGameOfMatchesRewardsEveryMatch) {
    Harness h({.scene = "GinRummy", .seed = 21});
    const Testing::Earnings earned(h);
    StartGame(h, 1, 0);
    const GamePlayed g = PlayByTouch(h);
    ASSERT_TRUE(g.backAtTitle);
    auto* save = Scene(h).Get<SaveData>();
    save->Load();
    const MatchRecords& r = save->Records;
    EXPECT_EQ(r.GamePlayNum, 1);
    EXPECT_EQ(r.MatchPlayNum, g.matchEnds);
    EXPECT_GE(r.MatchPlayNum, 2);
    EXPECT_LE(r.MatchPlayNum, 3);
    EXPECT_EQ(r.GameWinNum == 1, r.MatchWinNum == 2);
    EXPECT_EQ(earned.Exp(), 8 * r.MatchWinNum + 4 * (r.MatchPlayNum - r.MatchWinNum));
    EXPECT_EQ(earned.Coin(), r.MatchWinNum);
}

// The stock is closed to the non-dealer's first draw: a tap on it draws nothing, and the stock is never marked.
TEST(GinRummyFlow, TheStockStaysClosedUntilTheFirstUpcardIsTaken) {
    for (uint32_t seed = 1; seed < 6; ++seed) {
        Harness h({.scene = "GinRummy", .seed = seed});
        StartGame(h);
        ASSERT_TRUE(h.StepUntil(
            [&] {
                const auto look = h.TakeLook();
                return look.state == "DrawCard" && !look.tweening;
            },
            20));
        const Table& t = TableOf(h);
        if (t.Info.TurnUid != 0) continue;  // the computer plays first in this deal
        ASSERT_FALSE(t.Info.FirstDiscardFlag);
        const size_t stock = t.Pool.size();
        TapCard(h, h.TakeLook(), t.Pool.back());
        h.Step(0.5);
        EXPECT_EQ(h.TakeLook().state, "DrawCard");
        EXPECT_EQ(t.Pool.size(), stock);
        EXPECT_EQ(t.Seats[0].Cards.size(), 10u);
        ASSERT_EQ(h.Press("passButton"), "");
        // The pass mark stands a moment; then the dealer must take the upcard.
        h.Step(0.2);
        EXPECT_EQ(h.TakeLook().state, "CutInString");
        ASSERT_TRUE(h.StepUntil([&] { return t.Seats[1].Cards.size() == 11; }, 5));
        EXPECT_TRUE(t.Info.FirstDiscardFlag);
        EXPECT_EQ(t.Pool.size(), stock) << "the dealer took the upcard, not a stock card";
        return;
    }
    FAIL() << "no seed gave the human the first draw";
}

// A game sorted by suit and left: the next game's hand is in rank order and the button says so.
TEST(GinRummyFlow, EveryGameStartsWithTheRankCaption) {
    Harness h({.scene = "GinRummy", .seed = 4});
    StartGame(h);
    const auto& t = Scene(h).Get<GameInfoComponent>()->table;
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().Control("sortButton").has_value(); }, 30));
    const std::string byRank = h.App().Texts().Text("00062"), bySuit = h.App().Texts().Text("00063");
    EXPECT_EQ(h.TakeLook().Control("sortButton")->text, byRank);
    ASSERT_EQ(h.Press("sortButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().Control("sortButton").has_value(); }, 5));
    EXPECT_EQ(h.TakeLook().Control("sortButton")->text, bySuit);
    EXPECT_EQ(t.Seats[0].Sort, SortType::Suit);
    ASSERT_EQ(h.Press("backToTitleButton"), "");
    h.Step(0.3);
    ASSERT_EQ(h.Press("yesButton"), "");
    StartGame(h);
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().Control("sortButton").has_value(); }, 30));
    EXPECT_EQ(h.TakeLook().Control("sortButton")->text, byRank);
    EXPECT_EQ(t.Seats[0].Sort, SortType::Rank);
    Hand sorted = t.Seats[0].Cards;
    SortByRank(sorted);
    EXPECT_EQ(t.Seats[0].Cards, sorted);
}

// A pass or a discard hands the turn on before the human's phase ends: through the computer's whole turn, its
// knock and showdown included, none of the human's buttons stands and the bar holds none of its prompts; each
// comes back with the human's own phase.
TEST(GinRummyFlow, TheHumansButtonsAndPromptsShowOnlyInItsOwnPhase) {
    Harness h({.scene = "GinRummy", .seed = 1801});
    StartGame(h);
    const Table& t = TableOf(h);
    const auto& terms = h.App().Texts();
    const std::set<std::string> prompts = {terms.Text(Term::TakeUpcardOrPass), terms.Text(Term::DrawPrompt),
                                           terms.Text(Term::DiscardPrompt), terms.Text(Term::DiscardOrKnock)};
    const auto handOver = [&] {
        const std::string state = h.TakeLook().state;
        return state == "Judge" || state == "DispResult" || state == "BeforeNextRound";
    };
    bool computerKnocked = false;
    // Frame by frame until the human's next phase opens or the hand ends.
    const auto throughTheComputersTurn = [&](const std::string& after) {
        int frames = 0;
        ASSERT_TRUE(h.StepUntil(
            [&] {
                const auto look = h.TakeLook();
                if (MyDraw(h, look) || MySelect(h, look) || handOver()) return true;
                if (t.Info.TurnUid != 1) return false;
                ++frames;
                computerKnocked |= look.state == "Open";
                for (const char* b : {"passButton", "knockButton", "sortButton"})
                    EXPECT_FALSE(look.Control(b))
                        << b << " stands after the human's " << after << " (" << look.state << ")";
                const auto bar = look.Text("informationText");
                EXPECT_FALSE(bar && prompts.contains(bar->text))
                    << "\"" << bar->text << "\" after the human's " << after << " (" << look.state << ")";
                return false;
            },
            60))
            << after;
        EXPECT_GT(frames, 10) << "the computer played no turn after the human's " << after;
    };

    ASSERT_TRUE(h.StepUntil([&] { return MyDraw(h, h.TakeLook()); }, 20));
    ASSERT_EQ(t.Info.DealerUid, 1) << "the seed no longer gives the human the first upcard";
    EXPECT_EQ(h.TakeLook().Text("informationText")->text, terms.Text(Term::TakeUpcardOrPass));
    ASSERT_EQ(h.Press("passButton"), "");
    throughTheComputersTurn("pass");
    for (int turn = 0; turn < 40 && !handOver(); ++turn) {
        auto look = h.TakeLook();
        ASSERT_TRUE(MyDraw(h, look)) << look.state;
        EXPECT_TRUE(look.Control("sortButton")) << "the human's draw shows its sort button";
        EXPECT_EQ(look.Text("informationText")->text, terms.Text(Term::DrawPrompt));
        TapCard(h, look, t.Pool.back());
        ASSERT_TRUE(h.StepUntil([&] { return MySelect(h, h.TakeLook()); }, 5));
        look = h.TakeLook();
        EXPECT_TRUE(look.Control("sortButton")) << "the human's discard shows its sort button";
        EXPECT_TRUE(prompts.contains(look.Text("informationText")->text));
        TapCard(h, look, BestThrow(t.Seats[0].Cards));
        throughTheComputersTurn("discard");
    }
    EXPECT_TRUE(computerKnocked) << "the seed no longer ends the hand with the computer's knock";
}

// Plays by touch until `until` holds, then answers; false when the game ended first.
bool PlayUntil(Harness& h, const std::function<bool(const Testing::Look&)>& until, double seconds = 600) {
    for (double t = 0; t < seconds; t += 0.05) {
        const auto look = h.TakeLook();
        if (until(look)) return true;
        const Table& table = TableOf(h);
        if (HasDialog(look, "processDialog") && look.Control("nextRoundButton")) {
            h.Press("nextRoundButton");
        } else if (MyDraw(h, look)) {
            TapCard(h, look, table.Info.FirstDiscardFlag ? table.Pool.back() : table.Discard.back());
        } else if (MySelect(h, look)) {
            if (look.Control("knockButton"))
                h.Press("knockButton");
            else
                TapCard(h, look, BestThrow(table.Seats[0].Cards));
        }
        h.Step(0.05);
    }
    return false;
}

// Yes to the back button's question: the title, with no dialog, no card and no button of the game left, and the
// next game dealt afresh from its first match and round.
void ExpectLeftCleanly(Harness& h) {
    ASSERT_EQ(h.Press("yesButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }, 3));
    h.Step(1);
    auto look = h.TakeLook();
    EXPECT_EQ(look.state, "Title") << "the game went on after yes";
    EXPECT_FALSE(HasDialog(look, "processDialog")) << "the result table stands over the title";
    for (const auto& c : look.cards)
        ADD_FAILURE() << "a card is still shown: " << c.id;
    for (const char* b : {"passButton", "knockButton", "sortButton"})
        EXPECT_FALSE(look.Control(b)) << b;
    EXPECT_TRUE(h.SceneErrors().empty());
    StartGame(h);
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "DrawCard"; }, 20));
    const Table& t = TableOf(h);
    EXPECT_EQ(t.Info.Match, 1);
    EXPECT_EQ(t.Info.Round, 1);
    EXPECT_EQ(t.Seats[0].Cards.size() + t.Seats[1].Cards.size(), 20u);
    EXPECT_TRUE(t.HoldsEveryCardOnce());
}

// A card the computer takes from the pile shows while it flies and turns face down once it is in the hand; one it
// draws from the stock never shows.
TEST(GinRummyFlow, TheComputersTakenUpcardShowsOnlyInFlight) {
    Harness h({.scene = "GinRummy", .seed = 9});
    StartGame(h, 0, 0);
    const Table& t = TableOf(h);
    int takes = 0, stockDraws = 0;
    for (int turn = 0; turn < 400 && (takes == 0 || stockDraws == 0); ++turn) {
        const size_t pile = t.Discard.size(), stock = t.Pool.size();
        ASSERT_TRUE(PlayUntil(h, [&](const Testing::Look& look) {
            return look.state == "CardAnim" && t.Info.TurnUid == 1 && t.CurrentPhase() == Phase::Select;
        }));
        const bool fromPile = t.Discard.size() + 1 == pile && t.Pool.size() == stock;
        const CardID drawn = t.Seats[1].Cards.back();
        auto shown = [&] {
            for (const auto& c : h.TakeLook().cards)
                if (c.uid == static_cast<int>(drawn)) return c.faceUp;
            return false;
        };
        h.Frame();
        if (fromPile) {
            EXPECT_TRUE(shown()) << "in flight";
            ++takes;
        } else {
            EXPECT_FALSE(shown()) << "a stock card in flight";
            ++stockDraws;
        }
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state != "CardAnim"; }, 2));
        EXPECT_FALSE(shown()) << "in the hand";
        ASSERT_TRUE(PlayUntil(
            h, [&](const Testing::Look& look) { return look.state != "Select"; }, 5));
    }
    EXPECT_GT(takes, 0);
    EXPECT_GT(stockDraws, 0);
}

// A hand nobody knocks ends at the discard that leaves two cards in the stock: drawn, no points, "lose" played,
// and the next hand is dealt.
TEST(GinRummyFlow, AHandEndsVoidWhenTheStockIsDownToTwo) {
    Harness h({.scene = "GinRummy", .seed = 12});
    StartGame(h, 0, 0);
    ASSERT_TRUE(PlayUntil(h, [&](const Testing::Look& look) { return MySelect(h, look); }));
    Table& t = Scene(h).Get<GameInfoComponent>()->table;
    // The computer is given ten cards that no draw lets it knock with, and the stock is cut to three: the rest
    // goes under the pile's top card.
    const Hand junk = {CardID::S8, CardID::S10, CardID::SQ, CardID::H9, CardID::HJ,
                       CardID::D8, CardID::D10, CardID::DQ, CardID::C9, CardID::CJ};
    Hand& com = t.Seats[1].Cards;
    for (CardID j : junk) {
        if (HoldsCard(com, j)) continue;
        const auto out = std::find_if(com.begin(), com.end(), [&](CardID c) { return !HoldsCard(junk, c); });
        for (Hand* pile : {&t.Pool, &t.Discard, &t.Seats[0].Cards})
            if (auto at = std::find(pile->begin(), pile->end(), j); at != pile->end()) {
                *at = *out;
                break;
            }
        *out = j;
    }
    while (t.Pool.size() > 3) {
        t.Discard.insert(t.Discard.begin(), t.Pool.front());
        t.Pool.erase(t.Pool.begin());
    }
    t.SortHand(0);
    ASSERT_TRUE(t.HoldsEveryCardOnce());
    auto* cm = Scene(h).Get<CardsManager>();
    for (CardData* c : cm->AllCards)
        c->SetIsHeads(HoldsCard(t.Seats[0].Cards, static_cast<CardID>(c->Uid)));
    cm->DiscardTop()->SetIsHeads(true);
    Scene(h).Get<GameDraw>()->SetCardCoord();
    Scene(h).Get<GameDraw>()->FixCardCoord();
    h.Frame();

    std::set<std::string> sounds;
    for (double time = 0; time < 120; time += 0.05) {
        const auto look = h.TakeLook();
        sounds.insert(look.sounds.begin(), look.sounds.end());
        if (look.state == "Judge") break;
        if (MyDraw(h, look))
            TapCard(h, look, t.Pool.back());
        else if (MySelect(h, look))
            TapCard(h, look, BestThrow(t.Seats[0].Cards));
        h.Step(0.05);
    }
    ASSERT_EQ(Manager(h).CurrentState(), States::Judge);
    EXPECT_TRUE(t.remain2draw);
    EXPECT_EQ(t.Pool.size(), 2u);
    h.Step(0.2);
    const auto judged = h.TakeLook();
    sounds.insert(judged.sounds.begin(), judged.sounds.end());
    ASSERT_TRUE(judged.Text("roundFinishInfoText"));
    EXPECT_EQ(judged.Text("roundFinishInfoText")->text, h.App().Texts().Text(Term::Draw));
    EXPECT_TRUE(sounds.count("lose"));
    EXPECT_EQ(t.Info.WinnerUid, -1);
    for (int d = 0; d < SeatCount; ++d)
        EXPECT_FALSE(Scene(h).Get<GameDraw>()->IsDeadWoodShown(d)) << "a void hand is not counted";
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().Control("nextRoundButton").has_value(); }, 7));
    EXPECT_EQ(t.Seats[0].PointProcess, std::vector<int>{0});
    EXPECT_EQ(t.Seats[1].PointProcess, std::vector<int>{0});
    ASSERT_EQ(h.Press("nextRoundButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "DrawCard"; }, 10));
    EXPECT_EQ(t.Info.Round, 2);
    EXPECT_EQ(t.Pool.size(), 31u);
    EXPECT_TRUE(t.HoldsEveryCardOnce());
    EXPECT_EQ(Scene(h).Get<SaveData>()->Records.RoundPlayNum, 1);
}

// Yes while the hand's cards fly after a take from the discard pile: their landing is stopped with the game.
TEST(GinRummyFlow, LeavingWhileATakenUpcardFliesStopsItsLanding) {
    Harness h({.scene = "GinRummy", .seed = 3});
    StartGame(h);
    ASSERT_TRUE(PlayUntil(h, [&](const Testing::Look& look) { return MyDraw(h, look); }));
    const Table& t = TableOf(h);
    TapCard(h, h.TakeLook(), t.Discard.back());
    h.Frame();
    h.Frame();
    ASSERT_EQ(t.Seats[0].Cards.size(), 11u);
    ASSERT_EQ(h.Press("backToTitleButton"), "");
    h.Step(0.15);
    ASSERT_TRUE(h.TakeLook().tweening) << "the cards landed before the question was answered";
    ExpectLeftCleanly(h);
}

// Yes during a pause of the showdown ends the game there.
TEST(GinRummyFlow, LeavingDuringAShowdownPauseEndsTheGame) {
    Harness h({.scene = "GinRummy", .seed = 6});
    StartGame(h);
    ASSERT_TRUE(PlayUntil(h, [&](const Testing::Look& look) { return look.state == "Open"; }));
    ASSERT_EQ(h.Press("backToTitleButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "GeneralWait"; }, 5));
    ExpectLeftCleanly(h);
}

// The question open while the hand's end runs out: the result table opens beneath it, and yes closes it too.
TEST(GinRummyFlow, LeavingOverTheResultTableClosesIt) {
    Harness h({.scene = "GinRummy", .seed = 8});
    StartGame(h);
    ASSERT_TRUE(PlayUntil(h, [&](const Testing::Look& look) { return look.state == "Judge"; }));
    ASSERT_EQ(h.Press("backToTitleButton"), "");
    ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "DispResult"; }, 7));
    EXPECT_TRUE(HasDialog(h.TakeLook(), "processDialog"));
    ExpectLeftCleanly(h);
}

// A stored opponent choice the settings cannot show opens on Easy, and confirming stores and seats Easy.
TEST(GinRummyFlow, AStoredOpponentOutOfRangeOpensAndPlaysAsEasy) {
    for (int stored : {5, 7, -1}) {
        SCOPED_TRACE(stored);
        Harness h({.scene = "GinRummy", .seed = 2});
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "Title"; }));
        auto* save = Scene(h).Get<SaveData>();
        save->ComUid = stored;
        save->MatchNum = 4;
        save->Save();
        h.Step(0.5);
        ASSERT_EQ(h.Press("singleButton"), "");
        h.Step(0.5);
        const auto* settings = Scene(h).Get<SingleSettingsDialog>();
        EXPECT_EQ(settings->comLevelSwitch->SelectedIndex(), 0);
        EXPECT_EQ(settings->winConditionSwitch->SelectedIndex(), 0);
        ASSERT_EQ(h.Press("singleSettingsGameStartButton"), "");
        ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "DrawCard"; }, 20));
        EXPECT_EQ(save->ComUid, 0);
        EXPECT_EQ(save->MatchNum, 1);
        const auto& seats = Manager(h).Seats();
        ASSERT_EQ(seats.Count(), 2);
        EXPECT_EQ(seats.At(1).Name, seats.comInfo[0].label);
        EXPECT_EQ(seats.At(1).ComUid, 0);
    }
}

// Each opponent button seats its profile; "Random" seats every one of them over a few games.
TEST(GinRummyFlow, TheOpponentButtonsSeatTheirProfiles) {
    std::set<int> drawn;
    for (int button = 0; button < 5; ++button)
        for (uint32_t seed = 1; seed <= (button == 4 ? 12u : 1u); ++seed) {
            Harness h({.scene = "GinRummy", .seed = seed});
            StartGame(h, 1, button);
            ASSERT_TRUE(h.StepUntil([&] { return h.TakeLook().state == "DealCard"; }, 10));
            const auto& seats = Manager(h).Seats();
            ASSERT_EQ(seats.Count(), 2);
            EXPECT_TRUE(seats.At(0).IsMan());
            if (button < 4)
                EXPECT_EQ(seats.At(1).ComUid, button);
            else
                drawn.insert(seats.At(1).ComUid);
            EXPECT_EQ(TableOf(h).Info.MatchNum, 2);
        }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3}));
}

// Whole games in both languages at the three sizes; with GINRUMMY_SHOTS set, a picture of each moment of play goes
// there for looking at.
TEST(GinRummyFlow, PlaysInBothLanguagesOnThreeScreens) {
    Testing::OnEveryScreen("GINRUMMY_SHOTS", [](const Testing::Screen& screen) {
        Harness h(screen.Options("GinRummy", 5));
        StartGame(h, 0, 3);
        const GamePlayed g = PlayByTouch(h, screen.shots);
        EXPECT_TRUE(g.backAtTitle);
        EXPECT_TRUE(h.SceneErrors().empty());
    });
}

}  // namespace
}  // namespace Tavirone::GinRummy
