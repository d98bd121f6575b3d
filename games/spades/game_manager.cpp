#include "games/spades/game_manager.h"

#include "core/widgets/palette.h"
#include "engine/app.h"
#include "engine/log.h"

namespace Tavirone::Spades {

namespace {

constexpr const char* DataFile = "Spades/data.json";

}  // namespace

void GameManager::Awake() {
    GameManagerBase::Awake();
    FindVersusParts();
    _pm->gameSpeed = [this] { return _saveData->GameSpeed; };

    ReadSeatsAndLayout(DataFile, "Spades");
    if (static_cast<int>(_pm->comInfo.size()) < SeatCount - 1) Engine::Log::Error("Spades: too few computer players");

    auto& f = _fsm;
    BindVersusStates();
    f.State(States::BeforeGame).Enter(&GameManager::BeforeGame_Enter);
    f.State(States::BeforeRound).Enter(&GameManager::BeforeRound_Enter);
    f.State(States::DealCard).Enter(&GameManager::DealCard_Enter);
    f.State(States::SelectDoubleNil)
        .Enter(&GameManager::SelectDoubleNil_Enter)
        .Update(&GameManager::SelectDoubleNil_Update);
    f.State(States::Sort).Enter(&GameManager::Sort_Enter).Update(&GameManager::Sort_Update);
    f.State(States::SelectBid).Enter(&GameManager::SelectBid_Enter).Update(&GameManager::SelectBid_Update);
    f.State(States::TurnManagerBid).Update(&GameManager::TurnManagerBid_Update);
    _tricks.Bind(f);
    f.State(States::DispWinner).Enter(&GameManager::DispWinner_Enter);
    f.State(States::DispResult).Enter(&GameManager::DispResult_Enter);
}

// ---- a game and its rounds ----

void GameManager::BeforeGame_Enter() {
    _gd->BeginGame();
    _pm->BeginGame();
    _cm->BeginGame();
    _gi->BeginGame();
    SoundManager::Instance().Play("button2");
}

// The seats forget the last round, the table deals and moves the dealer on, the plates show the new dealer.
void GameManager::BeforeRound_Enter() {
    BeginVersusRound();
}

// All four hands fly in together, face down; the human's turns up only once the human has chosen.
void GameManager::DealCard_Enter() {
    for (const auto& p : _pm->Players)
        _cm->AnimateHand(_cm->HandOf(p->Uid), DealTime, DealDelayPerCard);
    SoundManager::Instance().Play("card_kubaru");
    for (const auto& p : _pm->Players)
        p->FirstSetAIContext();
}

// ---- double nil and the bids, one seat at a time from the dealer's left ----

void GameManager::SelectDoubleNil_Enter() {
    _gi->Sync();
    _pm->At(BidSeat()).SelectDoubleNilBegin();
}

void GameManager::SelectDoubleNil_Update() {
    const int seat = BidSeat();
    ComPlayer& p = _pm->At(seat);
    if (p.SelectDoubleNilDo() != 1) return;
    const bool faceUp = IsNeedFaceUp(seat);
    for (CardData* c : _cm->HandOf(seat))
        c->SetIsHeads(faceUp);
    p.SelectDoubleNilEnd();
    _gd->UpdatePlayerWindow(p);
    ChangeState(faceUp ? States::Sort : States::SelectBid);
}

// Only the human's hand is sorted, once it is seen: after a double nil too.
void GameManager::Sort_Enter() {
    const int seat = BidSeat();
    GetTable().SortHand(seat);
    _gd->SetCardCoord(true);
    _cm->AnimateHand(_cm->HandOf(seat), SortTime);
    _cm->SetSortingOrderAll();
}

void GameManager::Sort_Update() {
    if (CardsStopped()) ChangeState(States::SelectBid);
}

void GameManager::SelectBid_Enter() {
    _pm->At(BidSeat()).SelectBidBegin();
}

void GameManager::SelectBid_Update() {
    const int seat = BidSeat();
    ComPlayer& p = _pm->At(seat);
    if (p.SelectBidDo() != 1) return;
    const auto effects = GetTable().SetBid(seat, p.Bid(), p.IsDoubleNil());
    if (!effects) {
        Engine::Log::Error("Spades: a bid the table refuses from seat " + std::to_string(seat));
        return;
    }
    SoundManager::Instance().Play(effects->IsNil ? "spades_nil" : "spades_bid");
    for (const auto& other : _pm->Players)
        if (other->Uid != seat) other->SetAIContextBid(seat, p.Bid(), p.IsDoubleNil());
    p.SelectBidEnd();
    _gd->UpdatePlayerWindow(p);
    if (effects->IsLastBid) {
        _gi->Sync();
        GoToGeneralWaitState(States::Select, AfterBiddingSeconds);
    } else {
        ChangeState(States::TurnManagerBid);
    }
}

// The table has passed the bid on to the next seat.
void GameManager::TurnManagerBid_Update() {
    ChangeState(States::SelectDoubleNil);
}

// ---- tricks ----

std::optional<CardID> GameManager::TrickSelectDo(int seat) {
    if (_pm->At(seat).SelectDo(_actSelect) != 1 || _actSelect.action != ActionSelect::ActionType::Lead)
        return std::nullopt;
    return _actSelect.hand;
}

bool GameManager::ApplyTrickPlay(int seat, CardID card) {
    const auto effects = GetTable().Play(seat, card);
    if (!effects) {
        Engine::Log::Error("Spades: a play the table refuses from seat " + std::to_string(seat));
        return false;
    }
    CardData* c = _cm->Of(card);
    c->SetIsHeads(true);
    _gd->SetCardCoord(false);
    _cm->SetAnimation(*c, PlayTime, 0, false);
    if (effects->IsSpadeBreak) StartRoutine(AfterLanding(c));
    SoundManager::Instance().Play("card_send");
    _cm->AnimateHand(_cm->HandOf(seat), PlayTime);
    _cm->SetSortingOrderAll();
    for (const auto& other : _pm->Players)
        if (other->Uid != seat) other->SetAIContext(seat, card);
    return true;
}

bool GameManager::IsTrickComplete() const {
    return _gi->table.IsAllPlayerLead();
}

Engine::Routine GameManager::AfterLanding(CardData* card) {
    while (_cm->IsAnim(*card))
        co_await Engine::NextFrame();
    SoundManager::Instance().Play("heartbreak");
}

// The seat to act is told in the message bar when it is the human's; no plate is lit.
void GameManager::ShowTurn(int) {
    _gi->Sync();
}

int GameManager::JudgeTrick() {
    Table& table = GetTable();
    const int taker = table.JudgeTrick();
    if (taker < 0) return taker;
    const int made = table.Seats[static_cast<size_t>(taker)].Made;
    _gd->UpdatePlayerWindow(_pm->At(taker));
    for (const auto& p : _pm->Players)
        if (p->Uid != taker) p->SetAIContext2(taker, made);
    _gi->TurnUid = taker;
    return taker;
}

void GameManager::GatherTrick() {
    Table& table = GetTable();
    const int taker = table.Info.WinnerUid;
    table.GatherTrick();
    _gd->SetCardCoord(false);
    _cm->AnimateHand(_cm->HavingsOf(taker), GatherTime);
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_move");
}

bool GameManager::IsRoundOver() const {
    return _gi->table.IsRoundOver();
}

// ---- the round's end ----

void GameManager::DispWinner_Enter() {
    BeginTimedState();
    _gd->DispRoundFinishInfo(RoundOverText(GetApp().Texts(), GetTable().Info.Round), Palette::Gold);
}

// Both partnerships scored; at the game's end the records count it and the human's partnership's result is paid.
void GameManager::DispResult_Enter() {
    Table& table = GetTable();
    if (!table.EndRound()) Engine::Log::Error("Spades: the round could not be scored");
    const Reward reward = _saveData->RecordRound(table);
    if (table.Info.IsGameEnd())
        RewardGameEnd(table.Info.GameWinnerTeam == _pm->MyTeamIndex(), false, reward.Exp, reward.Coin);
    OpenResult();
}

}  // namespace Tavirone::Spades
