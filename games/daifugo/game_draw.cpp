/*
 * Works out where the cards, plates and marks of the table belong, and shows or hides its banners
 * and lamps. ReadLayout() keeps the raw places for every seat count, SetDrawPosition() copies the
 * row of the current count into _pos and spreads it, and the later placing reads _pos.
 * SetCardCoord() writes only target values into the cards, with FixCardCoord() as a separate step
 * after it. The begin and end methods reset what the previous round or game left showing.
 */
#include "games/daifugo/game_draw.h"

#include "core/versus/versus_dialogs.h"
#include "engine/app.h"
#include "games/daifugo/cards_manager.h"
#include "games/daifugo/players.h"

namespace Tavirone::Daifugo {

namespace Term {
// These are text keys, looked up when a banner or mark is shown. The order that matters is the one
// in the Texts arrays further down, not the order here.
inline constexpr const char* BannerKakumei = "DaifugoBannerKakumei";
inline constexpr const char* BannerEightCut = "DaifugoBannerEightCut";
inline constexpr const char* BannerElevenBack = "DaifugoBannerElevenBack";
inline constexpr const char* BannerTieDown = "DaifugoBannerTieDown";
inline constexpr const char* BannerSpade3 = "DaifugoBannerSpade3";
inline constexpr const char* BannerCardChange = "DaifugoBannerCardChange";
inline constexpr const char* MarkGoal = "DaifugoMarkGoal";
inline constexpr const char* MarkFoul = "DaifugoMarkFoul";
inline constexpr const char* MarkMiyakoOchi = "DaifugoMarkMiyakoOchi";
}  // namespace Term

namespace {

Engine::Vec2 Point(const Engine::Json& j) {
    return {j[0].AsFloat(), j[1].AsFloat()};
}

}  // namespace

// The managers are found before the base's Awake(), so that any override it calls can already use
// them; until then PlayerNum() answers 4. The closing EndGame() starts the table off hidden.
void GameDraw::Awake() {
    _cm = GetScene().Get<CardsManager>();
    _pm = GetScene().Get<PlayersManager>();
    VersusDraw::Awake();
    auto& controls = GetScene().Controls();
    _marks.Bind(controls);
    for (int k = 0; k < ExchangeMarkNum; ++k)
        _exchangeMark[k] = controls.Find<Engine::TextControl>("exchangeMark[" + std::to_string(k) + "]");
    _judgeDisplay.Bind(controls, "judgeDisplay", "judgeText");
    _kakumeiText = controls.Find<Engine::TextControl>("kakumeiText", _gameInfoWindow.Id());
    _tieDownText = controls.Find<Engine::TextControl>("tieDownText", _gameInfoWindow.Id());
    _elevenBackText = controls.Find<Engine::TextControl>("elevenBackText", _gameInfoWindow.Id());
    EndGame();
}

// Expects the keys "4", "5" and "6", each an array with exactly that many seats, and stores count
// n in row n - 4. It returns false at the first count that does not fit, with the smaller counts
// already stored. A fieldBase other than "Right" or "Left" is taken as Center.
bool GameDraw::ReadLayout(const Engine::Json& layout) {
    for (int n = 4; n <= MaxPlayerNum; ++n) {
        const auto seats = layout[std::to_string(n)];
        if (!seats.IsArray() || static_cast<int>(seats.Size()) != n) return false;
        for (int d = 0; d < n; ++d) {
            const auto s = seats[d];
            PlayerPosition& p = _layouts[static_cast<size_t>(n - 4)][static_cast<size_t>(d)];
            p.deal = Point(s["deal"]);
            p.dealInterval = s["dealInterval"].AsFloat();
            p.field = Point(s["field"]);
            p.fieldInterval = s["fieldInterval"].AsFloat();
            p.fieldWidth = s["fieldWidth"].AsFloat();
            p.information = Point(s["information"]);
            p.pass = Point(s["pass"]);
            p.result = Point(s["result"]);
            const std::string base = s["fieldBase"].AsString("Center");
            p.fieldBase = base == "Right" ? FieldBase::Right : base == "Left" ? FieldBase::Left : FieldBase::Center;
        }
    }
    return true;
}

int GameDraw::PlayerNum() const {
    return _pm ? _pm->PlayerNum : 4;
}

// Starts again from the raw layout on every call, so repeated calls do not add one spread to
// another. The deal, pass and result places are moved with the plate's raw height, taken before
// the plate itself is spread. The clamp keeps the row index within 0 to 2.
void GameDraw::SetDrawPosition() {
    const int n = std::clamp(PlayerNum(), 4, MaxPlayerNum);
    _pos = _layouts[static_cast<size_t>(n - 4)];
    for (PlayerPosition& p : _pos) {
        const float plateY = p.information.y;
        p.deal = _spread.WithPlate(p.deal, plateY);
        p.pass = _spread.WithPlate(p.pass, plateY);
        p.result = _spread.WithPlate(p.result, plateY);
        p.information = _spread.Point(p.information);
        p.field = _spread.Point(p.field);
    }
}

void GameDraw::PlaceMarks() {
    for (int d = 0; d < PlayerNum(); ++d) {
        // The human's pass mark stands beside its plate, so that its own class and total stay in view.
        _marks.SetPassCompact(d, d == 0);
        _marks.Place(d, _pos[d].pass, _pos[d].result);
    }
}

void GameDraw::BeginGame() {
    SpreadAndShowPlates(
        PlayerNum(), [this](int d) { return _pos[static_cast<size_t>(d)].information; },
        GetScene().Get<GameInfoComponent>()->Info.RoundNum);
    // Every seat begins a game as a commoner: no class of the last game stays on its plate.
    for (int d = 0; d < PlayerNum(); ++d)
        SetClass(d, DaifugoClass::Heimin);
    PlaceMarks();
}

// The old height of the human's hand must be read before SetDrawPosition() overwrites _pos. If it
// goes from -300 to -340, every card of that hand gets 40 taken off its ToY, with ToX untouched.
// SetCardCoord(false) then leaves this hand alone and places the rest anew.
void GameDraw::Respread() {
    const float ownWas = _pos[0].deal.y;
    SetDrawPosition();
    for (int d = 0; d < PlayerNum(); ++d)
        _playerWindow[d].SetPosition(_pos[d].information);
    PlaceMarks();
    // The human's hand keeps its gaps: every card moves by as much as the hand's first place did.
    const float by = _pos[0].deal.y - ownWas;
    for (const auto& p : _pm->Players)
        if (p->DispIndex == 0)
            for (CardData* c : p->Cards)
                c->ToY += by;
    SetCardCoord(false);
    FixCardCoord();
}

void GameDraw::BeginRound() {
    const auto& gi = GetScene().Get<GameInfoComponent>()->Info;
    SetRound(gi.Round, gi.RoundNum);
    for (const auto& p : _pm->Players) {
        SetTurnPlayerWindow(p->DispIndex, false);
        SetRoundPoint(p->DispIndex, p->RoundPoint);
        SetClass(p->DispIndex, p->MyClass);
    }
    // Clears whatever the last round left on the table, so a round starts from the same state as
    // it ends in.
    EndRound();
}

void GameDraw::EndRound() {
    HideJudgeDisplay();
    HideExchangeMarks();
    HideResultDisplay();
    HidePassDisplay();
    HideAllFieldStatus();
    HideRoundFinishInfo();
}

void GameDraw::EndGame() {
    HideTable();
    _marks.HideAll();
    HideJudgeDisplay();
    HideExchangeMarks();
    HideAllFieldStatus();
}

// Sets targets for three groups: hands, plays on the field, and discards. The human's hand is laid
// on its grid only when firstSet is true; otherwise its cards keep their targets, and with them
// the gaps left by played cards. Discards get a new place but keep their scale.
void GameDraw::SetCardCoord(bool firstSet) {
    const float s = CardBase::CardScale();
    const float w = CardBase::ActualWidth();
    for (const auto& p : _pm->Players) {
        const int d = p->DispIndex;
        const PlayerPosition& pos = _pos[static_cast<size_t>(d)];
        for (size_t j = 0; j < p->Cards.size(); ++j) {
            CardData* c = p->Cards[j];
            if (d != 0) {
                c->ToX = pos.deal.x + pos.dealInterval * static_cast<float>(j);
                c->ToY = pos.deal.y;
                c->ToScaleX = c->ToScaleY = s * OtherHandScale;
            } else if (firstSet) {
                const Engine::Vec2 at = HandGrid::Place(pos.deal, pos.dealInterval, static_cast<int>(j));
                c->ToX = at.x;
                c->ToY = at.y;
                c->ToScaleX = c->ToScaleY = s;
            }
        }
        for (const CardList& play : p->Fields) {
            const float n = static_cast<float>(play.size());
            float step = pos.fieldInterval;
            // Closes up a run that is too wide. With w 100, step 40, six cards and fieldWidth 250,
            // the run would take 300, so the step becomes 150 / 5 = 30. The test against w keeps
            // the new step above zero, and n > 1 avoids dividing by zero.
            if (pos.fieldWidth > w && n > 1 && w + step * (n - 1) > pos.fieldWidth)
                step = (pos.fieldWidth - w) / (n - 1);
            // x is the centre of the first card. With step 30 and six cards, Center puts the first
            // card 75 left of the field point and the last 75 right of it; Right puts the last
            // card on the point, and Left the first.
            float x = pos.field.x;
            if (pos.fieldBase == FieldBase::Center) x = pos.field.x - (w + step * (n - 1)) / 2 + w / 2;
            if (pos.fieldBase == FieldBase::Right) x = pos.field.x - step * (n - 1);
            for (size_t k = 0; k < play.size(); ++k) {
                play[k]->ToX = x + step * static_cast<float>(k);
                play[k]->ToY = pos.field.y;
                play[k]->ToScaleX = play[k]->ToScaleY = s;
            }
        }
    }
    for (CardData* c : _cm->Discard) {
        c->ToX = DiscardX;
        c->ToY = 0;
    }
}

void GameDraw::FixCardCoord() {
    FixCards(_cm->AllCards);
}

void GameDraw::SetJudgeDisplay(JudgeType judge) {
    // Indexed by the enum's value, so the order must follow JudgeType. The same number goes to the
    // banner as its kind.
    static constexpr const char* Texts[] = {Term::BannerKakumei, Term::BannerEightCut, Term::BannerElevenBack,
                                            Term::BannerTieDown, Term::BannerSpade3,   Term::BannerCardChange};
    _judgeDisplay.Show(GetApp().Texts().Text(Texts[static_cast<int>(judge)]), static_cast<int>(judge));
}

void GameDraw::SetResultDisplay(int d, ResultType result) {
    // The order must follow ResultType in the same way.
    static constexpr const char* Texts[] = {Term::MarkGoal, Term::MarkFoul, Term::MarkMiyakoOchi};
    _marks.ShowResult(d, GetApp().Texts().Text(Texts[static_cast<int>(result)]), static_cast<int>(result));
}

void GameDraw::HideResultDisplay() {
    _marks.HideResults();
}

void GameDraw::HidePassDisplay() {
    _marks.HidePasses();
}

// Tags are placed from the cards' current X() and Y(), not their targets, and do not follow later
// movement, so the cards should already lie in place. Changed cards beyond the second get no tag.
void GameDraw::MarkExchange(const CardList& cards, ExchangeMark kind) {
    // Across the foot of the card, clear of its corner index.
    const float footUp = CardBase::ActualHeight() / 2 - 22;
    int k = 0;
    for (const CardData* c : cards) {
        if (!c->IsChanged || k == ExchangeMarkNum) continue;
        const Engine::TextControl& mark = _exchangeMark[k++];
        mark.SetProperty("kind", static_cast<int>(kind));
        mark.SetPosition({c->X(), c->Y() - footUp});
        mark.SetVisible(true);
    }
    // k goes on from the last tag used, so one changed card leaves the second tag hidden.
    for (; k < ExchangeMarkNum; ++k)
        _exchangeMark[k].SetVisible(false);
}

void GameDraw::HideExchangeMarks() {
    for (const Engine::TextControl& mark : _exchangeMark)
        mark.SetVisible(false);
}

void GameDraw::SetDispFieldStatus(FieldStatusType type, bool show) {
    switch (type) {
        case FieldStatusType::Kakumei:
            _kakumeiText.SetVisible(show);
            break;
        case FieldStatusType::TieDown:
            _tieDownText.SetVisible(show);
            break;
        case FieldStatusType::ElevenBack:
            _elevenBackText.SetVisible(show);
            break;
    }
}

void GameDraw::HideAllFieldStatus() {
    _kakumeiText.SetVisible(false);
    _tieDownText.SetVisible(false);
    _elevenBackText.SetVisible(false);
}

}  // namespace Tavirone::Daifugo
