/*
 * Works out where each card belongs from the table's state and shows the round, the limit and the
 * hearts-broken picture. SetCardCoord only writes targets into the cards; FixCardCoord or an
 * animation started elsewhere brings the cards there. Positions come from _dp, which is spread
 * from _layout and must be renewed before the targets whenever the screen changes.
 */
#include "games/hearts/game_draw.h"

#include "core/versus/versus_dialogs.h"
#include "engine/app.h"
#include "games/hearts/cards_manager.h"
#include "games/hearts/game_info.h"
#include "games/hearts/players_manager.h"
#include "games/hearts/terms.h"

namespace Tavirone::Hearts {

void GameDraw::Awake() {
    VersusDraw::Awake();
    _cm = GetScene().Get<CardsManager>();
    _pm = GetScene().Get<PlayersManager>();
    _gi = GetScene().Get<GameInfoComponent>();
    auto& controls = GetScene().Controls();
    _heartBreakImage = controls.Find<Engine::Control>("heartBreakImage");
    _limitText = controls.Find<Engine::TextControl>("limitText", _gameInfoWindow.Id());
    // Also sets the starting state, so it has to come after the controls it hides have been found.
    EndGame();
}

bool GameDraw::ReadLayout(const Engine::Json& layout) {
    const bool read = ReadTrickLayout(layout, _layout);
    SetDrawPosition();
    return read;
}

void GameDraw::SetDrawPosition() {
    // Each spread starts from _layout as read, not from the last _dp, so repeated calls do not add
    // up.
    _dp = _spread.TrickSeats(_layout);
}

void GameDraw::BeginGame() {
    SpreadAndShowPlates(SeatCount, [this](int d) { return _dp.PlayerWindow[static_cast<size_t>(d)]; });
    ShowLimit();
}

void GameDraw::ShowLimit() const {
    _limitText.SetText(GetApp().Texts().Text(Term::Limit) + std::to_string(_gi->table.Info.Limit));
}

void GameDraw::Respread() {
    // Kept before SetDrawPosition replaces _dp. If the base goes from 100 to 130, the human's hand
    // is shifted by 30, since SetCardCoord(false) below leaves that hand's targets alone.
    const float ownWas = _dp.CardBase[0].y;
    SetDrawPosition();
    MovePlatesAndOwnHand([this](int d) { return _dp.PlayerWindow[static_cast<size_t>(d)]; }, _cm->HandOf(_pm->MyUid),
                         _dp.CardBase[0].y - ownWas);
    SetCardCoord(false);
    FixCardCoord();
}

void GameDraw::BeginRound() {
    const GameInfo& info = _gi->table.Info;
    const auto& t = GetApp().Texts();
    _roundText.SetText(RoundLabel(t, info.Round));
    ShowLimit();
    ClearTurnHighlights();
}

void GameDraw::EndGame() {
    HideTable();
    GetApp().Tweens().Kill(_heartBreakFade);
    // Hidden directly, without relying on the killed fade to reach its onComplete.
    _heartBreakImage.SetVisible(false);
}

// Hands, the card in the trick and the taken cards are handled in turn for each seat. `p->Uid`
// picks the seat at the table and `d` its place on the screen, and the two must not be mixed. Pass
// `firstSet` as true whenever the human's hand was reordered or its raised cards change, or its
// old targets stay.
void GameDraw::SetCardCoord(bool firstSet) {
    const float s = CardBase::CardScale();
    const Table& table = _gi->table;
    for (const auto& p : _pm->Players) {
        const int d = p->DispIndex;
        const Seat& seat = table.Seats[static_cast<size_t>(p->Uid)];
        const CardList hand = _cm->HandOf(p->Uid);
        for (size_t j = 0; j < hand.size(); ++j) {
            // The human's hand keeps its gaps during play: a card that leaves it leaves its place empty.
            if (d != 0 || firstSet) {
                CardData* c = hand[j];
                const Engine::Vec2 at = TrickHandPlace(_dp, d, static_cast<int>(j));
                c->ToX = at.x;
                c->ToY = at.y + (seat.IsChanged(static_cast<CardID>(c->Uid)) ? ChangedRise : 0.0f);
                c->ToScaleX = c->ToScaleY = d == 0 ? s : s * OtherHandScale;
            }
        }
        if (CardData* f = _cm->FieldOf(p->Uid)) {
            f->ToX = _dp.Field[d].x;
            f->ToY = _dp.Field[d].y;
            f->ToScaleX = f->ToScaleY = s;
        }
        // Counts penalty cards only, so other taken cards leave no gaps in the row: the first
        // three lie at -67, -58 and -49 from the plate's x.
        int penalty = 0;
        for (CardData* c : _cm->HavingsOf(p->Uid)) {
            if (CardsUtil::IsMinusCard(static_cast<CardID>(c->Uid))) {
                c->ToX = _dp.PlayerWindow[d].x + PenaltyOffsetX + PenaltyStep * static_cast<float>(penalty++);
                c->ToY = _dp.PlayerWindow[d].y + PenaltyOffsetY;
                c->ToScaleX = c->ToScaleY = PenaltyScale;
            } else {
                // The rest of a taken trick goes into the taker's plate (the layout puts Havings there), shrinking
                // as it goes: it stays on the table and never crosses another seat's pieces or the banner.
                c->ToX = _dp.Havings[d].x;
                c->ToY = _dp.Havings[d].y;
                c->ToScaleX = c->ToScaleY = 0;
            }
        }
    }
}

void GameDraw::FixCardCoord() {
    FixCards(_cm->AllCards, true);
}

// The picture fades out in a tween that counts, so that the table waits for it before the next card is played.
void GameDraw::DispHeartBreak() {
    auto& tweens = GetApp().Tweens();
    // A fade still running would go on lowering the opacity and hide the picture too early.
    tweens.Kill(_heartBreakFade);
    _heartBreakImage.SetOpacity(1);
    _heartBreakImage.SetVisible(true);
    _heartBreakFade = tweens.Value(Life(), 1, 0, [this](float a) { _heartBreakImage.SetOpacity(a); },
                                   {.duration = static_cast<float>(HeartBreakFadeSeconds),
                                    .onComplete = [this] { _heartBreakImage.SetVisible(false); }});
}

}  // namespace Tavirone::Hearts
