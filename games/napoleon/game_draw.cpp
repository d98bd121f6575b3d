/*
 * Keeps the Napoleon screen in step with the table: it works out where cards belong and sets the
 * texts of the plates, panels and info bar. Awake finds the controls and ReadLayout fills the raw
 * layout, from which SetDrawPosition derives the positions in use. SetCardCoord then writes target
 * places into the cards and FixCardCoord applies them, so the positions must be current before
 * either runs. The game's state is read from the shared table and never changed here, and the
 * texts do not follow it by themselves: the matching setter has to be called after a change.
 */
#include "games/napoleon/game_draw.h"

#include "core/versus/versus_dialogs.h"
#include "core/widgets/palette.h"
#include "engine/app.h"
#include "engine/log.h"
#include "games/napoleon/cards_manager.h"
#include "games/napoleon/game_info.h"
#include "games/napoleon/players_manager.h"
#include "games/napoleon/terms.h"

namespace Tavirone::Napoleon {

namespace {

// The suit marks of the plates and the info bar, and their ink: red suits in red.
const char* SuitMark(Suit s) {
    switch (s) {
        case Suit::Spade:
            return "\u2660";
        case Suit::Heart:
            return "\u2665";
        case Suit::Diamond:
            return "\u2666";
        case Suit::Club:
            return "\u2663";
        default:
            // A suit without a mark gives an empty string, not null, so the result can go straight
            // into a text control.
            return "";
    }
}
Engine::Color SuitInk(Suit s) {
    return s == Suit::Heart || s == Suit::Diamond ? Palette::RedOnDark : Engine::Color{1, 1, 1, 1};
}

const char* WinReasonTerm(WinReason r) {
    switch (r) {
        case WinReason::Joker:
            return Term::Joker;
        case WinReason::Yoromeki:
            return Term::Yoromeki;
        case WinReason::Almighty:
            return Term::Almighty;
        case WinReason::TrumpJack:
            return Term::TrumpJack;
        case WinReason::ReverseJack:
            return Term::ReverseJack;
        case WinReason::SameTwo:
            return Term::SameTwo;
        case WinReason::Trump:
            return Term::Trump;
        case WinReason::Lead:
            return Term::Lead;
        default:
            // Null means there is no word to show; SetWinReason tests for it.
            return nullptr;
    }
}

}  // namespace

// ---- a plate ----

void PlayerWindow::BindTexts(Engine::ControlSet& controls, int root) {
    PointsPlayerWindow::BindTexts(controls, root);
    // Every lookup is given this plate's root, as the plates use the same control names.
    _postText = controls.Find<Engine::TextControl>("postText", root);
    _candidateSuit = controls.Find<Engine::TextControl>("candidateSuit", root);
    _candidateNumText = controls.Find<Engine::TextControl>("candidateNumText", root);
    _passText = controls.Find<Engine::TextControl>("passText", root);
}

void PlayerWindow::SetCandidateState(const Seat& seat, const std::string& counter) const {
    // Each branch sets the visibility of all three texts, so a bid and a pass never show together.
    // In any other state the plate is left as it was; clearing it takes HideCandidateState.
    if (seat.CandidateState == CandidateStates::Pass) {
        _candidateSuit.SetVisible(false);
        _candidateNumText.SetVisible(false);
        _passText.SetVisible(true);
    } else if (seat.CandidateState == CandidateStates::Done) {
        _candidateSuit.SetText(SuitMark(seat.CandidateSuit));
        _candidateSuit.SetColor(SuitInk(seat.CandidateSuit));
        _candidateSuit.SetVisible(true);
        _candidateNumText.SetText(std::to_string(seat.CandidateNum) + counter);
        _candidateNumText.SetVisible(true);
        _passText.SetVisible(false);
    }
}

void PlayerWindow::HideCandidateState() const {
    _candidateSuit.SetVisible(false);
    _candidateNumText.SetVisible(false);
    _passText.SetVisible(false);
}

void PlayerWindow::SetPostText(const std::string& text, Engine::Color color) const {
    _postText.SetText(text);
    // With an empty text the colour argument is ignored and the old ink stays.
    if (!text.empty()) _postText.SetColor(color);
}

// ---- the table ----

void GameDraw::Awake() {
    // The base goes first: _gameInfoWindow belongs to it, and its id is used in the lookups below.
    VersusDraw::Awake();
    _cm = GetScene().Get<CardsManager>();
    _pm = GetScene().Get<PlayersManager>();
    _gi = GetScene().Get<GameInfoComponent>();
    auto& controls = GetScene().Controls();
    _centerPanel = controls.Find<Engine::Control>("centerPanel");
    // The text is looked up under the panel's id, so the panel has to be found before it. The
    // judge and result displays follow the same order.
    _centerText = controls.Find<Engine::TextControl>("centerPanelText", _centerPanel.Id());
    _judgeDisplay = controls.Find<Engine::Control>("judgeDisplay");
    _judgeText = controls.Find<Engine::TextControl>("judgeDisplayText", _judgeDisplay.Id());
    _resultDisplay = controls.Find<Engine::Control>("resultDisplay");
    _resultText = controls.Find<Engine::TextControl>("resultDisplayText", _resultDisplay.Id());
    _exposedAdcDisplay = controls.Find<Engine::Control>("exposedAdcDisplay");
    _trumpSuit = controls.Find<Engine::TextControl>("trumpSuit", _gameInfoWindow.Id());
    _declareNumText = controls.Find<Engine::TextControl>("declareNumText", _gameInfoWindow.Id());
    _adcText = controls.Find<Engine::TextControl>("adcText", _gameInfoWindow.Id());
    // Starts with everything hidden. It must come after the lookups, because it hides the controls
    // they found.
    EndGame();
}

bool GameDraw::ReadLayout(const Engine::Json& layout) {
    const bool read =
        ReadTrickLayout(layout, _layout) && ReadLayoutSeats(layout["Central"], _layout.Central, LayoutPoint);
    // Runs even when reading failed, in which case the positions come from whatever _layout then
    // holds; the returned false tells the caller.
    SetDrawPosition();
    return read;
}

void GameDraw::SetDrawPosition() {
    // _layout stays as read and _dp is derived from it anew, so repeated calls do not add up. The
    // assignment replaces the whole of _dp, which is why the widow's places are filled in
    // afterwards.
    _dp = _spread.TrickSeats(_layout);
    for (size_t k = 0; k < WidowSize; ++k)
        _dp.Central[k] = _spread.Point(_layout.Central[k]);
}

std::string GameDraw::Counter() const {
    return GetApp().Texts().Text(Term::Cards);
}

void GameDraw::BeginGame() {
    // The lambda looks into _dp when it is called, not when it is made, so it gives the places as
    // they are at that moment.
    SpreadAndShowPlates(
        SeatCount, [this](int d) { return _dp.PlayerWindow[static_cast<size_t>(d)]; }, _gi->table.GameRules.RoundNum);
    for (int d = 0; d < SeatCount; ++d)
        _playerWindow[d].HideCandidateState();
    HideCenterPanel();
    HideWinReason();
    HideWinner();
    SetExposedAdc(false);
}

void GameDraw::Respread() {
    // Must be saved before SetDrawPosition overwrites it. The difference is how far the human's
    // hand has to move: from -300 to -320 gives -20.
    const float ownWas = _dp.CardBase[0].y;
    SetDrawPosition();
    MovePlatesAndOwnHand([this](int d) { return _dp.PlayerWindow[static_cast<size_t>(d)]; }, _cm->HandOf(_pm->MyUid),
                         _dp.CardBase[0].y - ownWas);
    // The human's hand was just shifted as a whole, gaps included. Passing true here would lay it
    // out from the first place again and close the gaps.
    SetCardCoord(false);
    FixCardCoord();
}

void GameDraw::BeginRound() {
    const Table& table = _gi->table;
    SetRound(table.Round, table.GameRules.RoundNum);
    ClearTurnHighlights();
    ShowGameState(false);
    ClearNapoleonInfo();
    // EndRound leaves the bids on the plates, so they are cleared here before new ones are made.
    HideAllCandidateStates();
}

void GameDraw::EndRound() {
    // Hides without reading the table, which is why Awake can reach it through EndGame before any
    // game has begun.
    ShowGameState(false);
    HideCenterPanel();
    HideWinReason();
    HideWinner();
    ClearNapoleonInfo();
    SetExposedAdc(false);
}

void GameDraw::EndGame() {
    HideTable();
    EndRound();
}

void GameDraw::SetCardCoord(bool firstSet) {
    const float s = CardBase::CardScale();
    for (const auto& p : _pm->Players) {
        const int d = p->DispIndex;
        // Uid selects the cards and DispIndex the place on the screen; the two must not be
        // swapped.
        const CardList hand = _cm->HandOf(p->Uid);
        for (size_t j = 0; j < hand.size(); ++j) {
            CardData* c = hand[j];
            // The human's in rows of seven: ten cards fill 7 and 3, thirteen with the widow 7 and 6.
            if (d != 0 || firstSet) {
                // The place follows from the card's position in the list, so the other hands close
                // up as cards leave them.
                const Engine::Vec2 at = TrickHandPlace(_dp, d, static_cast<int>(j));
                c->ToX = at.x;
                c->ToY = at.y;
                c->ToScaleX = c->ToScaleY = d == 0 ? s : s * OtherHandScale;
            }
            // During play the human's hand keeps its gaps: a card that leaves it leaves its place empty.
        }
        // A seat without a card in the trick has null here and is passed over.
        if (CardData* f = _cm->FieldOf(p->Uid)) {
            f->ToX = _dp.Field[d].x;
            f->ToY = _dp.Field[d].y;
            f->ToScaleX = f->ToScaleY = s;
        }
        const CardList pictures = _cm->PicturesOf(p->Uid);
        for (size_t k = 0; k < pictures.size(); ++k) {
            CardData* c = pictures[k];
            // The row always starts at the same left end and grows to the right. With twenty
            // picture cards the offset is -9 * 19 / 2 = -85.5, so the first lies at -85.5 and the
            // twentieth at -85.5 + 171 = 85.5 from the plate's centre.
            c->ToX = _dp.PlayerWindow[d].x + PictureOffsetX + PictureStep * static_cast<float>(k);
            c->ToY = _dp.PlayerWindow[d].y + PictureOffsetY;
            c->ToScaleX = c->ToScaleY = PictureScale;
        }
        for (CardData* c : _cm->DiscardsOf(p->Uid)) {
            // Only the place is set; the target scale stays what it was.
            c->ToX = _dp.Havings[d].x;
            c->ToY = _dp.Havings[d].y;
        }
    }
    const CardList central = _cm->Central();
    // The second bound keeps the index within the three widow places, however many cards the list
    // holds.
    for (size_t k = 0; k < central.size() && k < WidowSize; ++k) {
        central[k]->ToX = _dp.Central[k].x;
        central[k]->ToY = _dp.Central[k].y;
        central[k]->ToScaleX = central[k]->ToScaleY = s;
    }
}

void GameDraw::FixCardCoord() {
    FixCards(_cm->AllCards, true);
}

void GameDraw::UpdateDrawPosition() {
    SetDrawPosition();
    for (int d = 0; d < SeatCount; ++d)
        _playerWindow[d].SetPosition(_dp.PlayerWindow[d]);
    // Unlike Respread, this lays out the human's hand afresh too, so gaps left by played cards
    // close.
    SetCardCoord(true);
    FixCardCoord();
    Engine::Log::Info("Napoleon: the table layout was applied again");
}

void GameDraw::SetCandidateState(int dispIndex, const Seat& seat) const {
    _playerWindow[dispIndex].SetCandidateState(seat, Counter());
}

void GameDraw::HideCandidateState(int dispIndex) const {
    _playerWindow[dispIndex].HideCandidateState();
}

void GameDraw::HideAllCandidateStates() const {
    for (int d = 0; d < SeatCount; ++d)
        _playerWindow[d].HideCandidateState();
}

void GameDraw::ShowGameState(bool show) const {
    // Switches only the visibility of the role words. Their content comes from SetPostText, so a
    // role appears once both have been called.
    for (int d = 0; d < SeatCount; ++d)
        _playerWindow[d].ShowGameState(show);
}

// The Napoleon is known from the start; the adjutant and the allied players once the adjutant card is played.
void GameDraw::SetPostText() {
    const Table& table = _gi->table;
    const auto& t = GetApp().Texts();
    for (const auto& p : _pm->Players) {
        // Seats are indexed by Uid and plates by DispIndex.
        const Seat& seat = table.Seats[static_cast<size_t>(p->Uid)];
        const PlayerWindow& w = _playerWindow[p->DispIndex];
        // Tested first, so a seat flagged both as Napoleon and as adjutant reads as Napoleon, and
        // the adjutant's identity is not given away. Until the adjutant is exposed, the other
        // seats get an empty text.
        if (seat.IsNapoleon)
            w.SetPostText(t.Text(Term::Napoleon), NapoleonSide);
        else if (table.IsExposedAdc && seat.IsAdc)
            w.SetPostText(t.Text(Term::Adjutant), NapoleonSide);
        else if (table.IsExposedAdc)
            w.SetPostText(t.Text(Term::Allied), AlliedSide);
        else
            w.SetPostText("", NapoleonSide);
    }
}

void GameDraw::SetCenterPanel(const std::string& text, Engine::Color color) {
    _centerText.SetText(text);
    _centerText.SetColor(color);
    _centerPanel.SetVisible(true);
}

void GameDraw::HideCenterPanel() {
    _centerPanel.SetVisible(false);
}

void GameDraw::SetAdcNominate() {
    const Table& table = _gi->table;
    const auto& t = GetApp().Texts();
    // Takes the adjutant card and the trump from the table, so the winning bid must be in it
    // before this is called.
    const std::string name = CardsUtil::GetEffectString(table.AdcSuit, table.AdcRank, table.Trump,
                                                        [&t](const char* key) { return t.Text(key); });
    SetCenterPanel(t.Text(Term::AdjutantPrefix) + name, Palette::Gold);
}

void GameDraw::SetWinReason(WinReason reason) {
    const char* term = WinReasonTerm(reason);
    // Without a word the display is left as it is: an earlier reason stays until HideWinReason.
    if (!term) return;
    _judgeText.SetText(GetApp().Texts().Text(term));
    _judgeDisplay.SetVisible(true);
}

void GameDraw::HideWinReason() {
    _judgeDisplay.SetVisible(false);
}

void GameDraw::SetWinner(bool isNapoleonTeamWin) {
    // The wording takes the Napoleon's side: false reports that side's loss, not a win by name for
    // the allied one.
    _resultText.SetText(GetApp().Texts().Text(isNapoleonTeamWin ? Term::SideWins : Term::SideLoses));
    _resultDisplay.SetVisible(true);
}

void GameDraw::HideWinner() {
    _resultDisplay.SetVisible(false);
}

void GameDraw::SetNapoleonInfo() {
    const Table& table = _gi->table;
    const auto& t = GetApp().Texts();
    _trumpSuit.SetText(SuitMark(table.Trump));
    _trumpSuit.SetColor(SuitInk(table.Trump));
    // A bid of 13 reads as "13" followed directly by the counter word.
    _declareNumText.SetText(std::to_string(table.DeclaredNum) + Counter());
    _adcText.SetText(t.Text(Term::AdjutantPrefix) +
                     CardsUtil::GetEffectString(table.AdcSuit, table.AdcRank, table.Trump,
                                                [&t](const char* key) { return t.Text(key); }));
    _trumpSuit.SetVisible(true);
    _declareNumText.SetVisible(true);
    _adcText.SetVisible(true);
}

void GameDraw::ClearNapoleonInfo() {
    // The old texts stay in the hidden controls, so SetNapoleonInfo rewrites all three before
    // showing them.
    _trumpSuit.SetVisible(false);
    _declareNumText.SetVisible(false);
    _adcText.SetVisible(false);
}

void GameDraw::SetExposedAdc(bool isDisplay) {
    // Follows the argument, not the table's IsExposedAdc, so the caller has to keep the two in
    // step.
    _exposedAdcDisplay.SetVisible(isDisplay);
}

}  // namespace Tavirone::Napoleon
