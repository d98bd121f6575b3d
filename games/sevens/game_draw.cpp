/*
 * Works out where cards, plates and marks go, and shows the state of the seats. ReadLayout fills
 * _layout, SetDrawPosition derives the spread positions in _dp from it, and SetCardCoord turns
 * those and the current table into a target for the cards in play. Targets alone move nothing: the
 * cards are either animated to them by the caller or put there at once by FixCardCoord. Because
 * the table is the source, SetCardCoord has to run after the table's step and before the
 * animation.
 */
#include "games/sevens/game_draw.h"

#include "core/versus/versus_dialogs.h"
#include "engine/app.h"
#include "games/sevens/cards_manager.h"
#include "games/sevens/game_info.h"
#include "games/sevens/players_manager.h"
#include "games/sevens/terms.h"

namespace Tavirone::Sevens {

namespace {

bool IsPoint(const Engine::Json& j) {
    return j.IsArray() && j.Size() == 2;
}

// The counter after a number of times: " times", "回".
std::string Times(const Engine::Terms& t, int n) {
    return std::to_string(n) + t.Text(Term::Times);
}

}  // namespace

void GameDraw::Awake() {
    VersusDraw::Awake();
    _cm = GetScene().Get<CardsManager>();
    _pm = GetScene().Get<PlayersManager>();
    _gi = GetScene().Get<GameInfoComponent>();
    auto& controls = GetScene().Controls();
    _marks.Bind(controls);
    _passLimitText = controls.Find<Engine::TextControl>("passLimitText", _gameInfoWindow.Id());
    // The table and marks start hidden. EndGame uses the marks, so they must be bound before this
    // call.
    EndGame();
}

bool GameDraw::ReadLayout(const Engine::Json& layout) {
    // The chain stops at the first entry that does not fit, so after a false result some seat
    // arrays may have been read and others not. The two field points are taken over only when
    // everything was read; the drawing positions are worked out either way.
    const bool read = IsPoint(layout["FieldBase"]) && IsPoint(layout["IntervalField"]) &&
                      ReadLayoutSeats(layout["CardBase"], _layout.CardBase, LayoutPoint) &&
                      ReadLayoutSeats(layout["JudgePanel"], _layout.JudgePanel, LayoutPoint) &&
                      ReadLayoutSeats(layout["PlayerWindow"], _layout.PlayerWindow, LayoutPoint) &&
                      ReadLayoutSeats(layout["IntervalCard"], _layout.IntervalCard,
                                      [](const Engine::Json& j) { return j.AsFloat(); });
    if (read) {
        _layout.FieldBase = LayoutPoint(layout["FieldBase"]);
        _layout.IntervalField = LayoutPoint(layout["IntervalField"]);
    }
    SetDrawPosition();
    return read;
}

void GameDraw::SetDrawPosition() {
    // The full copy matters for IntervalCard, which is not spread and reaches SetCardCoord only
    // this way. The field entries in _dp stay unspread too, so a cell's place has to come from
    // FieldCell.
    _dp = _layout;
    // The human's seat moves as one with its lowest row, the joker's.
    const float ownLow = _layout.CardBase[0].y - HandGrid::RowStep * JokerRow;
    for (size_t d = 0; d < MaxPlayerNum; ++d) {
        // Hand, mark and plate of a seat share one anchor so that they shift together. For the
        // human it is two row steps below the hand's base, for the others the height of the plate.
        const float anchor = d == 0 ? ownLow : _layout.PlayerWindow[d].y;
        _dp.CardBase[d] = _spread.WithPlate(_layout.CardBase[d], anchor);
        _dp.JudgePanel[d] = _spread.WithPlate(_layout.JudgePanel[d], anchor);
        _dp.PlayerWindow[d] = _spread.WithPlate(_layout.PlayerWindow[d], anchor);
    }
}

// Works from the unspread layout and spreads the finished point, so the spread is applied once.
// Row 3, column 6 starts as FieldBase plus six x intervals and minus three y intervals.
Engine::Vec2 GameDraw::FieldCell(int row, int column) const {
    const Engine::Vec2 at{_layout.FieldBase.x + _layout.IntervalField.x * static_cast<float>(column),
                          _layout.FieldBase.y - _layout.IntervalField.y * static_cast<float>(row)};
    return _spread.Point(at);
}

void GameDraw::BeginGame() {
    const int n = _gi->table.PlayerNum();
    SpreadAndShowPlates(
        n, [this](int d) { return _dp.PlayerWindow[static_cast<size_t>(d)]; }, _gi->table.Info.RoundNum);
    for (int d = 0; d < n; ++d)
        _marks.Place(d, _dp.JudgePanel[static_cast<size_t>(d)], _dp.JudgePanel[static_cast<size_t>(d)]);
    _marks.HideAll();
    ShowPassLimit();
}

void GameDraw::ShowPassLimit() const {
    const auto& t = GetApp().Texts();
    for (int d = 0; d < _playerNum; ++d)
        SetPassNum(d, 0);
    _passLimitText.SetText(t.Text(Term::PassLimit) + ": " + Times(t, _gi->table.Info.PassLimit));
}

void GameDraw::Respread() {
    // The old height must be taken before SetDrawPosition overwrites _dp. SetCardCoord(false)
    // gives the human's cards other than the joker no new target, so MoveOwnHand has to shift them
    // by the difference.
    const float ownWas = _dp.CardBase[0].y;
    SetDrawPosition();
    for (int d = 0; d < _playerNum; ++d) {
        _playerWindow[d].SetPosition(_dp.PlayerWindow[d]);
        _marks.Place(d, _dp.JudgePanel[d], _dp.JudgePanel[d]);
    }
    MoveOwnHand(*_pm, *_cm, _dp.CardBase[0].y - ownWas);
    SetCardCoord(false);
    FixCardCoord();
}

void GameDraw::BeginRound() {
    const GameInfo& info = _gi->table.Info;
    ShowPassLimit();
    ClearTurnHighlights();
    SetRound(info.Round, info.RoundNum);
}

void GameDraw::EndRound() {
    _marks.HideAll();
    HideRoundFinishInfo();
}

void GameDraw::EndGame() {
    HideTable();
    _marks.HideAll();
}

void GameDraw::SetPassNum(int d, int passNum) const {
    const auto& t = GetApp().Texts();
    _playerWindow[d].SetPassNum(t.Text(Term::PassCount) + ": " + Times(t, passNum));
}

// Each case sets both the pass mark and the result mark, so whatever the seat showed before is
// replaced and the two never stand together.
void GameDraw::SetJudgePanel(int d, JudgeType judge) const {
    const auto& t = GetApp().Texts();
    switch (judge) {
        case JudgeType::Pass:
            _marks.ShowPass(d, true);
            _marks.HideResult(d);
            break;
        case JudgeType::Goal:
            _marks.ShowPass(d, false);
            _marks.ShowResult(d, t.Text(Term::MarkGoal), 0);
            break;
        case JudgeType::Foul:
            _marks.ShowPass(d, false);
            _marks.ShowResult(d, t.Text(Term::MarkFoul), 1);
            break;
        case JudgeType::None:
            _marks.ShowPass(d, false);
            _marks.HideResult(d);
            break;
    }
}

// With firstSet the human's cards get grid places from their hand positions. Without it they keep
// their last targets, so a card laid leaves a gap and the rest stay where the human saw them. The
// other seats' hands are computed anew on either call and close up.
void GameDraw::SetCardCoord(bool firstSet) {
    const float s = CardBase::CardScale();
    const Table& table = _gi->table;
    for (const auto& p : _pm->Players) {
        const auto d = static_cast<size_t>(p->DispIndex);
        const Hand& cards = table.Seats[static_cast<size_t>(p->Uid)].Cards;
        for (size_t j = 0; j < cards.size(); ++j) {
            CardData* c = _cm->Of(cards[j]);
            const auto k = static_cast<float>(j);
            if (d != 0) {
                c->ToX = _dp.CardBase[d].x + _dp.IntervalCard[d] * k;
                c->ToY = _dp.CardBase[d].y;
                c->ToScaleX = c->ToScaleY = s * OtherHandScale;
            } else if (cards[j] == CardID::Joker) {
                // Slots count from zero: two full rows plus 6 is the seventh place of the third
                // row. The hand index plays no part, so a joker taken in mid-round gets the same
                // place as one dealt.
                const Engine::Vec2 at =
                    HandGrid::Place(_dp.CardBase[0], _dp.IntervalCard[0], JokerRow * HandGrid::RowLength + 6);
                c->ToX = at.x;
                c->ToY = at.y;
                c->ToScaleX = c->ToScaleY = s;
            } else if (firstSet) {
                // The grid place of the hand position; the joker's position stays empty.
                const Engine::Vec2 at = HandGrid::Place(_dp.CardBase[0], _dp.IntervalCard[0], static_cast<int>(j));
                c->ToX = at.x;
                c->ToY = at.y;
                c->ToScaleX = c->ToScaleY = s;
            }
        }
    }
    const GameInfo& info = table.Info;
    auto toCell = [this](CardData* c, int row, int column) {
        const Engine::Vec2 at = FieldCell(row, column);
        c->ToX = at.x;
        c->ToY = at.y;
        c->ToScaleX = c->ToScaleY = FieldScale;
    };
    for (int row = 0; row < SuitCount; ++row)
        for (int col = 0; col < RankCount; ++col)
            if (info.Fields[static_cast<size_t>(row)][static_cast<size_t>(col)])
                toCell(_cm->Of(ConvertSuitRankToID(SuitAt(row), static_cast<Rank>(col))), row, col);
    // The joker lies in the cell of the card it stands for, which is kept in JokerAltSuit and
    // JokerAltRank and not in Fields.
    if (info.FieldJoker)
        toCell(_cm->Of(CardID::Joker), static_cast<int>(info.JokerAltSuit), static_cast<int>(info.JokerAltRank));
}

// Jumps to the targets without animation, for all cards, so the targets must be up to date first.
void GameDraw::FixCardCoord() {
    for (CardData* c : _cm->AllCards) {
        c->SetPosition(c->ToX, c->ToY);
        c->SetScaleX(c->ToScaleX);
        c->SetScaleY(c->ToScaleY);
    }
}

}  // namespace Tavirone::Sevens
