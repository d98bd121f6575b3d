#include "games/pokersolitaire/pokersolitaire.h"

#include <algorithm>
#include <cmath>

#include "core/flow/card_invariant.h"
#include "core/patience/patience_scene.h"
#include "core/sound/sound_manager.h"

namespace Tavirone::PokerSolitaire {

namespace {

constexpr int HistoryLines = 10;
constexpr float BoardHeight = 168, BoardGap = 12;

Line LineOf(const std::array<std::array<Pile, Size>, Size>& f, int x, int y, bool horizontal) {
    Line line{};
    for (int k = 0; k < Size; ++k)
        line[k] = (horizontal ? f[k][y] : f[x][k]).front()->CardID;
    return line;
}

}  // namespace

CardsManager::CardsManager() : PairingCards({.cardScale = CardScale}) {}

void CardsManager::Awake() {
    PairingCards::Awake();
    ListPile(Pool);
    ListPile(Hand);
    for (auto& column : Fields)
        ListPiles(column);
    AddCells(_cells, "cells");
    auto& controls = GetScene().Controls();
    _cutIn = CutIn(controls.Find<Engine::Control>("cutinImage"), CutInSec);
    _cutInText = controls.Find<Engine::TextControl>("cutinText");
    _historyBoard = controls.Find<Engine::Control>("historyBoard");
    for (int k = 0; k < HistoryLines; ++k) {
        _pokerHandText[k] = controls.Find<Engine::TextControl>("pokerHandText[" + std::to_string(k) + "]");
        _pointText[k] = controls.Find<Engine::TextControl>("pointText[" + std::to_string(k) + "]");
    }
    _scoreText = controls.Find<Engine::TextControl>("scoreText");
}

// Every frame, before the flow's: a new touch on an empty cell that no earlier tap holds is held, unless a cut-in
// shows. The flow takes it as soon as it plays again, in this same frame when nothing moves.
void CardsManager::Update() {
    PairingCards::Update();
    if (Hand.empty() || _cutIn.IsShown()) return;
    for (int i = 0; i < Size * Size; ++i)
        if (Fields[i / Size][i % Size].empty() && IsPushOnCell(*_cells[i]) &&
            std::find(_heldCells.begin(), _heldCells.end(), i) == _heldCells.end())
            _heldCells.push_back(i);
}

void CardsManager::BeginGame() {
    PairingCards::BeginGame();
    _heldCells.clear();
    _requestQueue.clear();
    _cutIn.Hide();
    _historyBoard.SetVisible(true);
    _scoreText.SetVisible(true);
}

// The cut-in's fade is stopped without its end on the way back to the title: the picture and the frames go here.
void CardsManager::EndGame() {
    PairingCards::EndGame();
    _heldCells.clear();
    _cutIn.Hide();
    for (Card* c : AllCards)
        c->SetFrameNormal();
    _historyBoard.SetVisible(false);
    _scoreText.SetVisible(false);
}

void CardsManager::DealCards() {
    const std::vector<int> order = BeginDeal(PoolSize);
    Score = 0;
    PokerHandHistory.clear();
    _requestQueue.clear();
    _heldCells.clear();
    IsUpdateHighScore = false;
    for (int uid : order)
        DealOnto(Pool, uid, false);
    FinishDeal();
    UpdatePokerHandHistory();
}

bool CardsManager::JudgeClear() const {
    for (const auto& column : Fields)
        for (const Pile& cell : column)
            if (cell.empty()) return false;
    return true;
}

// One frame of play: a waiting cut-in first, then the next card into the hand, then the cell a tap asked for,
// then the end of the game once every cut-in has played.
DoState CardsManager::Do() {
    if (ManageCutIn()) {
        SoundManager::Instance().Play("pokerhand");
        return DoState::Anim;
    }
    if (HandUpdate() || DetectFieldClicked()) return DoState::Anim;
    if (JudgeFinish()) return DoState::Clear;
    return DoState::Normal;
}

bool CardsManager::HandUpdate() {
    if (!Hand.empty() || JudgeClear() || Pool.empty()) return false;
    Card* card = Pop(Pool);
    card->SetIsHeads(true);
    Hand.push_back(card);
    SetCardCoord();
    Tween(*card, MoveSec);
    SoundManager::Instance().Play("card_move");
    return true;
}

// The first held cell takes the hand card, and the next card comes up at once. Only empty cells are held, and
// only a placement fills one, so the cell is still empty here.
bool CardsManager::DetectFieldClicked() {
    if (_heldCells.empty() || Hand.empty()) return false;
    const int cell = _heldCells.front();
    _heldCells.erase(_heldCells.begin());
    const int x = cell / Size, y = cell % Size;
    Card* card = Pop(Hand);
    Fields[x][y].push_back(card);
    SetCardCoord();
    SetAnimationJudge(*card, x, y, MoveSec, 0);
    SoundManager::Instance().Play("card_move");
    HandUpdate();
    return true;
}

bool CardsManager::JudgeFinish() {
    if (!JudgeClear()) return false;
    IsUpdateHighScore = _gm->RecordScore(Score);
    return true;
}

// The lines through the card are judged once it has arrived.
void CardsManager::SetAnimationJudge(Card& card, int x, int y, float time, float delay) {
    GetApp().Tweens().Move(
        card.Renderer(), {card.ToX, card.ToY, 0},
        {.duration = time, .delay = delay, .ease = Engine::Ease::OutCubic, .onComplete = [this, x, y] {
             JudgePokerHand(x, y);
         }});
}

void CardsManager::JudgePokerHand(int x, int y) {
    auto full = [&](bool horizontal) {
        for (int k = 0; k < Size; ++k)
            if ((horizontal ? Fields[k][y] : Fields[x][k]).empty()) return false;
        return true;
    };
    for (bool horizontal : {true, false}) {
        if (!full(horizontal)) continue;
        const PokerHand hand = PokerHandUtil::Judge(LineOf(Fields, x, y, horizontal));
        if (hand != PokerHand::Nothing) {
            PokerHandHistory.push_back(hand);
            if (horizontal)
                RequestCutIn(-1, y, hand);
            else
                RequestCutIn(x, -1, hand);
        }
        Score += PokerHandUtil::GetPoint(hand);
    }
    UpdatePokerHandHistory();
}

void CardsManager::RequestCutIn(int row, int column, PokerHand hand) {
    _requestQueue.push_back({row, column, hand});
}

void CardsManager::FrameLine(const CutInInfo& info, bool shown) {
    for (int k = 0; k < Size; ++k) {
        const Pile& cell = info.column == -1 ? Fields[info.row][k] : Fields[k][info.column];
        if (cell.empty()) continue;
        if (shown)
            cell.front()->SetFrameSelected();
        else
            cell.front()->SetFrameNormal();
    }
}

// The newest request plays first: of two lines filled at once, the vertical one's.
bool CardsManager::ManageCutIn() {
    if (_requestQueue.empty()) return false;
    const CutInInfo info = _requestQueue.back();
    _requestQueue.pop_back();
    FrameLine(info, true);
    _cutInText.SetText(PokerHandUtil::GetHandString(info.pokerhand));
    _cutIn.Play(Life(), [this] {
        for (Card* c : AllCards)
            c->SetFrameNormal();
    });
    return true;
}

void CardsManager::UpdatePokerHandHistory() {
    for (int k = 0; k < HistoryLines; ++k) {
        const bool made = k < static_cast<int>(PokerHandHistory.size());
        _pokerHandText[k].SetText(made ? PokerHandUtil::GetHandString(PokerHandHistory[k]) : "");
        _pointText[k].SetText(made ? "+" + std::to_string(PokerHandUtil::GetPoint(PokerHandHistory[k])) : "");
    }
    _scoreText.SetText(std::to_string(Score));
}

void CardsManager::SetSortingOrderAll() {
    for (size_t i = 0; i < Pool.size(); ++i)
        SortCard(*Pool[i], "Field", static_cast<int>(2 * i));
    for (Card* c : Hand)
        SortCard(*c, "Field", 0);
    for (const auto& column : Fields)
        for (const Pile& cell : column)
            for (Card* c : cell)
                SortCard(*c, "Field", 0);
}

// The grid at the left under the header, the pool and the hand in the column beside it, the history board under
// the grid; what height is left over goes evenly between them.
DrawPosition CardsManager::Layout() const {
    DrawPosition dp;
    const float cellW = std::round(CardBase::ImageWidth * CardScale * CellScale);
    const float cellH = std::round(CardBase::ImageHeight * CardScale * CellScale);
    dp.IntervalField = {cellW + 6, cellH + 4};
    const float top = TableTop(), floor = TableFloor();
    const float gridH = cellH + dp.IntervalField.y * (Size - 1);
    const float spare = std::max(0.0f, (top - floor) - gridH - BoardHeight - BoardGap);
    const float gap = std::floor(spare / 3);
    dp.Field = {-310 + cellW / 2, top - gap - cellH / 2};
    const float gridRight = dp.Field.x + dp.IntervalField.x * (Size - 1) + cellW / 2;
    const float columnX = std::round((gridRight + 320) / 2);
    dp.Pool = {columnX, dp.Field.y - 6};
    dp.Hand = {columnX, dp.Field.y - dp.IntervalField.y * 1.2f};
    const float gridBottom = dp.Field.y - gridH + cellH / 2;
    dp.Board = {0, std::round(gridBottom - gap - BoardGap - BoardHeight / 2)};
    return dp;
}

Engine::Vec2 CardsManager::CellCentre(int x, int y) const {
    const DrawPosition dp = Layout();
    return {dp.Field.x + dp.IntervalField.x * x, dp.Field.y - dp.IntervalField.y * y};
}

void CardsManager::SetCardCoord() {
    const DrawPosition dp = Layout();
    for (int x = 0; x < Size; ++x)
        for (int y = 0; y < Size; ++y) {
            const Engine::Vec2 c = CellCentre(x, y);
            PlaceCell(*_cells[x * Size + y], c.x, c.y, CellScale);
            LayOutPile(Fields[x][y], c.x, c.y);
        }
    LayOutPile(Pool, dp.Pool.x, dp.Pool.y, -0.1f, 0.1f);
    LayOutPile(Hand, dp.Hand.x, dp.Hand.y);
    _historyBoard.SetPosition(dp.Board);
    _scoreText.SetPosition({dp.Hand.x, dp.Hand.y - dp.IntervalField.y * 1.1f});
    _cutIn.Control().SetPosition({0, CellCentre(2, 2).y});
}

void PokerSolitaireScene::Build() {
    auto parts = Patience::BuildPatienceSceneWith<CardsManager>(
        *this, "pokersolitaire", "PokerSolitaire",
        {.undo = false, .sameDeal = false, .clearOverlay = false, .scoreAttack = true, .clearPause = 0},
        {.bestScores = true, .flush = false});
    CardsManager& cards = parts.cards;
    parts.manager.reward = [&cards] { return Patience::RewardForScore(cards.Score, Rewards); };
    parts.manager.BindStartButton("startGameButton");
    Add<CardInvariant>([&cards] { return cards.EachCardOnce(); });
}

}  // namespace Tavirone::PokerSolitaire
