/*
 * Turns a stored layout into window positions for the current number of seats, then places plates,
 * signs and cards from them. The layout as read stays untouched in _layout, while _dp holds the
 * positions worked out from it, and the placing code reads _dp only. So SetDrawPosition has to run
 * before PlaceSigns or SetCardCoord whenever the seat count or the spread changes. Cards are
 * placed in two steps: SetCardCoord writes their targets, and FixCardCoord hands them to FixCards.
 * The remaining methods show or hide signs without touching positions.
 */
#include "games/dobon/game_draw.h"

#include "engine/app.h"
#include "games/dobon/cards_manager.h"
#include "games/dobon/game_info.h"
#include "games/dobon/players_manager.h"
#include "games/dobon/terms.h"

namespace Tavirone::Dobon {

namespace {

// The buttons of play stand left and right of the human's plate at the bottom, under its hand: half the plate,
// a gap and half a button from the plate's centre.
constexpr float ButtonsBesidePlate = 220;

// Four at the table sit round it as five do, but with one seat at the top in place of two: the second and third
// top places of the layout meet in the middle.
DrawPosition ForSeats(const DrawPosition& five, int playerNum) {
    // With MaxPlayerNum at five, only a count of four is rearranged; any other count gets the
    // five-seat layout unchanged.
    if (playerNum != MaxPlayerNum - 1) return five;
    DrawPosition four = five;
    const auto mid = [](Engine::Vec2 a, Engine::Vec2 b) { return Engine::Vec2{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
    // Midpoints are read from `five`, so overwriting entry 3 of `four` below cannot disturb them.
    // Top places at x -150 and 150, for example, meet at 0.
    four.CardBase[2] = mid(five.CardBase[2], five.CardBase[3]);
    four.PlayerWindow[2] = mid(five.PlayerWindow[2], five.PlayerWindow[3]);
    four.CardBase[3] = five.CardBase[4];
    four.PlayerWindow[3] = five.PlayerWindow[4];
    four.IntervalCard[3] = five.IntervalCard[4];
    four.MaxWidthCard[3] = five.MaxWidthCard[4];
    return four;
}

}  // namespace

// The base class wakes first, and EndGame comes last because it hides signs through the handles
// and the banner bound here.
void GameDraw::Awake() {
    VersusDraw::Awake();
    _cm = GetScene().Get<CardsManager>();
    _pm = GetScene().Get<PlayersManager>();
    _gi = GetScene().Get<GameInfoComponent>();
    auto& controls = GetScene().Controls();
    for (int d = 0; d < MaxPlayerNum; ++d)
        _reachDisplay[static_cast<size_t>(d)] =
            controls.Find<Engine::TextControl>("reachDisplay[" + std::to_string(d) + "]");
    _suitImage = controls.Find<Engine::TextControl>("eightSuitImage");
    _arrowsNormal = controls.Find<Engine::Control>("arrowsNormal");
    _arrowsReverse = controls.Find<Engine::Control>("arrowsReverse");
    _passButton = controls.Find<Engine::ButtonControl>("passButton");
    _declareButton = controls.Find<Engine::ButtonControl>("declareButton");
    _dobonButton = controls.Find<Engine::ButtonControl>("dobonButton");
    _cutIn.Bind(controls, "cutInDisplay");
    EndGame();
}

// Positions are worked out even when reading fails, and the result still reports the failure.
// Needs Awake to have run, since SetDrawPosition writes through _cm.
bool GameDraw::ReadLayout(const Engine::Json& layout) {
    const bool read = ReadDrawPosition(layout, _layout);
    SetDrawPosition();
    return read;
}

// Starts afresh from _layout on each call, so repeated calls do not add one shift to another.
void GameDraw::SetDrawPosition() {
    const DrawPosition seated = ForSeats(_layout, _playerNum);
    _dp = seated;
    // The human's plate, hand and buttons go down with the bottom edge as one, the top its hand may grow to as
    // well; a computer seat moves with its plate; the piles keep to the middle band.
    const float humanBy = _spread.Y(seated.CardBase[0].y) - seated.CardBase[0].y;
    // One shift for all three keeps the distances between the human's hand, plate and height limit
    // as the layout gives them.
    _dp.CardBase[0].y += humanBy;
    _dp.PlayerWindow[0].y += humanBy;
    _dp.HandTop += humanBy;
    for (size_t d = 1; d < MaxPlayerNum; ++d) {
        // The plate's height is taken before spreading, from `seated`, so that hand and plate are
        // both worked out from the same unshifted layout.
        const float plateY = seated.PlayerWindow[d].y;
        _dp.CardBase[d] = _spread.WithPlate(seated.CardBase[d], plateY);
        _dp.PlayerWindow[d] = _spread.Point(seated.PlayerWindow[d]);
    }
    _dp.Pool = _spread.Point(seated.Pool);
    _dp.Field = _spread.Point(seated.Field);
    // The cards manager keeps its own copy of the draw pile's place, which must follow each change
    // of _dp.
    _cm->DeckX = _dp.Pool.x;
    _cm->DeckY = _dp.Pool.y;
}

void GameDraw::PlaceSigns() {
    for (size_t d = 0; d < MaxPlayerNum; ++d) {
        const Engine::Vec2 at =
            d == 0 ? Engine::Vec2{0, _dp.CardBase[0].y} : Engine::Vec2{_dp.PlayerWindow[d].x, _dp.CardBase[d].y};
        _reachDisplay[d].SetPosition(at);
    }
    const Engine::Vec2 plate = _dp.PlayerWindow[0];
    _passButton.SetPosition({plate.x - ButtonsBesidePlate, plate.y});
    // Shares its spot with the Dobon button, so showing both at once would lay one over the other.
    // With the plate at x 0 they stand at 220 and the pass button at -220.
    _declareButton.SetPosition({plate.x + ButtonsBesidePlate, plate.y});
    _dobonButton.SetPosition({plate.x + ButtonsBesidePlate, plate.y});
    _suitImage.SetPosition({_dp.Field.x + SuitImageOffset.x, _dp.Field.y + SuitImageOffset.y});
    const Engine::Vec2 middle{(_dp.Pool.x + _dp.Field.x) / 2 + ArrowsOffset.x, _dp.Field.y + ArrowsOffset.y};
    _arrowsNormal.SetPosition(middle);
    _arrowsReverse.SetPosition(middle);
}

void GameDraw::BeginGame(int playerNum) {
    SpreadAndShowPlates(
        playerNum, [this](int d) { return _dp.PlayerWindow[static_cast<size_t>(d)]; }, _gi->table.Info.RoundNum);
    PlaceSigns();
    HideSuitImage();
    HideCutIn();
    HideReach();
    HideArrows();
    HideRoundFinishInfo();
}

// The positions come first because the later steps read them, and the card targets must be renewed
// before FixCardCoord uses them.
void GameDraw::Respread() {
    SetDrawPosition();
    PlacePlates([this](int d) { return _dp.PlayerWindow[static_cast<size_t>(d)]; });
    PlaceSigns();
    SetCardCoord();
    FixCardCoord();
}

void GameDraw::BeginRound() {
    ClearTurnHighlights();
    SetRound(_gi->table.Info.Round, _gi->table.Info.RoundNum);
}

void GameDraw::EndGame() {
    HideTable();
    HideSuitImage();
    HideCutIn();
    HideReach();
    HideArrows();
}

// Writes targets only. A hand card's place depends on its index and the hand's size, so this must
// run again after cards change hands; a card in no hand or pile keeps its old target.
void GameDraw::SetCardCoord() {
    const float s = CardBase::CardScale();
    const float w = CardBase::ActualWidth(), h = CardBase::ActualHeight();
    for (const auto& p : _pm->Players) {
        const int d = p->DispIndex;
        const CardList hand = _cm->HandOf(p->Uid);
        const int n = static_cast<int>(hand.size());
        for (int k = 0; k < n; ++k) {
            CardData* c = hand[static_cast<size_t>(k)];
            const Engine::Vec2 at = d == 0 ? LocalHandPlace(_dp, k, n, w, h) : ComHandPlace(_dp, d, k, n);
            c->ToX = at.x;
            c->ToY = at.y;
            c->ToScaleX = c->ToScaleY = d == 0 ? s : s * OtherHandScale;
        }
    }
    for (CardData* c : _cm->PoolCards()) {
        c->ToX = _dp.Pool.x;
        c->ToY = _dp.Pool.y;
        c->ToScaleX = c->ToScaleY = s * PoolScale;
    }
    for (CardData* c : _cm->FieldCards()) {
        c->ToX = _dp.Field.x;
        c->ToY = _dp.Field.y;
        c->ToScaleX = c->ToScaleY = s;
    }
}

void GameDraw::FixCardCoord() {
    FixCards(_cm->AllCards, true);
}

void GameDraw::DispSuitImage(Suit suit) {
    static constexpr const char* Glyphs[] = {"\u2660", "\u2665", "\u2666", "\u2663"};
    const int i = static_cast<int>(suit);
    // A suit outside 0 to 3 has no glyph, and the sign then stays as it was, shown or hidden.
    if (i < 0 || i > 3) return;
    _suitImage.SetText(Glyphs[i]);
    _suitImage.SetProperty("kind", i);
    _suitImage.SetVisible(true);
}

void GameDraw::DispCutIn(CutIn cutIn, int twoSequence) {
    const auto& t = GetApp().Texts();
    std::string text;
    switch (cutIn) {
        case CutIn::Two:
        case CutIn::Two2:
        case CutIn::Two3:
        case CutIn::Two4:
            // The number comes from DrawCountFor, so the banner follows the rules' own count;
            // twoSequence matters to these cases alone.
            text = t.Text(Term::CutInTwo) + std::to_string(DrawCountFor(twoSequence)) + t.Text(Term::CutInTwoLast);
            break;
        case CutIn::Eight:
            text = t.Text(Term::CutInEight);
            break;
        case CutIn::Reverse:
            text = t.Text(Term::CutInReverse);
            break;
        case CutIn::Skip:
            text = t.Text(Term::CutInSkip);
            break;
        case CutIn::Forget:
            text = t.Text(Term::CutInForget);
            break;
        case CutIn::Dobon:
            text = t.Text(Term::CutInDobon);
            break;
        case CutIn::None:
            // Returns before Show, so a banner already up is left alone.
            return;
    }
    _cutIn.Show(text, static_cast<int>(cutIn));
}

void GameDraw::HideReach() const {
    // Covers all MaxPlayerNum marks, including those of places with nobody seated.
    for (const auto& r : _reachDisplay)
        r.SetVisible(false);
}

void GameDraw::DispArrows(bool isReverse) const {
    _arrowsNormal.SetVisible(!isReverse);
    _arrowsReverse.SetVisible(isReverse);
}

void GameDraw::HideArrows() const {
    _arrowsNormal.SetVisible(false);
    _arrowsReverse.SetVisible(false);
}

}  // namespace Tavirone::Dobon
