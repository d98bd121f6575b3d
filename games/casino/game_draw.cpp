/*
 * Draws the table: the seats' score plates, the match and round labels, and the target position of
 * each card. The layout as read is kept unchanged in `_layout`, and the positions in use are
 * worked out from it into `_dp` for the current spread of the screen. Plates and cards then read
 * `_dp`, so it has to be refreshed before either is placed. The components are looked up in Awake,
 * and the layout step writes to the cards manager, so Awake must come first.
 */
#include "games/casino/game_draw.h"

#include "core/versus/match_table.h"
#include "engine/app.h"
#include "games/casino/cards_manager.h"
#include "games/casino/game_info.h"
#include "games/casino/players_manager.h"
#include "games/casino/terms.h"

namespace Tavirone::Casino {

// ---- a seat's plate ----

void PlayerWindow::BindTexts(Engine::ControlSet& controls, int root) {
    // The order must match the indices used with `_texts`, such as WinNum and CardNum. The
    // assertion below checks the number of names, not their order.
    static constexpr const char* Names[] = {
        "winNumText",     "roundPointText", "cardNumText",        "cardPointText",    "spadeNumText",
        "spadePointText", "bigCasinoText",  "bigCasinoPointText", "littleCasinoText", "littleCasinoPointText",
        "aceNumText",     "acePointText",   "sweepNumText",       "sweepPointText",   "scoreText"};
    static_assert(std::size(Names) == TextCount);
    for (int i = 0; i < TextCount; ++i)
        _texts[static_cast<size_t>(i)] = controls.Find<Engine::TextControl>(Names[i], root);
}

// Without `terms` the bare number is returned, so a plate can be filled before its texts are set.
std::string PlayerWindow::Count(int n, const char* unit) const {
    return std::to_string(n) + (terms ? terms->Text(unit) : std::string());
}

std::string PlayerWindow::Points(int n) const {
    return Count(n, Term::PointsUnit);
}

void PlayerWindow::SetWinNum(int winNum) const {
    _texts[WinNum].SetText(terms ? MatchWinsText(*terms, winNum) : std::to_string(winNum));
}

void PlayerWindow::SetScoreInfo(const ScoreInfo& si) const {
    _texts[CardNum].SetText(Count(si.CardNum, Term::CardsCount));
    _texts[CardPoint].SetText(Points(si.IsCard ? ScoreInfo::PointCard : 0));
    _texts[SpadeNum].SetText(Count(si.SpadeNum, Term::CardsCount));
    _texts[SpadePoint].SetText(Points(si.IsSpade ? ScoreInfo::PointSpade : 0));
    // A casino is held or not, so its label is white or grey and its points are blank when not
    // held. The majorities show 0 points instead.
    _texts[BigCasino].SetColor(si.IsBigCasino ? GameDraw::White() : Grey);
    _texts[BigCasinoPoint].SetText(si.IsBigCasino ? Points(ScoreInfo::PointBigCasino) : "");
    _texts[LittleCasino].SetColor(si.IsLittleCasino ? GameDraw::White() : Grey);
    _texts[LittleCasinoPoint].SetText(si.IsLittleCasino ? Points(ScoreInfo::PointLittleCasino) : "");
    _texts[AceNum].SetText(Count(si.AceNum, Term::CardsCount));
    _texts[AcePoint].SetText(Points(ScoreInfo::PointAce * si.AceNum));
    _texts[SweepNum].SetText(Count(si.SweepNum, Term::SweepsCount));
    _texts[SweepPoint].SetText(Points(ScoreInfo::PointSweep * si.SweepNum));
    _texts[Score].SetText(Points(si.Score));
}

// ---- the table ----

void GameDraw::Awake() {
    VersusDraw::Awake();
    _cm = GetScene().Get<CardsManager>();
    _pm = GetScene().Get<PlayersManager>();
    _gi = GetScene().Get<GameInfoComponent>();
    // The plates need their texts before BeginGame writes counts with units.
    for (auto& w : _playerWindow)
        w.terms = &GetApp().Texts();
    _matchInfo.Bind(GetScene().Controls(), _gameInfoWindow.Id());
    _playerNum = SeatCount;
    EndGame();
}

bool GameDraw::ReadLayout(const Engine::Json& layout) {
    const bool read = ReadDrawPosition(layout, _layout);
    SetDrawPosition();
    return read;
}

// The human's hand, plate and pile go down with the bottom edge, the computer's with the top; the table row keeps
// to the middle band.
void GameDraw::SetDrawPosition() {
    // Starting again from `_layout` keeps repeated calls from adding one shift to another.
    _dp = _layout;
    for (size_t d = 0; d < SeatCount; ++d) {
        const float plateY = _layout.PlayerWindow[d].y;
        // The shift of the hand is applied to the won pile too, which keeps their distance: a hand
        // moved from 600 to 640 takes its pile 40 down with it.
        const float by = _spread.Y(_layout.CardBase[d].y) - _layout.CardBase[d].y;
        _dp.CardBase[d].y += by;
        _dp.Havings[d].y += by;
        _dp.PlayerWindow[d] = _spread.Point({_layout.PlayerWindow[d].x, plateY});
    }
    _dp.Pool = _spread.WithPlate(_layout.Pool, _layout.CardBase[1].y);
    _dp.Field = _spread.Point(_layout.Field);
    // The cards manager keeps its own copy of the deck position, which must follow the stock.
    _cm->DeckX = _dp.Pool.x;
    _cm->DeckY = _dp.Pool.y;
}

void GameDraw::BeginGame() {
    SpreadAndShowPlates(SeatCount, [this](int d) { return _dp.PlayerWindow[static_cast<size_t>(d)]; });
    for (int d = 0; d < SeatCount; ++d) {
        SetWinNumText(d, 0);
        SetScoreInfo(d, {});
    }
    HideRoundFinishInfo();
}

void GameDraw::Respread() {
    // Positions come first, then the plates and the cards' targets that read them, and FixCards
    // last because it works on those targets.
    SetDrawPosition();
    for (int d = 0; d < _playerNum; ++d)
        _playerWindow[d].SetPosition(_dp.PlayerWindow[d]);
    SetCardCoord();
    FixCards(_cm->AllCards, true);
}

void GameDraw::BeginRound() {
    ClearTurnHighlights();
    const auto& t = GetApp().Texts();
    const Table& table = _gi->table;
    _matchInfo.Show(t, table.Matches.Match + 1, table.Matches.MatchNum);
    _roundText.SetText(RoundLabel(t, table.Info.Round));
    HideRoundFinishInfo();
}

void GameDraw::EndGame() {
    HideTable();
}

void GameDraw::SetCardCoord() {
    const float s = CardBase::CardScale();
    const Table& table = _gi->table;
    auto place = [](CardData* c, Engine::Vec2 at, float scale) {
        c->ToX = at.x;
        c->ToY = at.y;
        c->ToScaleX = c->ToScaleY = scale;
    };
    // Cards are found by Uid but placed by DispIndex, since a seat's number need not be its side
    // of the screen.
    for (const auto& p : _pm->Players) {
        const size_t d = static_cast<size_t>(p->DispIndex);
        const CardObjects hand = _cm->HandOf(p->Uid);
        for (size_t m = 0; m < hand.size(); ++m)
            place(hand[m], {_dp.CardBase[d].x + _dp.IntervalCard[d] * static_cast<float>(m), _dp.CardBase[d].y}, s);
        // The won cards share one point, so they lie as a single stack.
        for (CardData* c : _cm->HavingsOf(p->Uid))
            place(c, _dp.Havings[d], s);
    }
    for (CardData* c : _cm->PoolCards())
        place(c, _dp.Pool, s);
    // The row is fitted to Fm, the highest place as of the last discard, so a take does not shift
    // the other piles. Its scale multiplies the normal card scale.
    const FieldRow row = FieldRowFor(_dp, table.Fm, s);
    for (int i = 0; i < FieldMax; ++i) {
        const CardObjects slot = _cm->SlotOf(i);
        for (size_t j = 0; j < slot.size(); ++j)
            place(slot[j], FieldPlace(_dp, row, i, static_cast<int>(j)), s * row.scale);
    }
    // A card discarded onto a full table stays where it was laid, over the row's end.
    if (table.OffTable) place(_cm->Of(*table.OffTable), FieldPlace(_dp, row, FieldMax - 1, 1), s * row.scale);
}

}  // namespace Tavirone::Casino
