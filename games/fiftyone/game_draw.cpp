/*
 * Turns the table's state into screen positions and signs, working from two copies of the layout:
 * `_layout` as it was read and `_dp` as fitted to the current screen. SetDrawPosition derives
 * `_dp`; plates, marks and card places then read it, so it has to run before them. SetCardCoord
 * writes targets into the cards, and FixCardCoord or an animation begun by the game manager acts
 * on them. Hands and points are looked up by a player's Uid, while controls and places are indexed
 * by DispIndex.
 */
#include "games/fiftyone/game_draw.h"

#include "games/fiftyone/cards_manager.h"
#include "games/fiftyone/game_info.h"
#include "games/fiftyone/players_manager.h"

namespace Tavirone::Fiftyone {

// to_string brings the minus sign itself, so just a gain needs a sign added: -51 gives "-51", 10
// gives "+10" and 0 stays bare.
PointLabel PointLabelFor(int points) {
    if (points < 0) return {std::to_string(points), GameDraw::LossColour};
    if (points > 0) return {"+" + std::to_string(points), GameDraw::GainColour};
    return {"0", GameDraw::White()};
}

void GameDraw::Awake() {
    VersusDraw::Awake();
    _cm = GetScene().Get<CardsManager>();
    _pm = GetScene().Get<PlayersManager>();
    _gi = GetScene().Get<GameInfoComponent>();
    auto& controls = GetScene().Controls();
    for (int d = 0; d < MaxPlayerNum; ++d) {
        const std::string i = "[" + std::to_string(d) + "]";
        _fukidashi[static_cast<size_t>(d)] = controls.Find<Engine::Control>("fukidashi" + i);
        _scoreText[static_cast<size_t>(d)] = controls.Find<Engine::TextControl>("scoreText" + i);
    }
    _myScoreWindow = controls.Find<Engine::Control>("myScoreWindow");
    // Searched for under the window's id, so the window has to be found first.
    _myScoreText = controls.Find<Engine::TextControl>("myScoreText", _myScoreWindow.Id());
    // Comes last because it hides the controls found above.
    EndGame();
}

bool GameDraw::ReadLayout(const Engine::Json& layout) {
    // A failed read still goes on to set the positions, and the caller learns of it from the
    // result. Awake must have run, since SetDrawPosition writes through `_cm`.
    const bool read = ReadDrawPosition(layout, _layout);
    SetDrawPosition();
    return read;
}

void GameDraw::SetDrawPosition() {
    // Starting over from the untouched layout keeps repeated respreads from adding their shifts
    // together.
    _dp = _layout;
    // The human's plate and hand and the field go down with the bottom edge; a computer seat moves with its plate;
    // the pool and the discard pile keep to the middle band.
    _dp.CardBase[0] = _spread.Point(_layout.CardBase[0]);
    _dp.PlayerWindow[0] = _spread.WithPlate(_layout.PlayerWindow[0], _layout.CardBase[0].y);
    _dp.ScoreLabel[0] = _spread.WithPlate(_layout.ScoreLabel[0], _layout.CardBase[0].y);
    for (size_t d = 1; d < MaxPlayerNum; ++d) {
        const float plateY = _layout.PlayerWindow[d].y;
        _dp.CardBase[d] = _spread.WithPlate(_layout.CardBase[d], plateY);
        _dp.ScoreLabel[d] = _spread.WithPlate(_layout.ScoreLabel[d], plateY);
        _dp.PlayerWindow[d] = _spread.Point(_layout.PlayerWindow[d]);
    }
    _dp.FieldBase = _spread.Point(_layout.FieldBase);
    _dp.Pool = _spread.Point(_layout.Pool);
    _dp.Discard = _spread.Point(_layout.Discard);
    // The deck's own position is a copy of the pool's, so it has to follow at each respread.
    _cm->DeckX = _dp.Pool.x;
    _cm->DeckY = _dp.Pool.y;
}

void GameDraw::PlaceMarks() {
    for (size_t d = 0; d < MaxPlayerNum; ++d) {
        _fukidashi[d].SetPosition(BalloonPlace(_dp, static_cast<int>(d)));
        _scoreText[d].SetPosition(_dp.ScoreLabel[d]);
    }
    // A plate at x 100 puts the window at x 298, level with the plate.
    _myScoreWindow.SetPosition({_dp.PlayerWindow[0].x + MyScoreBesidePlate, _dp.PlayerWindow[0].y});
}

void GameDraw::BeginGame(int playerNum) {
    SpreadAndShowPlates(
        playerNum, [this](int d) { return _dp.PlayerWindow[static_cast<size_t>(d)]; }, _gi->table.Info.RoundNum);
    PlaceMarks();
    HideFukidashi();
    HideScore();
    HideRoundFinishInfo();
}

void GameDraw::Respread() {
    // The positions come first because the plates, marks and cards below are placed from them; the
    // card targets must likewise be new before they are fixed.
    SetDrawPosition();
    PlacePlates([this](int d) { return _dp.PlayerWindow[static_cast<size_t>(d)]; });
    PlaceMarks();
    SetCardCoord();
    FixCardCoord();
}

void GameDraw::BeginRound() {
    SetRound(_gi->table.Info.Round, _gi->table.Info.RoundNum);
    ClearTurnHighlights();
    HideFukidashi();
    HideScore();
    HideRoundFinishInfo();
    _myScoreText.SetText("0");
    _myScoreWindow.SetVisible(true);
}

void GameDraw::EndRound() {
    HideFukidashi();
    HideScore();
    HideRoundFinishInfo();
    _myScoreWindow.SetVisible(false);
}

void GameDraw::EndGame() {
    HideTable();
    HideFukidashi();
    HideScore();
    _myScoreWindow.SetVisible(false);
}

void GameDraw::SetCardCoord() {
    const float s = CardBase::CardScale();
    auto place = [](CardData* c, Engine::Vec2 at, float scale) {
        c->ToX = at.x;
        c->ToY = at.y;
        c->ToScaleX = c->ToScaleY = scale;
    };
    for (const auto& p : _pm->Players) {
        const CardList hand = _cm->HandOf(p->Uid);
        for (size_t i = 0; i < hand.size(); ++i)
            place(hand[i], HandCardPlace(_dp, p->DispIndex, static_cast<int>(i)), s * HandCardScale(p->DispIndex));
    }
    const CardList field = _cm->FieldCards();
    for (size_t i = 0; i < field.size(); ++i)
        place(field[i], FieldCardPlace(_dp, static_cast<int>(i)), s);
    // Pool cards share a single point, as do the discards, and both keep the plain scale; hand
    // cards are scaled again by seat.
    for (CardData* c : _cm->PoolCards())
        place(c, _dp.Pool, s);
    for (CardData* c : _cm->DiscardCards())
        place(c, _dp.Discard, s);
}

void GameDraw::FixCardCoord() {
    FixCards(_cm->AllCards, true);
}

void GameDraw::SetFukidashi(int d, Fukidashi kind) const {
    const Engine::Control& balloon = _fukidashi[static_cast<size_t>(d)];
    // The kind is set before the balloon is shown, so it does not appear with the sign of its last
    // use.
    balloon.SetProperty("kind", static_cast<int>(kind));
    balloon.SetVisible(true);
}

void GameDraw::HideFukidashi() const {
    for (const auto& b : _fukidashi)
        b.SetVisible(false);
}

void GameDraw::DispScore(bool isScore) const {
    const Table& table = _gi->table;
    for (const auto& p : _pm->Players) {
        const Seat& seat = table.SeatOf(p->Uid);
        const Engine::TextControl& label = _scoreText[static_cast<size_t>(p->DispIndex)];
        // Both branches set the colour as well as the text, because the same label shows the score
        // first and the points after it.
        if (isScore) {
            label.SetText(std::to_string(seat.Score));
            label.SetColor(ScoreColour);
        } else {
            const PointLabel shown = PointLabelFor(seat.PointTemp);
            label.SetText(shown.text);
            label.SetColor(shown.colour);
        }
        label.SetVisible(true);
    }
}

void GameDraw::HideScore() const {
    for (const auto& l : _scoreText)
        l.SetVisible(false);
}

void GameDraw::SetScoreText(const CommonPlayer& player) const {
    // The value comes from the table's hand, not from the drawn cards. The text belongs to the
    // local player, so the caller checks the seat.
    _myScoreText.SetText(std::to_string(HandValue(_gi->table.HandOf(player.Uid))));
}

}  // namespace Tavirone::Fiftyone
