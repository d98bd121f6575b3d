/*
 * Places Speed's cards, plates, count-down and round banner. ReadLayout keeps the positions as
 * read in `_layout`, and SetDrawPosition derives from them the `_dp` positions, spread for the
 * screen, that the rest of the drawing uses. SetCardCoord then gives the cards their targets from
 * the table's current state, and FixCardCoord puts them there. After a change of screen shape
 * Respread repeats that whole path in the same order.
 */
#include "games/speed/game_draw.h"

#include <algorithm>

#include "engine/app.h"
#include "games/speed/cards_manager.h"
#include "games/speed/game_info.h"
#include "games/speed/players_manager.h"

namespace Tavirone::Speed {

namespace {

constexpr const char* WinsUnit = "00059";
// Leads from a card's centre, where its position lies, to its upper or lower edge.
constexpr float CardHalfHeight = 60;

}  // namespace

// Each read stands to the left of `&& ok`, so it runs even after an earlier one has failed: one
// bad entry makes the result false but does not keep the others from being read.
bool ReadDrawPosition(const Engine::Json& layout, DrawPosition& into) {
    bool ok = ReadLayoutSeats(layout["CardBase"], into.CardBase, LayoutPoint);
    ok =
        ReadLayoutSeats(layout["IntervalCard"], into.IntervalCard, [](const Engine::Json& j) { return j.AsFloat(); }) &&
        ok;
    ok = ReadLayoutSeats(layout["Hand"], into.Hand, LayoutPoint) && ok;
    ok = ReadLayoutSeats(layout["Lead"], into.Lead, LayoutPoint) && ok;
    ok = ReadLayoutSeats(layout["PlayerWindow"], into.PlayerWindow, LayoutPoint) && ok;
    return ok;
}

void GameDraw::Awake() {
    VersusDraw::Awake();
    _cm = GetScene().Get<CardsManager>();
    _pm = GetScene().Get<PlayersManager>();
    _gi = GetScene().Get<GameInfo>();
    _countDownImage = GetScene().Controls().Find<Engine::ImageControl>("countDownImage");
    // Hides the count-down too, so it has to follow the lookup of that image.
    EndGame();
}

bool GameDraw::ReadLayout(const Engine::Json& layout) {
    const bool read = ReadDrawPosition(layout, _layout);
    SetDrawPosition();
    return read;
}

// A taller screen: the human's row goes down with the bottom edge, the computer's up with the top, the piles keep
// to the middle.
void GameDraw::SetDrawPosition() {
    // Starts from the untouched layout each time; spreading `_dp` itself would add a further shift
    // with every call.
    _dp = _layout;
    for (size_t d = 0; d < MaxPlayerNum; ++d) {
        const float plateY = _layout.PlayerWindow[d].y;
        _dp.CardBase[d] = _spread.WithPlate(_layout.CardBase[d], plateY);
        _dp.Hand[d] = _spread.WithPlate(_layout.Hand[d], plateY);
        _dp.PlayerWindow[d] = _spread.Point(_layout.PlayerWindow[d]);
    }
    for (size_t l = 0; l < LeadCount; ++l)
        _dp.Lead[l] = _spread.Point(_layout.Lead[l]);
    // The count-down stands between the piles, the round's banner below them, over the human's way to them.
    _countDownImage.SetPosition({(_dp.Lead[0].x + _dp.Lead[1].x) / 2, (_dp.Lead[0].y + _dp.Lead[1].y) / 2});
    // The banner is centred in the gap between the piles' lower edge and the upper edge of the
    // human's row. With piles at y 40 and the row at -200, the edges are -20 and -140, so it
    // stands at -80.
    const float pilesBottom = std::min(_dp.Lead[0].y, _dp.Lead[1].y) - CardHalfHeight;
    _roundFinishInfoText.SetPosition({0, (pilesBottom + _dp.CardBase[0].y + CardHalfHeight) / 2});
}

void GameDraw::BeginGame() {
    for (auto& w : _playerWindow)
        w.SetUnit(GetApp().Texts().Text(WinsUnit));
    SpreadAndShowPlates(
        MaxPlayerNum, [this](int d) { return _dp.PlayerWindow[static_cast<size_t>(d)]; }, _gi->RoundNum);
    HideCountDown();
    HideRoundFinishInfo();
}

void GameDraw::Respread() {
    SetDrawPosition();
    for (int d = 0; d < _playerNum; ++d)
        _playerWindow[d].SetPosition(_dp.PlayerWindow[d]);
    // The cards' targets still come from the old positions until this runs, so it must follow
    // SetDrawPosition and precede FixCardCoord.
    SetCardCoord();
    FixCardCoord();
}

void GameDraw::BeginRound() {
    ClearTurnHighlights();
    SetRound(_gi->Round, _gi->RoundNum);
}

void GameDraw::EndGame() {
    HideTable();
    HideCountDown();
}

Engine::Vec2 GameDraw::SlotPosition(int dispIndex, int slot) const {
    const auto d = static_cast<size_t>(dispIndex);
    // Slot 0 stands on the base and the others follow at equal steps: a base x of -150 and an
    // interval of 100 put slot 2 at 50.
    return {_dp.CardBase[d].x + _dp.IntervalCard[d] * static_cast<float>(slot), _dp.CardBase[d].y};
}

void GameDraw::SetCardCoord() {
    for (int seat = 0; seat < SeatCount; ++seat) {
        // Before the seats are made, the seat's own number stands for its place.
        const int d = seat < _pm->Count() ? _pm->At(seat).DispIndex : seat;
        // Positions are indexed by the place on the screen, while the table is indexed by seat;
        // mixing `d` and `seat` would put cards in the other player's row.
        const Engine::Vec2 hand = _dp.Hand[static_cast<size_t>(d)];
        const CardList stock = _cm->StockOf(seat);
        for (size_t k = 0; k < stock.size(); ++k) {
            // Each card lies 0.1 further left and up than the one before, so the stock looks
            // thick: the card at index 20 is shifted by 2 each way.
            stock[k]->ToX = hand.x - 0.1f * static_cast<float>(k);
            stock[k]->ToY = hand.y + 0.1f * static_cast<float>(k);
        }
        const auto field = _cm->FieldOf(seat);
        for (int s = 0; s < SlotCount; ++s)
            if (CardData* c = field[static_cast<size_t>(s)]) {
                const Engine::Vec2 at = SlotPosition(d, s);
                c->ToX = at.x;
                c->ToY = at.y;
            }
    }
    for (int l = 0; l < LeadCount; ++l)
        for (CardData* c : _cm->LeadOf(l)) {
            c->ToX = _dp.Lead[static_cast<size_t>(l)].x;
            c->ToY = _dp.Lead[static_cast<size_t>(l)].y;
        }
    // The scale is set for all cards, but a card that lies in no stock, slot or pile keeps its
    // earlier target position.
    for (CardData* c : _cm->AllCards)
        c->ToScaleX = c->ToScaleY = CardBase::CardScale();
}

void GameDraw::FixCardCoord() {
    FixCards(_cm->AllCards, true);
}

void GameDraw::DispCountDown(int count) const {
    // Any other count leaves the image as it was, shown or hidden; it does not hide it.
    if (count < 0 || count > 2) return;
    // The sprites are stored in counting order, from the highest down: count 2 takes index 0 and
    // count 0 takes index 2.
    _countDownImage.SetImage(CountDownSprite[2 - count]);
    _countDownImage.SetVisible(true);
}

}  // namespace Tavirone::Speed
