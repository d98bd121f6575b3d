/*
 * Works out where every card and table mark belongs, from the layout in data.json and the current
 * table. ReadLayout fills _layout, SetDrawPosition spreads it over the screen into _dp, and the
 * other methods place things by _dp. SetCardCoord writes only targets into the cards; the caller
 * then animates them or has FixCardCoord put them in place. It therefore has to run after each
 * change of the table and before the movement starts.
 */
#include "games/sevenbridge/game_draw.h"

#include "core/cards/card_base.h"
#include "core/versus/sort_button.h"
#include "engine/app.h"
#include "games/sevenbridge/cards_manager.h"
#include "games/sevenbridge/game_info.h"
#include "games/sevenbridge/players_manager.h"
#include "games/sevenbridge/terms.h"

namespace Tavirone::SevenBridge {

namespace {

// LayoutPoint is called on the pool, discard and meld corner only after this test has passed.
bool IsPoint(const Engine::Json& j) {
    return j.IsArray() && j.Size() == 2;
}

}  // namespace

void GameDraw::Awake() {
    VersusDraw::Awake();
    _cm = GetScene().Get<CardsManager>();
    _pm = GetScene().Get<PlayersManager>();
    _gi = GetScene().Get<GameInfoComponent>();
    auto& controls = GetScene().Controls();
    for (int d = 0; d < MaxPlayerNum; ++d) {
        // The suffix is the screen seat, so "pointDisplay[0]" belongs to the human at the bottom.
        const std::string i = "[" + std::to_string(d) + "]";
        _claim[static_cast<size_t>(d)] = controls.Find<Engine::TextControl>("pongChowDisplay" + i);
        _point[static_cast<size_t>(d)] = controls.Find<Engine::TextControl>("pointDisplay" + i);
    }
    _meldArea = controls.Find<Engine::Control>("meldArea");
    _discardCell = controls.Find<Engine::Control>("discardCell");
    _matchText = controls.Find<Engine::TextControl>("matchText", _gameInfoWindow.Id());
    _winConditionText = controls.Find<Engine::TextControl>("winConditionText", _gameInfoWindow.Id());
    // Both cells take their bounds as functions reading _dp, so they follow a respread without
    // being added again, and _shown switches them off between games.
    GetScene().AddCell({"DiscardCol", [this] { return DiscardBounds(); }, [this] { return _shown; }});
    GetScene().AddCell({"meldArea", [this] { return MeldAreaBounds(); }, [this] { return _shown; }});
    // Starts with the table hidden; it touches the controls found above, so it comes last.
    EndGame();
}

bool GameDraw::ReadLayout(const Engine::Json& layout) {
    const auto& area = layout["MeldArea"];
    const bool read = ReadLayoutSeats(layout["CardBase"], _layout.CardBase, LayoutPoint) &&
                      ReadLayoutSeats(layout["PlayerWindow"], _layout.PlayerWindow, LayoutPoint) &&
                      ReadLayoutSeats(layout["IntervalCard"], _layout.IntervalCard,
                                      [](const Engine::Json& j) { return j.AsFloat(); }) &&
                      IsPoint(layout["Pool"]) && IsPoint(layout["Discard"]) && IsPoint(area["corner"]) &&
                      area["width"].IsNumber() && area["height"].IsNumber();
    // The pool, the discard pile and the meld area are stored only when the whole layout has been
    // read, so a bad entry does not leave them half changed.
    if (read) {
        _layout.Pool = LayoutPoint(layout["Pool"]);
        _layout.Discard = LayoutPoint(layout["Discard"]);
        _layout.MeldCorner = LayoutPoint(area["corner"]);
        _layout.MeldWidth = area["width"].AsFloat();
        _layout.MeldHeight = area["height"].AsFloat();
    }
    SetDrawPosition();
    return read;
}

// The human's seat goes down with the bottom edge and the others up with the top; the pool, the discard pile and
// the meld area keep their places in the middle.
void GameDraw::SetDrawPosition() {
    // Each spread starts from the layout as read, not from the last result, so repeated screen
    // changes do not add up. The copy also brings over the card intervals and the meld area's
    // size, which are not spread.
    _dp = _layout;
    for (size_t d = 0; d < MaxPlayerNum; ++d) {
        const float anchor = _layout.PlayerWindow[d].y;
        _dp.CardBase[d] = _spread.WithPlate(_layout.CardBase[d], anchor);
        _dp.PlayerWindow[d] = _spread.Point(_layout.PlayerWindow[d]);
    }
    _dp.Pool = _spread.Point(_layout.Pool);
    _dp.Discard = _spread.Point(_layout.Discard);
    _dp.MeldCorner = _spread.Point(_layout.MeldCorner);
}

Engine::Bounds GameDraw::DiscardBounds() const {
    // A little larger than a card, so that a finger on its edge still counts.
    const float w = CardBase::ActualWidth() * 1.2f, h = CardBase::ActualHeight() * 1.2f;
    // Bounds are a centre and half sizes: 1.2 card widths reach a tenth of a width past the card
    // on either side.
    return {_dp.Discard, {w / 2, h / 2}};
}

// The corner is the top left and y grows upwards, so the centre lies right of it and below: a
// corner at (-300, 100) with a size of 600 by 200 has its centre at (0, 0).
Engine::Bounds GameDraw::MeldAreaBounds() const {
    const Engine::Vec2 half{_dp.MeldWidth / 2, _dp.MeldHeight / 2};
    return {{_dp.MeldCorner.x + half.x, _dp.MeldCorner.y - half.y}, half};
}

Engine::Vec2 GameDraw::MarkPlace(int d) const {
    const auto i = static_cast<size_t>(d);
    if (d == 0) return {0, _dp.CardBase[0].y};
    const float w = CardBase::ActualWidth() * OtherHandScale;
    // CardBase is the centre of the first card, and the hand is taken at its dealt size, so the
    // mark stays put as cards leave. The width cancels out: seven cards at an interval of 20 put
    // the mark 20 * 6 / 2 = 60 to the right.
    return {_dp.CardBase[i].x + (_dp.IntervalCard[i] * (DealCardNum - 1) + w) / 2 - w / 2, _dp.CardBase[i].y};
}

void GameDraw::PlaceMarks() const {
    for (int d = 0; d < MaxPlayerNum; ++d) {
        _claim[static_cast<size_t>(d)].SetPosition(MarkPlace(d));
        _point[static_cast<size_t>(d)].SetPosition(MarkPlace(d));
    }
    const Engine::Bounds area = MeldAreaBounds();
    _meldArea.SetPosition(area.center);
    _discardCell.SetPosition(_dp.Discard);
}

// Reads the seat count and the matches needed from the table, so the table's own BeginGame has to
// come first.
void GameDraw::BeginGame() {
    const int n = _gi->table.PlayerNum();
    SpreadAndShowPlates(n, [this](int d) { return _dp.PlayerWindow[static_cast<size_t>(d)]; });
    for (int d = 0; d < n; ++d)
        SetWinNumText(d, 0);
    ShowMatch();
    PlaceMarks();
    _meldArea.SetVisible(true);
    _discardCell.SetVisible(true);
    _shown = true;
}

void GameDraw::ShowMatch() const {
    const Table& table = _gi->table;
    const auto& t = GetApp().Texts();
    _matchText.SetText(t.Text(Term::Match) + std::to_string(table.Score.Match + 1));
    _winConditionText.SetText("(" + std::to_string(table.Score.MatchNum) + t.Text(Term::ToWin) + ")");
}

void GameDraw::Respread() {
    // The new places have to be known before the plates, marks and cards are set by them.
    SetDrawPosition();
    for (int d = 0; d < _playerNum; ++d)
        _playerWindow[d].SetPosition(_dp.PlayerWindow[d]);
    PlaceMarks();
    SetCardCoord();
    FixCardCoord();
}

void GameDraw::BeginRound() {
    const Table& table = _gi->table;
    const auto& t = GetApp().Texts();
    ClearTurnHighlights();
    ShowMatch();
    _roundText.SetText(RoundLabel(t, table.Info.Round));
    HidePongChow();
    HidePoint();
    HideRoundFinishInfo();
}

void GameDraw::EndGame() {
    HideTable();
    HidePongChow();
    HidePoint();
    _meldArea.SetVisible(false);
    _discardCell.SetVisible(false);
    _shown = false;
}

void GameDraw::SetWinNumText(int d, int winNum) const {
    _playerWindow[d].SetWinNum(std::to_string(winNum) + GetApp().Texts().Text(Term::Wins) + "/" +
                               std::to_string(_gi->table.Score.MatchNum));
}

Engine::Vec2 GameDraw::HandSlot(int d, int index) const {
    const auto i = static_cast<size_t>(d);
    // An index equal to the hand's size is the free slot behind its last card: with five cards in
    // the human's hand it lies 5 * 90 = 450 right of the first.
    const float step = d == 0 ? OwnStep : _dp.IntervalCard[i];
    return {_dp.CardBase[i].x + step * static_cast<float>(index), _dp.CardBase[i].y};
}

void GameDraw::SetCardCoord() {
    const float s = CardBase::CardScale();
    const Table& table = _gi->table;
    for (const auto& p : _pm->Players) {
        if (p->Uid >= table.PlayerNum()) continue;
        const auto d = static_cast<size_t>(p->DispIndex);
        const CardList hand = _cm->HandOf(p->Uid);
        // The human's eighth card closes the hand up: eight cards at 78 span 546 from first to
        // last, hardly more than the 540 of seven cards at 90.
        const float step = d != 0 ? _dp.IntervalCard[d] : hand.size() > DealCardNum ? OwnStepLong : OwnStep;
        for (size_t j = 0; j < hand.size(); ++j) {
            CardData* c = hand[j];
            c->ToX = _dp.CardBase[d].x + step * static_cast<float>(j);
            c->ToY = _dp.CardBase[d].y + (c->IsNowDraw ? NowDrawLift : 0);
            c->ToScaleX = c->ToScaleY = d == 0 ? s : s * OtherHandScale;
        }
    }
    // A pile's cards all share one place and scale; which lies on top is left to the sorting
    // order.
    auto pile = [s](const CardList& cards, Engine::Vec2 at) {
        for (CardData* c : cards) {
            c->ToX = at.x;
            c->ToY = at.y;
            c->ToScaleX = c->ToScaleY = s;
        }
    };
    pile(_cm->PoolCards(), _dp.Pool);
    pile(_cm->DiscardCards(), _dp.Discard);
    // Fills the corners and steps that the loop below reads, so it has to run first.
    CalculateMeldSpace();
    const float w = CardBase::ActualWidth(), h = CardBase::ActualHeight();
    for (int m = 0; m < table.MeldNum(); ++m) {
        const CardList meld = _cm->MeldCards(m);
        const auto i = static_cast<size_t>(m);
        for (size_t k = 0; k < meld.size(); ++k) {
            // A meld's place is its top left corner and a card's its centre, hence half a card to
            // the right and down.
            meld[k]->ToX = _meldSpace[i].x + _intervalMeldCard[i] * static_cast<float>(k) + w * 0.5f;
            meld[k]->ToY = _meldSpace[i].y - h * 0.5f;
            meld[k]->ToScaleX = meld[k]->ToScaleY = s;
        }
    }
}

// Even melds on the top row, odd ones on the bottom; a row too wide for the area closes up, gap and step together,
// until it fits, and all its melds share the step.
void GameDraw::CalculateMeldSpace() {
    const Table& table = _gi->table;
    const float w = CardBase::ActualWidth();
    const Engine::Vec2 start{_dp.MeldCorner.x + MeldInset, _dp.MeldCorner.y - MeldInset};
    for (int row = 0; row < 2; ++row) {
        float gap = MeldGapStart, step = MeldStepStart;
        const float y = start.y - MeldRowGap * static_cast<float>(row);
        // Every pass lays the whole row out again from the left with the current gap and step. An
        // empty row has no width and leaves at once.
        for (;;) {
            float x = start.x;
            bool first = true;
            for (int m = row; m < table.MeldNum(); m += 2) {
                if (!first) x += gap;
                first = false;
                const auto i = static_cast<size_t>(m);
                _meldSpace[i] = {x, y};
                // A meld of three at step 20 takes 40 and one card's width. A meld must not be
                // empty here, because size() - 1 is unsigned and would wrap around.
                x += step * static_cast<float>(table.Meld[i].size() - 1) + w;
            }
            // A step of 1 ends the loop even if the row is still too wide. That is reached after
            // 19 passes, with the gap down to 20 - 38 = -18, so neighbouring melds may then
            // overlap.
            if (x - start.x < _dp.MeldWidth - MeldInset || step <= 1) break;
            gap -= 2;
            step -= 1;
        }
        for (int m = row; m < table.MeldNum(); m += 2)
            _intervalMeldCard[static_cast<size_t>(m)] = step;
    }
}

void GameDraw::FixCardCoord() {
    FixCards(_cm->AllCards, true);
}

// The mark shows at once and fades out over a second in a tween that counts, so that the claim waits for it.
void GameDraw::ShowClaim(int d, bool pong) {
    auto& tweens = GetApp().Tweens();
    const auto i = static_cast<size_t>(d);
    // An older fade still running would go on lowering the opacity and hide the new mark at its
    // own end.
    tweens.Kill(_claimFade[i]);
    const Engine::TextControl& mark = _claim[i];
    mark.SetText(GetApp().Texts().Text(pong ? Term::PongMark : Term::ChowMark));
    mark.SetProperty("kind", pong ? 0 : 2);
    mark.SetOpacity(1);
    mark.SetVisible(true);
    // InExpo changes little at first and drops steeply at the end, so the mark stays readable for
    // most of its time.
    _claimFade[i] = tweens.Value(
        Life(), 1, 0, [mark](float a) { mark.SetOpacity(a); },
        {.duration = ClaimFadeSeconds, .ease = Engine::Ease::InExpo, .onComplete = [mark] { mark.SetVisible(false); }});
}

void GameDraw::HidePongChow() {
    for (size_t i = 0; i < MaxPlayerNum; ++i) {
        // The fade goes first, or it would keep working on a mark that is already hidden.
        GetApp().Tweens().Kill(_claimFade[i]);
        _claim[i].SetVisible(false);
    }
}

void GameDraw::SetDispPoint(int d, int point) const {
    const auto& mark = _point[static_cast<size_t>(d)];
    mark.SetText(std::to_string(point));
    mark.SetColor(PointColor);
    mark.SetVisible(true);
}

void GameDraw::HidePoint() const {
    for (const auto& m : _point)
        m.SetVisible(false);
}

}  // namespace Tavirone::SevenBridge
