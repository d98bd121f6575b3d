/*
 * Runs the card table, the flow from rack to rack and the scene set-up of the game. A frame of
 * play turns a tap into a move, which changes the piles first, then works out the cards' places
 * and then starts the tween. What a move means for the score is settled when its card lands: the
 * tween's callback throws the ball, refreshes the sheet and sets the flags for the end of the rack
 * or the game. The next frame of play reads those flags and either has a new rack dealt or records
 * the score.
 */
#include "games/bowling/bowling.h"

#include <algorithm>
#include <cmath>

#include "core/flow/card_invariant.h"
#include "core/patience/patience_scene.h"
#include "core/sound/sound_manager.h"
#include "core/widgets/information_window.h"

namespace Tavirone::Bowling {

namespace {

constexpr int DeckCards = 52;
constexpr float SheetHeight = 104;
// Distances from the head pin: the ball piles lie 262 to either side and 160 up, the hand and the
// pool 165 to either side and 30 down.
constexpr float PileX = 262, PileRise = 160, HandX = 165, HandDrop = 30;
constexpr float NextRackPauseSec = 1.0f;

void Say(int term) {
    if (auto* bar = InformationWindow::Instance()) bar->Set(term);
}
void Unsay() {
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
}

}  // namespace

CardsManager::CardsManager() : PairingCards({.cardScale = 0.6f}) {}

void CardsManager::Awake() {
    PairingCards::Awake();
    ListPile(Pool);
    ListPile(Hand);
    ListPiles(Pin);
    ListPiles(Ball);
    AddCells(_pinCells, "pins", "Card/pin_", true);
    AddCells(_ballCells, "balls", "Card/ball_", true);
    auto& controls = GetScene().Controls();
    _cutinStrike = CutIn(controls.Find<Engine::Control>("cutinStrike"), CutInSec);
    _cutinSpare = CutIn(controls.Find<Engine::Control>("cutinSpare"), CutInSec);
    _scorePanel = controls.Find<Engine::Control>("scorePanel");
    for (size_t i = 0; i < _pinText.size(); ++i)
        _pinText[i] = controls.Find<Engine::TextControl>("pinTextArray[" + std::to_string(i) + "]");
    for (size_t i = 0; i < _scoreText.size(); ++i)
        _scoreText[i] = controls.Find<Engine::TextControl>("scoreTextArray[" + std::to_string(i) + "]");
    for (size_t i = 0; i < _markText.size(); ++i)
        _markText[i] = controls.Find<Engine::TextControl>("strikeSpareImageArray[" + std::to_string(i) + "]");
    // Both callbacks start the picture and raise a flag that the flow reads when it decides how
    // long to wait before the next rack.
    Sheet.onStrike = [this] { StartCutInStrike(); };
    Sheet.onSpare = [this] { StartCutInSpare(); };
}

void CardsManager::BeginGame() {
    PairingCards::BeginGame();
    // The sheet is cleared before the panel is drawn from it, or the last game's score would stay
    // on show. The state of the rack is not reset here but in BeginBowl.
    Sheet.BeginGame();
    UpdateScorePanel();
    _gameFinishFlag = false;
    IsUpdateHighScore = false;
    _cutinStrike.Hide();
    _cutinSpare.Hide();
    _scorePanel.SetVisible(true);
    Unsay();
}

// The cut-ins' fades are stopped without their ends on the way back to the title: the pictures go here.
void CardsManager::EndGame() {
    PairingCards::EndGame();
    _cutinStrike.Hide();
    _cutinSpare.Hide();
    _scorePanel.SetVisible(false);
}

void CardsManager::BeginBowl() {
    // All cards are taken back, as the last rack left them spread over the pool, the hand, the
    // pins and the ball piles.
    for (Card* c : AllCards)
        c->Reset();
    const std::vector<int> order = BeginDeal(DeckCards);
    for (int uid : order)
        DealOnto(Pool, uid, false);
    Card* first = Pop(Pool);
    first->SetIsHeads(true);
    Hand.push_back(first);
    FinishDeal();
    // The rack's flags are cleared this late because the wait before the rack still reads the
    // cut-in flags. The flag for the game's end belongs to the whole game and stays untouched.
    _finishFlag = false;
    _fallenPinNum = 0;
    StrikeCutInFlag = SpareCutInFlag = false;
}

// The count covers the whole rack, over both balls, so whoever scores a second ball has to
// subtract what the first one took.
int CardsManager::GetKnockDownPinNum() const {
    return static_cast<int>(std::count_if(Pin.begin(), Pin.end(), [](const Pile& p) { return !p.empty(); }));
}

// A pin still standing has the value 0.
PinValues CardsManager::PinValuesNow() const {
    PinValues v{};
    for (int k = 0; k < PinCount; ++k)
        v[k] = Pin[k].empty() ? 0 : Pin[k].front()->RealNumber;
    return v;
}

// One frame of play: the game's end, the rack's end, the next card up, then a tap on a pin or a pile.
DoState CardsManager::Do() {
    // The last ball of a game may set both end flags. The game's end is tested first so that no
    // further rack is dealt after it.
    if (_gameFinishFlag) {
        IsUpdateHighScore = _gm->RecordScore(Sheet.FinalScore());
        return DoState::Clear;
    }
    if (_finishFlag) {
        _gm->ChangeState(Patience::States::WaitBeforeNextFrame);
        return DoState::Normal;
    }
    // The hand is refilled before touches are read, so a tap meets a card that is already up; the
    // frame ends here and play resumes when the card has arrived.
    if (HandUpdate()) return Moved(true);
    if (!_mouse->IsPush()) return DoState::Normal;
    for (int k = 0; k < PinCount; ++k)
        if (IsPushOnCell(*_pinCells[k])) return Moved(MoveCardHandToPin(k));
    for (int i = 0; i < 2; ++i) {
        // The cards on a ball pile are laid out downwards and can reach past the cell, so a tap on
        // a card counts as well as one on the cell.
        const bool onCard = std::any_of(Ball[i].begin(), Ball[i].end(), [this](Card* c) { return IsMouseOver(*c); });
        if (onCard || IsPushOnCell(*_ballCells[i])) return Moved(MoveCardHandToBall(i));
    }
    return DoState::Normal;
}

// A move waits for its cards, then a frame, before play reads touches again; a refused one says why.
DoState CardsManager::Moved(bool ok) {
    if (!ok) {
        Say(RefusedTerm);
        return DoState::Normal;
    }
    ReleasePointedAll();
    _gm->GoToCardAnimState(Patience::States::WaitOneFrame);
    return DoState::Normal;
}

// With the pool empty too, the hand stays empty and play goes on; both kinds of move then refuse
// the tap.
bool CardsManager::HandUpdate() {
    if (!Hand.empty() || Pool.empty()) return false;
    Card* card = Pop(Pool);
    card->SetIsHeads(true);
    Hand.push_back(card);
    // The new place has to be worked out before the tween starts, which needs it as its goal.
    SetCardCoord();
    Tween(*card, MoveSec);
    return true;
}

// Takes the card to the place last worked out by SetCardCoord, so that must have run after the
// pile changed. The callback runs on landing, and not at all if the tween is killed first.
void CardsManager::TweenHome(Card& card, std::function<void()> done) {
    GetApp().Tweens().Move(card.Renderer(), {card.ToX, card.ToY, 0},
                           {.duration = MoveSec, .ease = Engine::Ease::OutCubic, .onComplete = std::move(done)});
}

bool CardsManager::MoveCardHandToPin(int index) {
    // The empty hand is tested first, since front() on an empty pile is undefined.
    if (Hand.empty() || !FitsPin(PinValuesNow(), index, Hand.front()->RealNumber)) return false;
    Card* card = Pop(Hand);
    Pin[index].push_back(card);
    SetCardCoord();
    // The pin counts as down from the moment its card joins the pile, but the rack is ended on
    // landing, so that score and sound come with the card.
    TweenHome(*card, [this] {
        if (GetKnockDownPinNum() == PinCount) PinsComplete();
    });
    SoundManager::Instance().Play("card_move");
    Unsay();
    return true;
}

// All ten down: the current ball is thrown at once with what it knocked down, and the rack is over.
void CardsManager::PinsComplete() {
    // With no ball thrown yet this is 10 - 0 = 10, a strike. If the first ball took 6, it is 10 -
    // 6 = 4, a spare.
    const int n = PinCount - _fallenPinNum;
    _gameFinishFlag = Sheet.Bowl(n);
    Sheet.CalculateScore();
    UpdateScorePanel();
    _finishFlag = true;
    // The sound goes by this ball's own pins, so a spare of 4 gets the lighter one.
    SoundManager::Instance().Play(n < 7 ? "bowling_pin" : "bowling_strike");
}

bool CardsManager::MoveCardHandToBall(int ballindex) {
    // The sizes of both piles are passed, so the rule can make one pile depend on how full the
    // other is.
    if (Hand.empty() || !BallTakes(ballindex, static_cast<int>(Ball[0].size()), static_cast<int>(Ball[1].size())))
        return false;
    Card* card = Pop(Hand);
    Ball[ballindex].push_back(card);
    SetCardCoord();
    TweenHome(*card, [this, ballindex] { MoveToBallComplete(ballindex); });
    SoundManager::Instance().Play("card_move");
    Unsay();
    return true;
}

void CardsManager::MoveToBallComplete(int ballindex) {
    // This runs for each card that lands on a pile; all but the one that fills it end here.
    if (static_cast<int>(Ball[ballindex].size()) != BallMax) return;
    auto& sound = SoundManager::Instance();
    if (ballindex == 0) {
        // The first ball: the rack stays for the second, after a pause that the table waits for.
        const int n = GetKnockDownPinNum();
        // Kept for the second ball and for PinsComplete, which both score just the pins added
        // since.
        _fallenPinNum = n;
        _gameFinishFlag = Sheet.Bowl(n);
        Sheet.CalculateScore();
        UpdateScorePanel();
        sound.Play(n == 0 ? "bowling_gutter" : n < 7 ? "bowling_pin" : "bowling_strike");
        // The tween drives nothing: it is there to be counted as playing for a second. Being
        // started inside the card's own completion callback, it counts before that card's tween
        // stops, so the wait for the cards runs straight on into the pause.
        GetApp().Tweens().Value(Life(), 0, 1, [](float) {}, {.duration = BallPauseSec});
        return;
    }
    // With 5 pins down after the first ball and 8 now, the second ball scores 3.
    const int n = GetKnockDownPinNum() - _fallenPinNum;
    _gameFinishFlag = Sheet.Bowl(n);
    Sheet.CalculateScore();
    UpdateScorePanel();
    _finishFlag = true;
    if (n >= 7)
        sound.Play("bowling_strike");
    else if (n > 0)
        sound.Play("bowling_pin");
}

void CardsManager::StartCutInStrike() {
    _cutinStrike.Play(Life());
    // The flag stays up until the next rack is dealt and spares that rack the extra pause.
    StrikeCutInFlag = true;
}

void CardsManager::StartCutInSpare() {
    _cutinSpare.Play(Life());
    SpareCutInFlag = true;
}

// Draws the whole panel afresh from the sheet, so it has to be called after CalculateScore
// whenever a ball has been thrown.
void CardsManager::UpdateScorePanel() {
    const SheetView v = ViewOf(Sheet);
    for (size_t i = 0; i < _pinText.size(); ++i)
        _pinText[i].SetText(v.balls[i]);
    for (size_t i = 0; i < _scoreText.size(); ++i)
        _scoreText[i].SetText(v.totals[i]);
    for (size_t i = 0; i < _markText.size(); ++i) {
        _markText[i].SetText(v.marks[i] == Mark::Strike ? "X" : v.marks[i] == Mark::Spare ? "/" : "");
        _markText[i].SetVisible(v.marks[i] != Mark::None);
    }
}

// The index in the pool or in a ball pile becomes the sorting order, so this has to run again once
// the piles have been dealt anew.
void CardsManager::SetSortingOrderAll() {
    for (size_t i = 0; i < Pool.size(); ++i)
        SortCard(*Pool[i], "Field", static_cast<int>(i));
    for (Card* c : Hand)
        SortCard(*c, "Hand", 0);
    for (const Pile& p : Pin)
        for (Card* c : p)
            SortCard(*c, "Field", 0);
    for (const Pile& pile : Ball)
        for (size_t i = 0; i < pile.size(); ++i)
            SortCard(*pile[i], "Field", static_cast<int>(i));
}

// The sheet under the header; the pins' triangle under it, its head pin nearest the thumb; the piles beside the
// front rows and the hand and the pool beside the head pin. The height left over goes above and below the triangle.
DrawPosition CardsManager::Layout() const {
    DrawPosition dp;
    const float h = CardHeight();
    const float cellH = std::round(CardBase::ImageHeight * CardBase::CardScale() * CellScale);
    const float sy = h + dp.PinInterval.y;
    const float top = TableTop(), floor = TableFloor();
    // The sheet keeps 4 units clear above and below: with the top at 500 its centre is 444, it
    // spans 496 to 392, and the space for the pins begins at 388.
    dp.Sheet = {0, top - 4 - SheetHeight / 2};
    const float sheetBottom = top - 8 - SheetHeight;
    // The height needed from the top of the back row's cells to the foot of the hand: three row
    // steps, half a cell above them, and below the head pin the hand's drop and half a card.
    const float block = 3 * sy + cellH / 2 + HandDrop + h / 2;
    // On a table too short for the block the gap is held at 0, so the triangle stays clear of the
    // sheet and runs over at the bottom instead.
    const float gap = std::max(0.0f, std::floor((sheetBottom - floor - block) / 2));
    // The head pin is the lowest of the rows, so its centre lies half a cell and three row steps
    // below the top of the block.
    dp.Pin = {0, std::round(sheetBottom - gap - cellH / 2 - 3 * sy)};
    dp.Ball = {Engine::Vec2{-PileX, dp.Pin.y + PileRise}, Engine::Vec2{PileX, dp.Pin.y + PileRise}};
    dp.Hand = {-HandX, dp.Pin.y - HandDrop};
    dp.Pool = {HandX, dp.Pin.y - HandDrop};
    return dp;
}

namespace {
// The row of each slot and its place in the row.
constexpr int RowOf[PinCount] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3};
constexpr int PlaceOf[PinCount] = {0, 0, 1, 0, 1, 2, 0, 1, 2, 3};
}  // namespace

float CardsManager::GetPinCoordX(int index) const {
    const DrawPosition dp = Layout();
    const float sx = CardWidth() + dp.PinInterval.x;
    // Row r holds r + 1 slots and starts r half steps left of the middle, which centres it. Slot 4
    // (row 2, place 1) gives -1 + 1 = 0 steps, and slot 8 (row 3, place 2) gives -1.5 + 2 = half a
    // step to the right.
    return dp.Pin.x - RowOf[index] * sx / 2 + PlaceOf[index] * sx;
}

float CardsManager::GetPinCoordY(int index) const {
    const DrawPosition dp = Layout();
    // Heights grow upwards, so the back row is three steps above the head pin.
    return dp.Pin.y + RowOf[index] * (CardHeight() + dp.PinInterval.y);
}

// Has to run after every change to a pile and before the tweens that follow, as they head for the
// places set here. It also sets the cells, the score panel and the cut-ins.
void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    for (int k = 0; k < PinCount; ++k) {
        const float x = GetPinCoordX(k), y = GetPinCoordY(k);
        PlaceCell(*_pinCells[k], x, y, CellScale);
        LayOutPile(Pin[k], x, y);
    }
    for (int i = 0; i < 2; ++i) {
        PlaceCell(*_ballCells[i], dp.Ball[i].x, dp.Ball[i].y, CellScale);
        LayOutPile(Ball[i], dp.Ball[i].x, dp.Ball[i].y, 0, -dp.BallInterval.y);
    }
    LayOutPile(Pool, dp.Pool.x, dp.Pool.y, -0.1f, 0.1f);
    LayOutPile(Hand, dp.Hand.x, dp.Hand.y);
    _scorePanel.SetPosition(dp.Sheet);
    // Slot 4 is the middle of the row of three, so its height puts the cut-ins over the centre of
    // the triangle.
    const Engine::Vec2 middle{0, GetPinCoordY(4)};
    _cutinStrike.Control().SetPosition(middle);
    _cutinSpare.Control().SetPosition(middle);
}

void GameManager::Awake() {
    PatienceManager::Awake();
    _cm = GetScene().Get<CardsManager>();
    // The ordinary deal does nothing in this game, so the flow goes on from it to the state that
    // deals a rack. Each later rack enters by the same state.
    afterDeal = Patience::States::BeforeBowl;
    bindGameStates = [this](PatienceManager&) { BindBowlingStates(); };
}

void GameManager::BindBowlingStates() {
    using Patience::States;
    BindState(States::BeforeBowl)
        .Enter(std::function<void()>([this] {
            _cm->BeginBowl();
            // The sorting order follows the cards' places in the piles, so it is set after the
            // deal.
            _cm->SetSortingOrderAll();
        }))
        .Update(std::function<void()>([this] { GoToCardAnimState(States::Game); }));
    // Neither wait may outlast a request from outside (back to the title): each is left at once, doing nothing more.
    BindState(States::WaitOneFrame)
        .Update(std::function<void()>([this] { ChangeState(States::Game); }))
        .Interruptible();
    // After a strike or a spare the cut-in has made the pause already.
    BindState(States::WaitBeforeNextFrame)
        .Enter(std::function<void()>([this] { _waitStart = GetApp().Time(); }))
        .Update(std::function<void()>([this] {
            // The flags still describe the rack just ended, because BeginBowl clears them on
            // entering the next state. Without a cut-in the wait lasts a full second from entry;
            // with one it ends on the first update.
            const bool cutIn = _cm->StrikeCutInFlag || _cm->SpareCutInFlag;
            if (cutIn || GetApp().Time() - _waitStart >= NextRackPauseSec) ChangeState(States::BeforeBowl);
        }))
        .Interruptible();
}

void BowlingScene::Build() {
    auto parts = Patience::BuildPatienceSceneWith<CardsManager, GameManager>(*this, "bowling", "Bowling",
                                                                             {.undo = false,
                                                                              .sameDeal = false,
                                                                              .clearOverlay = false,
                                                                              .scoreAttack = true,
                                                                              .clearPause = 1,
                                                                              .headerOverAdvert = true},
                                                                             {.bestScores = true, .flush = false});
    // Both lambdas below hold this reference, so the cards manager must live as long as they may
    // be called.
    CardsManager& cards = parts.cards;
    // The score is read when the reward is asked for, not now. A final score of 130 reaches the
    // step at 120, worth 5 experience and 2 coins.
    parts.manager.reward = [&cards] { return Patience::RewardForScore(cards.Sheet.FinalScore(), Rewards); };
    parts.manager.BindStartButton("startGameButton");
    // Holds because a move pops the card from one pile before pushing it onto another; a new kind
    // of move must keep to that.
    Add<CardInvariant>([&cards] { return cards.EachCardOnce(); });
}

}  // namespace Tavirone::Bowling
