// The scene's own rules on the stepped clock, with tables laid by hand: the count-down in a late frame, a lost touch,
// a card flying back when the game or the round ends, a stalemate whose new leads take each seat's last card, and
// the drawn round and game that follow.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/saves/save_data_global.h"
#include "games/speed/speed_world.h"
#include "tests/card_text.h"

namespace Tavirone::Speed {
namespace {

using Tavirone::Testing::CardsOf;
using Testing::At;
using Testing::World;
using P = Engine::TouchPhase;

// The table laid by hand in the middle of the race: each seat's layout from slot 0 (the rest empty) and stock, the
// piles' tops, every other card under the top of pile 0.
void Lay(World& w, const std::string& humanField, const std::string& comField, const std::string& comStock, CardID top0,
         CardID top1) {
    Table& t = w.gm->EditTable();
    std::vector<bool> placed(CardsInDeck, false);
    auto fill = [&](Seat& seat, const std::string& field, const std::string& stock) {
        seat.Field = {};
        std::istringstream words(field);
        std::string word;
        for (size_t s = 0; s < SlotCount && words >> word; ++s) {
            if (word == "-") continue;
            seat.Field[s] = CardsOf(word).at(0);
            placed[static_cast<size_t>(*seat.Field[s])] = true;
        }
        seat.Cards = CardsOf(stock);
        for (CardID c : seat.Cards)
            placed[static_cast<size_t>(c)] = true;
    };
    fill(t.Seats[0], humanField, "");
    fill(t.Seats[1], comField, comStock);
    placed[static_cast<size_t>(top0)] = placed[static_cast<size_t>(top1)] = true;
    t.Lead = {};
    for (int id = 0; id < CardsInDeck; ++id)
        if (!placed[static_cast<size_t>(id)]) t.Lead[0].push_back(static_cast<CardID>(id));
    t.Lead[0].push_back(top0);
    t.Lead[1].push_back(top1);
    w.gm->RedrawTable();
}

int Count(const std::vector<std::string>& played, const std::string& name) {
    return static_cast<int>(std::count(played.begin(), played.end(), name));
}

// A five-round game set up: the plates with no round won and its unit, the caption "Round 1/5", each stock of 26
// rising a tenth a card so that its top lies 2.5 left of and 2.5 above the stock's place.
TEST(SpeedScene, TheDealPutsEachStockInPlaceUnderItsPlateAndCaption) {
    World w(6);
    w.gm->OnClickSingleButton();
    w.Frame();
    auto& settings = w.Get<SingleSettingsDialog>();
    ShowListValue(*settings.roundNumSwitch, RoundList, 5);
    w.gm->OnClickSingleSettingsGameStart();
    ASSERT_TRUE(w.StepUntil([&] { return w.gm->CurrentState() == States::GeneralWait; }, 1));
    auto& controls = w.Scene().Controls();
    EXPECT_EQ(controls.Find<Engine::TextControl>("roundText").StringProperty("text"), "Round 1/5");
    // The stand-in controls keep one text of a name for both plates: what the plates were last given.
    EXPECT_EQ(controls.Find<Engine::TextControl>("roundPointText").StringProperty("text"),
              "0" + w.app->Texts().Text("00059"));
    const DrawPosition& dp = w.Get<GameDraw>().Positions();
    for (int seat = 0; seat < SeatCount; ++seat) {
        const CardList stock = w.Get<CardsManager>().StockOf(seat);
        ASSERT_EQ(stock.size(), 26u);
        const Engine::Vec2 at = dp.Hand[static_cast<size_t>(seat)];
        EXPECT_NEAR(stock.back()->X(), at.x - 2.5f, 1e-3) << seat;
        EXPECT_NEAR(stock.back()->Y(), at.y + 2.5f, 1e-3) << seat;
        EXPECT_FALSE(stock.back()->IsHeads());
        for (const CardData* c : stock)
            EXPECT_EQ(SeatOfCard(static_cast<CardID>(c->Uid)), seat);
    }
}

TEST(SpeedScene, ALateFrameTakesEveryStepOfTheCountDownAtOnce) {
    World w(1);
    w.gm->OnClickSingleButton();
    w.Frame();
    w.gm->OnClickSingleSettingsGameStart();
    ASSERT_TRUE(w.StepUntil([&] { return w.gm->CurrentState() == States::Count; }, 8));
    w.platform.sound.played.clear();
    w.app->Frame(3.5);
    EXPECT_EQ(Count(w.platform.sound.played, "speed_count"), 2);
    EXPECT_EQ(Count(w.platform.sound.played, "speed_go"), 1);
    const auto image = w.Scene().Controls().Find<Engine::ImageControl>("countDownImage");
    EXPECT_EQ(image.StringProperty("image"), "Speed/count_go");
    EXPECT_TRUE(image.IsVisible());
    EXPECT_EQ(w.gm->CurrentState(), States::Count) << "the fourth second is not over";
    w.app->Frame(0.6);
    EXPECT_EQ(w.gm->CurrentState(), States::Battle);
    EXPECT_FALSE(image.IsVisible());
}

// A drag whose touch is taken away, or lifted over a control, is a drop on nothing: the card goes home, the seat
// is free again, and the next touch does not carry it off.
TEST(SpeedScene, ALostTouchPutsTheDraggedCardBack) {
    struct Case {
        const char* name;
        P phase;
        bool overControl;
    } cases[] = {{"cancelled", P::Canceled, false}, {"lifted over a control", P::Ended, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w(2);
        ASSERT_TRUE(w.StartGame(0, 1));
        // Nothing fits for the computer, so only the human moves.
        Lay(w, "H6 H9 HJ D3", "S3 C3 SJ CJ", "S4 S5 S6", CardID::S5, CardID::CK);
        w.Step(0.6);
        const ManPlayer& man = static_cast<const ManPlayer&>(w.gm->Seats().At(0));
        CardData* card = w.Get<CardsManager>().FieldOf(0)[1];
        const Engine::Vec2 home = At(*card);
        w.Touch(P::Began, home);
        w.Frame();
        w.Touch(P::Moved, {home.x + 30, home.y + 80});
        w.Frame();
        ASSERT_TRUE(man.IsDrag);
        ASSERT_EQ(man.DragCard, card);
        w.app->Touches().Queue(
            {c.phase, w.app->Touches().Fit().WorldToScreen({home.x + 30, home.y + 120}), c.overControl});
        w.Frame();
        EXPECT_FALSE(man.IsDrag);
        EXPECT_EQ(man.DragCard, nullptr);
        w.Step(0.6);
        EXPECT_FLOAT_EQ(card->X(), home.x);
        EXPECT_FLOAT_EQ(card->Y(), home.y);
        // A new touch elsewhere on the table moves nothing.
        w.Touch(P::Began, {0, 150});
        w.Frame();
        w.Touch(P::Moved, {40, 200});
        w.Frame();
        EXPECT_FALSE(man.IsDrag);
        EXPECT_FLOAT_EQ(card->X(), home.x);
        w.Touch(P::Ended, {40, 200});
        w.Frame();
        EXPECT_EQ(w.table().Seats[0].Field[1], CardID::H9) << "the card stays in its slot";
    }
}

// The human's last card takes the pile the computer's card is flying to: the card turns back, a flight of 0.81 s,
// while the round's end waits 0.5 s. With the banner pressed at once (over a control too) and the result's button
// at once, the game ends while the card is still on its way back: it stops where it is, and nothing of it reaches
// the seats, which are gone. In a longer game the next deal stops it the same way.
void FlyBackAtTheEnd(World& w) {
    // Pile 0 on the 5 of spades: the computer's 4 of clubs fits and flies; the human's 6 of hearts, its last card,
    // fits too and gets there first.
    Lay(w, "H6", "C4 S9 S10 SJ", "C5 C6 C7 C8 C9 C10 CJ CQ CK CA C2 C3 S2 S3 S4 S6 S7 S8 SQ SK SA", CardID::S5,
        CardID::D2);
    const ComPlayer& com = w.gm->Seats().Com();
    ASSERT_TRUE(w.StepUntil([&] { return com.IsDrag; }, 1));
    CardData* flying = com.DragCard;
    ASSERT_EQ(flying->Uid, static_cast<int>(CardID::C4));
    w.Drag(At(*w.Get<CardsManager>().FieldOf(0)[0]), w.Get<GameDraw>().LeadPosition(0));
    ASSERT_EQ(w.table().Lead[0].back(), CardID::H6);
    ASSERT_TRUE(com.IsDragReverse) << "the card turned back";
    ASSERT_TRUE(w.StepUntil([&] { return w.gm->CurrentState() == States::EndRound; }, 1));
    w.platform.sound.played.clear();
    w.app->Touches().Queue({P::Began, {320, 300}, true});
    w.Frame();
    w.app->Touches().Queue({P::Ended, {320, 300}, true});
    ASSERT_TRUE(w.StepUntil([&] { return w.Get<ProcessDialog>().IsOpen(); }, 0.2)) << "the banner waits for 3 s";
    EXPECT_EQ(w.Get<GameInfo>().table.Seats[0].PointProcess.back(), 1);
    ASSERT_TRUE(w.app->Tweens().IsTweening(*flying->Renderer())) << "the card is still on its way back";
    w.Get<ProcessDialog>().OnClickNextRoundButton();
}

TEST(SpeedScene, ACardFlyingBackWhenTheGameEndsStopsUntold) {
    World w(3);
    ASSERT_TRUE(w.StartGame(2, 1));
    FlyBackAtTheEnd(w);
    w.Frame();
    EXPECT_EQ(w.gm->CurrentState(), States::ShowAd);
    EXPECT_TRUE(w.gm->Seats().Players.empty());
    EXPECT_FALSE(IsExistAnimation(*w.app));
    CardData* c4 = w.Get<CardsManager>().AllCards[static_cast<size_t>(CardID::C4)];
    const Engine::Vec2 stopped = At(*c4);
    w.Step(2);
    EXPECT_FLOAT_EQ(c4->X(), stopped.x);
    EXPECT_FLOAT_EQ(c4->Y(), stopped.y);
}

TEST(SpeedScene, ACardFlyingBackWhenARoundEndsStaysInItsStockAfterTheDeal) {
    World w(3);
    ASSERT_TRUE(w.StartGame(2, 3));
    FlyBackAtTheEnd(w);
    ASSERT_TRUE(
        w.StepUntil([&] { return w.gm->CurrentState() == States::GeneralWait && w.Get<GameInfo>().Round == 2; }, 1));
    CardData* c4 = w.Get<CardsManager>().AllCards[static_cast<size_t>(CardID::C4)];
    const Place place = w.table().Find(CardID::C4);
    ASSERT_EQ(place.kind, Place::Stock);
    for (int f = 0; f < 20; ++f) {
        EXPECT_FALSE(w.app->Tweens().IsTweening(*c4->Renderer()));
        EXPECT_FLOAT_EQ(c4->X(), c4->ToX) << "frame " << f;
        EXPECT_FLOAT_EQ(c4->Y(), c4->ToY) << "frame " << f;
        w.Frame();
    }
}

// Each seat's last card fits nothing: after the deadlock's two seconds and the count-down, each seat's new lead is
// that card, both are out in the same frame, and the round, a one-round game, is drawn: no point, entries of -1,
// played but not won, the drawn game's message and the loser's reward.
TEST(SpeedScene, NewLeadsThatEmptyBothSeatsDrawTheRoundAndTheGame) {
    World w(4);
    auto& save = w.Get<SaveData>();
    const int played = save.RoundPlayNum[1];
    const int exp0 = SaveDataGlobal::Instance().Experience, coin0 = SaveDataGlobal::Instance().Coin;
    ASSERT_TRUE(w.StartGame(1, 1));
    Lay(w, "- - H6", "C9", "", CardID::SK, CardID::D2);
    const double laid = w.app->Time();
    ASSERT_TRUE(w.StepUntil([&] { return w.gm->IsStalemate(); }, 0.2));
    ASSERT_TRUE(w.StepUntil([&] { return w.gm->CurrentState() == States::Lead; }, 7));
    EXPECT_GE(w.app->Time() - laid, 6.0);
    EXPECT_EQ(w.table().Lead[0].back(), CardID::H6) << "the seat's first occupied slot";
    EXPECT_EQ(w.table().Lead[1].back(), CardID::C9);
    w.platform.sound.played.clear();
    ASSERT_TRUE(w.StepUntil([&] { return w.gm->CurrentState() == States::EndRound; }, 2));
    EXPECT_EQ(w.gm->WinnerUid(), -1);
    EXPECT_EQ(Count(w.platform.sound.played, "draw"), 1);
    const auto banner = w.Scene().Controls().Find<Engine::TextControl>("roundFinishInfoText");
    EXPECT_EQ(banner.StringProperty("text"), "DRAW");
    ASSERT_TRUE(w.StepUntil([&] { return w.Get<ProcessDialog>().IsOpen(); }, 3.2));
    const Table& t = w.table();
    EXPECT_EQ(t.Seats[0].PointProcess, std::vector<int>{-1});
    EXPECT_EQ(t.Seats[1].PointProcess, std::vector<int>{-1});
    EXPECT_EQ(t.Seats[0].RoundPoint + t.Seats[1].RoundPoint, 0);
    EXPECT_EQ(w.Get<GameInfo>().GameWinnerUid, -1);
    EXPECT_EQ(save.RoundPlayNum[1], played + 1);
    EXPECT_EQ(save.RoundWinNum[1], 0);
    EXPECT_EQ(save.GameWinNum[1], 0);
    EXPECT_EQ(SaveDataGlobal::Instance().Experience - exp0, 1);
    EXPECT_EQ(SaveDataGlobal::Instance().Coin - coin0, 0);
    EXPECT_EQ(Count(w.platform.sound.played, "totallose"), 1);
    const auto message = w.Scene().Controls().Find<Engine::TextControl>("messageText");
    EXPECT_EQ(message.StringProperty("text"), w.app->Texts().Text("00053"));
}

}  // namespace
}  // namespace Tavirone::Speed
