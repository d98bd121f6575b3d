/*
 * Works out where the cards and plates of the table stand, and keeps them there when the screen's
 * spread changes. The layout read from the data stays unchanged in _layout; SetDrawPosition
 * derives _dp from it, and the plates and card targets are placed from _dp. SetCardCoord only
 * writes targets into the cards, so it has to run before FixCardCoord or an animation uses them.
 */
#include "games/concentration/game_draw.h"

#include "engine/app.h"
#include "games/concentration/cards_manager.h"
#include "games/concentration/game_info.h"
#include "games/concentration/players_manager.h"
#include "games/concentration/terms.h"

namespace Tavirone::Concentration {

namespace {

bool IsPoint(const Engine::Json& j) {
    return j.IsArray() && j.Size() == 2 && j[0].IsNumber() && j[1].IsNumber();
}

// Every entry is checked to be a pair of numbers before ReadLayoutSeats converts the list.
bool ReadSeats(const Engine::Json& list, std::array<Engine::Vec2, SeatCount>& into) {
    if (!list.IsArray()) return false;
    for (size_t d = 0; d < list.Size(); ++d)
        if (!IsPoint(list[static_cast<int>(d)])) return false;
    return ReadLayoutSeats(list, into, LayoutPoint);
}

}  // namespace

bool ReadDrawPosition(const Engine::Json& layout, DrawPosition& out) {
    // Filled in a local first, and copied to the caller only after the last check has passed.
    DrawPosition dp;
    if (!ReadSeats(layout["CardBase"], dp.CardBase) || !ReadSeats(layout["PlayerWindow"], dp.PlayerWindow))
        return false;
    for (const char* key : {"IntervalCard", "FieldBase", "IntervalField"})
        if (!IsPoint(layout[key])) return false;
    dp.IntervalCard = LayoutPoint(layout["IntervalCard"]);
    dp.FieldBase = LayoutPoint(layout["FieldBase"]);
    dp.IntervalField = LayoutPoint(layout["IntervalField"]);
    // The y of IntervalCard is not checked because TakenPlace uses only its x.
    if (dp.IntervalCard.x <= 0 || dp.IntervalField.x <= 0 || dp.IntervalField.y <= 0) return false;
    out = dp;
    return true;
}

Engine::Vec2 SlotPlace(const DrawPosition& dp, int slot) {
    // Columns add to x, but rows subtract from y, because y points upward and the rows run down
    // the screen.
    return {dp.FieldBase.x + dp.IntervalField.x * static_cast<float>(ColumnOf(slot)),
            dp.FieldBase.y - dp.IntervalField.y * static_cast<float>(RowOf(slot))};
}

Engine::Vec2 TakenPlace(const DrawPosition& dp, int d, int k) {
    const Engine::Vec2 first = dp.CardBase[static_cast<size_t>(d)];
    // The integer division puts both cards of a pair on one spot: k = 0 and 1 lie at the first
    // place, k = 4 and 5 two steps to the right.
    return {first.x + dp.IntervalCard.x * static_cast<float>(k / 2), first.y};
}

void GameDraw::Awake() {
    VersusDraw::Awake();
    _cm = GetScene().Get<CardsManager>();
    _pm = GetScene().Get<PlayersManager>();
    _gi = GetScene().Get<GameInfoComponent>();
    EndGame();
}

bool GameDraw::ReadLayout(const Engine::Json& layout) {
    const bool read = ReadDrawPosition(layout, _layout);
    // Runs even when the read failed; _layout is then unchanged, and _dp is derived from it again.
    SetDrawPosition();
    return read;
}

// Each seat's plate and pairs move out with its edge of the screen; the table keeps its middle, and the height
// gained is shared evenly by the five gaps above, between and below its four rows.
void GameDraw::SetDrawPosition() {
    // Starting from _layout each time keeps repeated calls from adding one spread on top of
    // another.
    _dp = _layout;
    constexpr float Rows = 4, HalfSpan = (Rows - 1) / 2;
    const float middle = _layout.FieldBase.y - HalfSpan * _layout.IntervalField.y;
    // The extra counts once for the top and once for the bottom, hence the 2. With a step of 100,
    // a first row at 150 and an extra of 50, the middle is 0, the step becomes 100 + 100 / 5 = 120
    // and the first row moves to 1.5 * 120 = 180.
    _dp.IntervalField.y = _layout.IntervalField.y + 2 * _spread.extra / (Rows + 1);
    _dp.FieldBase.y = middle + HalfSpan * _dp.IntervalField.y;
    for (size_t d = 0; d < SeatCount; ++d) {
        const float plateY = _layout.PlayerWindow[d].y;
        _dp.CardBase[d] = _spread.WithPlate(_layout.CardBase[d], plateY);
        _dp.PlayerWindow[d] = _spread.Point(_layout.PlayerWindow[d]);
    }
}

void GameDraw::BeginGame() {
    // The lambda reads _dp at the moment it is called, so a plate gets the position that holds
    // then, not one copied beforehand.
    SpreadAndShowPlates(
        SeatCount, [this](int d) { return _dp.PlayerWindow[static_cast<size_t>(d)]; }, _gi->Info.RoundNum);
    for (int d = 0; d < SeatCount; ++d) {
        SetWinNum(d, 0);
        SetPoint(d, 0);
    }
    HideRoundFinishInfo();
}

void GameDraw::Respread() {
    // The order matters: the plates and the card targets are both taken from _dp, and FixCardCoord
    // comes after the targets are renewed.
    SetDrawPosition();
    for (int d = 0; d < _playerNum; ++d)
        _playerWindow[static_cast<size_t>(d)].SetPosition(_dp.PlayerWindow[static_cast<size_t>(d)]);
    SetCardCoord();
    FixCardCoord();
}

void GameDraw::BeginRound() {
    ClearTurnHighlights();
    for (int d = 0; d < SeatCount; ++d)
        SetPoint(d, 0);
    SetRound(_gi->Info.Round, _gi->Info.RoundNum);
}

void GameDraw::SetWinNum(int d, int win) const {
    _playerWindow[static_cast<size_t>(d)].SetWinNum(std::to_string(win) + GetApp().Texts().Text(Term::Wins));
}

void GameDraw::SetCardCoord() {
    const auto field = _cm->Field();
    for (int i = 0; i < SlotCount; ++i) {
        CardData* c = field[static_cast<size_t>(i)];
        // A slot whose pair has been taken is empty; its card gets its target from the hand loop
        // below.
        if (!c) continue;
        const Engine::Vec2 at = SlotPlace(_dp, i);
        c->ToX = at.x;
        c->ToY = at.y;
    }
    for (const auto& p : _pm->Players) {
        const CardList hand = _cm->HandOf(p->Uid);
        for (size_t k = 0; k < hand.size(); ++k) {
            const Engine::Vec2 at = TakenPlace(_dp, p->DispIndex, static_cast<int>(k));
            hand[k]->ToX = at.x;
            hand[k]->ToY = at.y;
        }
    }
}

void GameDraw::FixCardCoord() {
    FixCards(_cm->RoundCards());
}

}  // namespace Tavirone::Concentration
