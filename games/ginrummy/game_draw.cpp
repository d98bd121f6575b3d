/*
 * Works out where the cards, plates and signs of the table stand and hands those positions to the
 * controls and the cards. The layout as read stays in one copy, while SetDrawPosition spreads a
 * second one that the placing methods use. SetCardCoord turns the table's state into card targets,
 * so a caller changes the table first, then calls it, then starts the moves. The sign setters take
 * a seat's uid and reach its display index through DispOf.
 */
#include "games/ginrummy/game_draw.h"

#include <variant>

#include "engine/app.h"
#include "games/ginrummy/cards_manager.h"
#include "games/ginrummy/game_info.h"
#include "games/ginrummy/players_manager.h"
#include "games/ginrummy/terms.h"

namespace Tavirone::GinRummy {

void GameDraw::Awake() {
    VersusDraw::Awake();
    // ReadLayout writes through _cm by way of SetDrawPosition, so this lookup has to come before
    // any layout is read.
    _cm = GetScene().Get<CardsManager>();
    _pm = GetScene().Get<PlayersManager>();
    _gi = GetScene().Get<GameInfoComponent>();
    auto& controls = GetScene().Controls();
    for (size_t d = 0; d < SeatCount; ++d) {
        const std::string i = "[" + std::to_string(d) + "]";
        _passKnock[d] = controls.Find<Engine::TextControl>("passKnockImage" + i);
        _deadWood[d] = controls.Find<Engine::Control>("deadWoodPointDisp" + i);
        _deadWoodText[d] = controls.Find<Engine::TextControl>("deadWoodPointText", _deadWood[d].Id());
    }
    _matchInfo.Bind(controls, _gameInfoWindow.Id());
    EndGame();
}

bool GameDraw::ReadLayout(const Engine::Json& layout) {
    const bool read = ReadDrawPosition(layout, _layout);
    SetDrawPosition();
    // The positions are set even when the read fails; the caller learns of the failure only from
    // this result.
    return read;
}

// The human's hand, plate and marks go down with the bottom edge, the computer's up with the top; the melds, the
// stock and the pile spread over the band between.
void GameDraw::SetDrawPosition() {
    // Starts again from the layout as read, so that a second respread does not stretch positions
    // that are already spread.
    _dp = _layout;
    auto spread = [this](Engine::Vec2& p) { p = _spread.Point(p); };
    for (size_t d = 0; d < SeatCount; ++d) {
        // The plate's height comes from _layout and not from _dp, because the seat's entry in _dp
        // is itself spread further down in this loop.
        const float plateY = _layout.PlayerWindow[d].y;
        _dp.CardBase[d] = _spread.WithPlate(_layout.CardBase[d], plateY);
        _dp.PassKnock[d] = _spread.WithPlate(_layout.PassKnock[d], plateY);
        _dp.DeadWood[d] = _spread.WithPlate(_layout.DeadWood[d], plateY);
        spread(_dp.PlayerWindow[d]);
        spread(_dp.Set[d]);
    }
    spread(_dp.Pool);
    spread(_dp.Discard);
    spread(_dp.RoundFinish);
    _cm->DeckX = _dp.Pool.x;
    _cm->DeckY = _dp.Pool.y;
}

void GameDraw::PlaceSigns() {
    for (size_t d = 0; d < SeatCount; ++d) {
        _passKnock[d].SetPosition(_dp.PassKnock[d]);
        _deadWood[d].SetPosition(_dp.DeadWood[d]);
    }
    const Engine::Vec2 plate = _dp.PlayerWindow[0];
    _gi->sortButton.Button().SetPosition({plate.x - ButtonsBesidePlate, plate.y});
    // Pass and knock share one spot, so the two buttons must not be visible together.
    _gi->passButton.SetPosition({plate.x + ButtonsBesidePlate, plate.y});
    _gi->knockButton.SetPosition({plate.x + ButtonsBesidePlate, plate.y});
    _roundFinishInfoText.SetPosition(_dp.RoundFinish);
}

void GameDraw::BeginGame() {
    SpreadAndShowPlates(SeatCount, [this](int d) { return _dp.PlayerWindow[static_cast<size_t>(d)]; });
    for (int d = 0; d < SeatCount; ++d)
        SetWinNumText(d, 0);
    PlaceSigns();
    HideAllDeadWoodPoint();
    HideAllPassKnock();
    HideRoundFinishInfo();
}

void GameDraw::Respread() {
    // Goes first: the plates, the signs and the card targets below are all taken from the
    // positions it renews.
    SetDrawPosition();
    for (int d = 0; d < _playerNum; ++d)
        _playerWindow[d].SetPosition(_dp.PlayerWindow[static_cast<size_t>(d)]);
    PlaceSigns();
    SetCardCoord();
    FixCardCoord();
}

void GameDraw::BeginRound() {
    ClearTurnHighlights();
    const Table& table = _gi->table;
    const auto& t = GetApp().Texts();
    _roundText.SetText(RoundLabel(t, table.Info.Round));
    _matchInfo.Show(t, table.Info.Match, table.Info.MatchNum);
    HideAllDeadWoodPoint();
    HideAllPassKnock();
    HideRoundFinishInfo();
}

void GameDraw::EndGame() {
    HideTable();
    HideAllDeadWoodPoint();
    HideAllPassKnock();
}

// Recomputes the targets of all hands, melds, stock and pile, even after a change to one card. The
// caller then picks which lists to set moving.
void GameDraw::SetCardCoord() {
    const Table& table = _gi->table;
    const float s = CardBase::CardScale();
    const float w = CardBase::ActualWidth();
    for (const auto& p : _pm->Players) {
        const int d = p->DispIndex;
        const CardList hand = _cm->HandOf(p->Uid);
        for (size_t a = 0; a < hand.size(); ++a) {
            CardData* c = hand[a];
            const Engine::Vec2 at = HandPlace(_dp, d, static_cast<int>(a));
            c->ToX = at.x;
            // A card just drawn stands off its row by NowDrawLift until its flag is cleared and
            // the targets are computed again.
            c->ToY = at.y + (c->IsNowDraw ? NowDrawLift : 0);
            c->ToScaleX = c->ToScaleY = s;
        }
        const Seat& seat = table.Seats[static_cast<size_t>(p->Uid)];
        std::array<int, MeldSlots> lengths{};
        for (size_t k = 0; k < MeldSlots; ++k)
            lengths[k] = static_cast<int>(seat.SetCards[k].size());
        // The row is placed as a whole, so every meld's length is needed beforehand; an unused
        // slot counts 0. The limit is half a card inside RightEdge: with a card 100 wide, 50 short
        // of it.
        const MeldRow row = PlaceMelds(_dp, d, lengths, w, RightEdge - w / 2);
        for (int k = 0; k < MeldSlots; ++k) {
            const CardList meld = _cm->MeldOf(p->Uid, k);
            for (size_t a = 0; a < meld.size(); ++a) {
                // With a start of 40 and a step of 30, a meld of three stands at 40, 70 and 100.
                meld[a]->ToX = row.startX[static_cast<size_t>(k)] + row.step * static_cast<float>(a);
                meld[a]->ToY = _dp.Set[static_cast<size_t>(d)].y;
                meld[a]->ToScaleX = meld[a]->ToScaleY = s;
            }
        }
    }
    for (CardData* c : _cm->PoolCards()) {
        c->ToX = _dp.Pool.x;
        c->ToY = _dp.Pool.y;
        c->ToScaleX = c->ToScaleY = s;
    }
    for (CardData* c : _cm->DiscardCards()) {
        c->ToX = _dp.Discard.x;
        c->ToY = _dp.Discard.y;
        c->ToScaleX = c->ToScaleY = s;
    }
}

void GameDraw::FixCardCoord() {
    FixCards(_cm->AllCards, true);
}

int GameDraw::DispOf(int uid) const {
    return uid >= 0 && uid < _pm->Count() ? _pm->At(uid).DispIndex : uid;
}

void GameDraw::SetDispDeadWoodPoint(int uid, bool isDisp) const {
    const auto d = static_cast<size_t>(DispOf(uid));
    // DispOf returns an unknown uid unchanged, and -1 becomes a huge value in the cast, so this
    // one test stops both ends of the range.
    if (d >= SeatCount) return;
    if (!isDisp) {
        _deadWood[d].SetVisible(false);
        return;
    }
    const Table& table = _gi->table;
    const int deadWood = table.Seats[static_cast<size_t>(uid)].DeadWoodPoint;
    // The turn seat stands for the knocker here. A defender whose dead wood is 0 gets the number
    // 0, not the gin mark.
    const bool gin = deadWood == 0 && uid == table.Info.TurnUid;
    _deadWood[d].SetProperty("gin", gin);
    _deadWoodText[d].SetText(gin ? GetApp().Texts().Text(Term::GinMark) : std::to_string(deadWood));
    _deadWood[d].SetVisible(true);
}

bool GameDraw::IsGinShown(int d) const {
    const auto v = _deadWood[static_cast<size_t>(d)].Property("gin");
    // Gives null when the property holds no bool, which then reads as no gin.
    const bool* gin = std::get_if<bool>(&v);
    return gin && *gin;
}

void GameDraw::HideAllDeadWoodPoint() const {
    for (const auto& w : _deadWood)
        w.SetVisible(false);
}

void GameDraw::SetDispPassKnock(int uid, bool isDisp, bool isPass) const {
    const auto d = static_cast<size_t>(DispOf(uid));
    if (d >= SeatCount) return;
    // Text and kind are set only when the mark is shown; on hiding, isPass has no effect.
    if (isDisp) {
        _passKnock[d].SetText(GetApp().Texts().Text(isPass ? Term::PassMark : Term::KnockMark));
        _passKnock[d].SetProperty("kind", isPass ? 0 : 1);
    }
    _passKnock[d].SetVisible(isDisp);
}

void GameDraw::HideAllPassKnock() const {
    for (const auto& m : _passKnock)
        m.SetVisible(false);
}

}  // namespace Tavirone::GinRummy
