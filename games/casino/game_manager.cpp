#include "games/casino/game_manager.h"

#include <algorithm>

#include "core/widgets/palette.h"
#include "engine/app.h"
#include "engine/log.h"

namespace Tavirone::Casino {

namespace {

constexpr const char* DataFile = "Casino/data.json";

}  // namespace

void GameManager::Awake() {
    GameManagerBase::Awake();
    FindVersusParts();
    _pm->gameSpeed = [this] { return _saveData->GameSpeed; };

    ReadSeatsAndLayout(DataFile, "Casino");
    if (_pm->comInfo.size() < 3) Engine::Log::Error("Casino: the three computer players are missing");

    auto& f = _fsm;
    BindVersusStates();
    f.State(States::BeforeGame).Enter(&GameManager::BeforeGame_Enter);
    f.State(States::BeforeRound).Enter(&GameManager::BeforeRound_Enter);
    f.State(States::DealCard).Enter(&GameManager::DealCard_Enter);
    f.State(States::Select)
        .Enter(&GameManager::Select_Enter)
        .Update(&GameManager::Select_Update)
        .Exit(&GameManager::Select_Exit);
    f.State(States::TakeBuild).Enter(&GameManager::TakeBuild_Enter).Update(&GameManager::TakeBuild_Update);
    f.State(States::IsEnd).Enter(&GameManager::IsEnd_Enter).Update(&GameManager::IsEnd_Update);
    f.State(States::TurnManager).Enter(&GameManager::TurnManager_Enter).Update(&GameManager::TurnManager_Update);
    f.State(States::DealCard2).Enter(&GameManager::DealCard2_Enter).Update(&GameManager::DealCard2_Update);
    f.State(States::Judge).Enter(&GameManager::Judge_Enter);
    f.State(States::DispResult).Enter(&GameManager::DispResult_Enter);
}

void GameManager::ApplySingleSettings() {
    _pm->Com = static_cast<ComSettings>(std::clamp(_saveData->ComSettings, 0, static_cast<int>(ComSettings::Random)));
}

void GameManager::RedrawTable() {
    ShowTurn();
    _gd->SetCardCoord();
    GameDraw::FixCards(_cm->AllCards, true);
    _cm->SetSortingOrderAll();
    _pm->GetPlayerScore();
}

void GameManager::ShowTurn() {
    _gd->SetTurnPlayerWindow(TurnSeat().DispIndex, true);
}

// ---- a game and its rounds ----

void GameManager::BeforeGame_Enter() {
    _gd->BeginGame();
    _pm->BeginGame();
    _cm->BeginGame();
    EditTable().BeginGame(GetApp().Rng().Range(0, SeatCount), _saveData->MatchNum, _pm->MyUid);
    _pm->UpdatePlayersName();
    SoundManager::Instance().Play("button2");
}

// The table deals and moves the dealer on; the seats forget the last round; the info bar shows the new one.
void GameManager::BeforeRound_Enter() {
    _cm->BeginRound();
    _pm->BeginRound();
    _gd->BeginRound();
    _gd->SetCardCoord();
}

// Both hands fly in together, card by card; the four table cards turn up as they go.
void GameManager::DealCard_Enter() {
    for (int j = 0; j < FieldMax; ++j)
        for (CardData* c : _cm->SlotOf(j)) {
            c->SetIsHeads(true);
            _cm->SetAnimation(*c, DealTime, DealDelayPerCard * static_cast<float>(j), false);
        }
    DealHands(DealTime, DealDelayPerCard);
}

// ---- the turn ----

void GameManager::Select_Enter() {
    ShowTurn();
    _moverUid = GetTable().Info.TurnUid;
    TurnSeat().SelectBegin();
}

// Whatever comes next, a move or the way back to the title, the seat's turn ends: the human's buttons and marks go.
void GameManager::Select_Exit() {
    if (_moverUid < _pm->Count()) _pm->At(_moverUid).SelectEnd();
}

void GameManager::Select_Update() {
    CommonPlayer& seat = TurnSeat();
    if (seat.SelectDo(_actSelect) != 1) return;
    const int uid = seat.Uid;
    const auto report = EditTable().Apply(uid, _actSelect);
    if (!report) {
        // Nothing a seat may choose is refused; should it happen, the seat chooses again.
        Engine::Log::Error("Casino: a move the table refuses from seat " + std::to_string(uid));
        seat.SelectBegin();
        return;
    }
    _report = *report;
    CardData& played = *_cm->Of(_report.hand);
    played.SetIsHeads(true);
    switch (_report.action) {
        case ActionType::Discard:
            if (_report.slot < 0) {
                // A full table: the round ends with the card laid over the row.
                SettleTable(played);
                ChangeState(States::Judge);
                return;
            }
            SettleTable(played);
            GoToCardAnimState(States::IsEnd);
            return;
        case ActionType::Layoff:
            SettleTable(played);
            GoToCardAnimState(States::IsEnd);
            return;
        case ActionType::TakeBuild:
            GoToCardAnimState(States::TakeBuild);
            return;
        case ActionType::None:
            break;
    }
}

void GameManager::SettleTable(CardData& played) {
    _gd->SetCardCoord();
    for (int i = 0; i < FieldMax; ++i)
        for (CardData* c : _cm->SlotOf(i))
            _cm->SetAnimation(*c, MoveTime, 0, false);
    if (GetTable().OffTable) _cm->SetAnimation(played, MoveTime, 0, false);
    played.IsAnimationPriority = true;
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_send");
}

// The hand card goes a little towards the table, the taken cards fly onto it one after another, growing back to
// full size, and the whole lot then goes onto the taker's pile.
void GameManager::TakeBuild_Enter() {
    const int d = _pm->At(_moverUid).DispIndex;
    CardData& hand = *_cm->Of(_report.hand);
    const Engine::Vec2 gather{hand.X(), hand.Y() + (d == 0 ? GatherOffset : -GatherOffset)};
    auto& tweens = GetApp().Tweens();
    const Engine::TweenOptions handMove{.duration = MoveTime, .ease = Engine::Ease::OutCubic};
    tweens.Move(hand.Renderer(), {gather.x, gather.y, 0}, handMove);
    hand.IsAnimationPriority = false;
    SoundManager::Instance().Play("card_move");
    const float scale = CardBase::CardScale();
    for (size_t k = 0; k < _report.taken.size(); ++k) {
        CardData& c = *_cm->Of(_report.taken[k]);
        c.IsAnimationPriority = false;
        const float delay = TakeFirstDelay + TakeDelayPerCard * static_cast<float>(k);
        tweens.Move(c.Renderer(), {gather.x, gather.y, 0},
                    {.duration = MoveTime, .delay = delay, .ease = Engine::Ease::OutCubic});
        tweens.Scale(c.Renderer(), {scale, scale}, {.duration = MoveTime, .ease = Engine::Ease::OutCubic});
    }
    _cm->SetSortingOrderAll();
}

void GameManager::TakeBuild_Update() {
    if (!CardsStopped()) return;
    _gd->SetCardCoord();
    _cm->AnimateHand(_cm->HavingsOf(_moverUid), MoveTime);
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_move");
    GoToCardAnimState(States::IsEnd);
}

void GameManager::IsEnd_Enter() {
    _cm->SetSortingOrderAll();
    _pm->GetPlayerScore();
}

void GameManager::IsEnd_Update() {
    switch (GetTable().Next()) {
        case AfterMove::NextTurn:
            ChangeState(States::TurnManager);
            return;
        case AfterMove::ReDeal:
            ChangeState(States::DealCard2);
            return;
        case AfterMove::RoundOver:
            ChangeState(States::Judge);
            return;
    }
}

// The table has passed the turn with the move; the plates show it.
void GameManager::TurnManager_Enter() {
    ShowTurn();
}

void GameManager::TurnManager_Update() {
    ChangeState(States::Select);
}

// Four cards to each hand from the end of the stock; the seat that did not play last leads them.
void GameManager::DealCard2_Enter() {
    if (!EditTable().ReDeal()) Engine::Log::Error("Casino: a re-deal that is not due");
    for (const auto& p : _pm->Players)
        for (CardData* c : _cm->HandOf(p->Uid))
            c->SetIsHeads(IsNeedFaceUp(p->Uid));
    _gd->SetCardCoord();
    for (const auto& p : _pm->Players)
        _cm->AnimateHand(_cm->HandOf(p->Uid), MoveTime);
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_kubaru");
}

void GameManager::DealCard2_Update() {
    if (CardsStopped()) GoToCardAnimState(States::TurnManager);
}

// ---- the round's end ----

void GameManager::Judge_Enter() {
    BeginTimedState();
    if (!EditTable().EndRound()) Engine::Log::Error("Casino: the round could not be scored");
    _pm->GetPlayerScore();
    _gd->ClearTurnHighlights();
    _gd->DispRoundFinishInfo(RoundOverText(GetApp().Texts(), GetTable().Info.Round), Palette::Gold);
}

// The match totals and wins on the plates; a decided match pays the human, and the game's end sounds.
void GameManager::DispResult_Enter() {
    const Table& table = GetTable();
    for (const auto& p : _pm->Players) {
        const MatchSeat& seat = table.Matches.Seats[static_cast<size_t>(p->Uid)];
        _gd->SetRoundPoint(p->DispIndex, seat.RoundPoint);
        _gd->SetWinNumText(p->DispIndex, seat.WinMatch);
    }
    const MatchReward reward = _saveData->RecordRound(table);
    if (table.IsGameEnd())
        RewardGameEnd(table.Matches.GameWinnerUid == _pm->MyUid, false, reward.Experience, reward.Coin);
    else if (table.Matches.IsMatchOver())
        RewardMatchEnd(reward.Experience, reward.Coin);
    OpenResult();
}

// After a decided match the next begins from nothing: the plates' totals go back to 0.
void GameManager::EndRoundProcess() {
    _cm->EndRound();
    const bool newMatch = GetTable().Matches.IsMatchOver();
    EditTable().BeginNextRound();
    if (!newMatch) return;
    for (const auto& p : _pm->Players)
        _gd->SetRoundPoint(p->DispIndex, 0);
}

}  // namespace Tavirone::Casino
