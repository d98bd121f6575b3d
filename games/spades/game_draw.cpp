/*
 * Shows the state of the table and the players without changing either. Awake finds the controls
 * and the other components, so it comes before all else, and ReadLayout must give the positions
 * before plates or cards are placed. SetCardCoord only writes targets; the game manager then
 * animates the cards towards them. What a seat holds is looked up by Uid, where it is drawn by
 * DispIndex.
 */
#include "games/spades/game_draw.h"

#include "core/versus/versus_dialogs.h"
#include "engine/app.h"
#include "games/spades/cards_manager.h"
#include "games/spades/game_info.h"
#include "games/spades/players_manager.h"
#include "games/spades/score_sheet.h"
#include "games/spades/terms.h"

namespace Tavirone::Spades {

// ---- a seat's plate ----

void PlayerWindow::BindTexts(Engine::ControlSet& controls, int root) {
    _madeText = controls.Find<Engine::TextControl>("madeText", root);
    _dealerText = controls.Find<Engine::TextControl>("dealerText", root);
    _bidText = controls.Find<Engine::TextControl>("bidText", root);
}

void PlayerWindow::SetDealer(bool isDealer) const {
    _dealerText.SetText(isDealer ? Term::DealerMark : "");
}

void PlayerWindow::Reset() const {
    SetNameText("");
    SetNameTextColor(Engine::Color::Rgb(0xFFFFFF));
    _madeText.SetText("");
    _dealerText.SetText("");
    _bidText.SetText("");
}

// ---- the table ----

void GameDraw::Awake() {
    VersusDraw::Awake();
    _cm = GetScene().Get<CardsManager>();
    _pm = GetScene().Get<PlayersManager>();
    _gi = GetScene().Get<GameInfoComponent>();
    auto& controls = GetScene().Controls();
    const int bar = _gameInfoWindow.Id();
    for (int t = 0; t < TeamCount; ++t) {
        // The names are built to match the controls': for t = 1 and i = 0 they are
        // "team1PlayerText[0]", "scoreText[1]" and "bagText[1]", looked up under the bar.
        const std::string team = "team" + std::to_string(t) + "PlayerText[";
        const std::string index = "[" + std::to_string(t) + "]";
        for (int i = 0; i < 2; ++i)
            _teamPlayerText[static_cast<size_t>(t)][static_cast<size_t>(i)] =
                controls.Find<Engine::TextControl>(team + std::to_string(i) + "]", bar);
        _scoreText[static_cast<size_t>(t)] = controls.Find<Engine::TextControl>("scoreText" + index, bar);
        _bagText[static_cast<size_t>(t)] = controls.Find<Engine::TextControl>("bagText" + index, bar);
    }
    EndGame();
}

bool GameDraw::ReadLayout(const Engine::Json& layout) {
    const bool read = ReadDrawPosition(layout, _layout);
    // The positions are worked out even when the read fails; the caller learns of it from the
    // result.
    SetDrawPosition();
    return read;
}

void GameDraw::SetDrawPosition() {
    // `_layout` stays as it was read, so spreading again for a new screen height starts from the
    // source and not from positions already spread.
    _dp = _spread.TrickSeats(_layout);
}

void GameDraw::BeginGame() {
    SpreadAndShowPlates(SeatCount, [this](int d) { return _dp.PlayerWindow[static_cast<size_t>(d)]; });
    // This empties the plates' names too, so they have to be written afterwards: the game manager
    // calls the players' BeginGame after this one.
    for (const auto& w : _playerWindow)
        w.Reset();
    HideRoundFinishInfo();
}

void GameDraw::Respread() {
    // Taken before SetDrawPosition overwrites `_dp`. SetCardCoord(false) passes over the human's
    // hand, so that hand is moved by the difference instead, which keeps its gaps: a base going
    // from 300 to 340 moves it by 40.
    const float ownWas = _dp.CardBase[0].y;
    SetDrawPosition();
    MovePlatesAndOwnHand([this](int d) { return _dp.PlayerWindow[static_cast<size_t>(d)]; }, _cm->HandOf(_pm->MyUid),
                         _dp.CardBase[0].y - ownWas);
    SetCardCoord(false);
    FixCardCoord();
}

void GameDraw::BeginRound() {
    ClearTurnHighlights();
    for (const auto& p : _pm->Players)
        UpdatePlayerWindow(*p);
    _roundText.SetText(RoundLabel(GetApp().Texts(), _gi->table.Info.Round));
    // SetTeams is called only here, so the bar keeps the old totals while a finished round is
    // scored and changes when the next one begins.
    SetTeams();
}

void GameDraw::SetTeams() {
    const Table& table = _gi->table;
    for (size_t t = 0; t < TeamCount; ++t) {
        const TeamInfo& team = table.Teams[t];
        for (size_t i = 0; i < 2; ++i) {
            const int seat = team.Member[i];
            _teamPlayerText[t][i].SetText(seat < _pm->Count() ? _pm->At(seat).Name : std::string());
        }
        _scoreText[t].SetText(std::to_string(team.TotalScore));
        _bagText[t].SetText(std::to_string(team.TotalBag));
    }
}

void GameDraw::EndGame() {
    HideTable();
}

// The table's seat goes by Uid and the plate by DispIndex: a player with Uid 2 and DispIndex 0
// reads Seats[2] and writes plate 0.
void GameDraw::UpdatePlayerWindow(const ComPlayer& player) {
    const Seat& seat = _gi->table.Seats[static_cast<size_t>(player.Uid)];
    const PlayerWindow& w = _playerWindow[static_cast<size_t>(player.DispIndex)];
    w.SetMade(seat.Made);
    w.SetDealer(player.Uid == _gi->table.Info.DealerUid);
    const auto& t = GetApp().Texts();
    w.SetBid(BidText(seat.Bid, seat.IsDoubleNil, [&t](const char* key) { return t.Text(key); }));
}

void GameDraw::SetCardCoord(bool firstSet) {
    const float s = CardBase::CardScale();
    for (const auto& p : _pm->Players) {
        const int d = p->DispIndex;
        const auto di = static_cast<size_t>(d);
        // With a card scale of 0.9, seat 0's cards stay at 0.9 and the others' come to about 0.3.
        const float handScale = d == 0 ? s : s * OtherHandScale;
        // The human's hand is laid out only at the deal and the sort: a card played leaves its place empty.
        if (d != 0 || firstSet) {
            const CardList hand = _cm->HandOf(p->Uid);
            // Places are counted by position in the hand, so a computer's hand closes up after a
            // play: twelve cards left take places 0 to 11.
            for (size_t j = 0; j < hand.size(); ++j) {
                const Engine::Vec2 at = HandCardTarget(_dp, d, static_cast<int>(j));
                hand[j]->ToX = at.x;
                hand[j]->ToY = at.y;
                hand[j]->ToScaleX = hand[j]->ToScaleY = handScale;
            }
        }
        // Null while the seat has no card in the trick.
        if (CardData* f = _cm->FieldOf(p->Uid)) {
            f->ToX = _dp.Field[di].x;
            f->ToY = _dp.Field[di].y;
            f->ToScaleX = f->ToScaleY = s;
        }
        // A seat's taken cards all share one point, so they lie as a single pile.
        for (CardData* c : _cm->HavingsOf(p->Uid)) {
            c->ToX = _dp.Havings[di].x;
            c->ToY = _dp.Havings[di].y;
            c->ToScaleX = c->ToScaleY = s * OtherHandScale;
        }
    }
}

void GameDraw::FixCardCoord() {
    FixCards(_cm->AllCards, true);
}

}  // namespace Tavirone::Spades
