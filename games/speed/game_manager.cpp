/*
 * Runs each round as a chain of states: an Enter handler sets a step up and, where the step must
 * wait, an Update handler asks in each frame whether to go on. The deal leads to the first lead,
 * the count-down and the race; a stalemate goes through the same count-down to new leads and from
 * there straight back into the race. The race leaves its result in _winnerUid, which the banner
 * and the scoring read later. Moves are made on the table first, and the card sprites are then
 * sent to where the table says they lie.
 */
#include "games/speed/game_manager.h"

#include "core/flow/card_invariant.h"
#include "core/versus/level_game.h"
#include "core/versus/versus_scene.h"
#include "core/widgets/palette.h"
#include "engine/app.h"
#include "engine/log.h"
#include "games/speed/terms.h"

namespace Tavirone::Speed {

namespace {

constexpr const char* DataFile = "Speed/data.json";

}  // namespace

// FindVersusParts has to run before _pm is used, and the data is read before the opponents are
// counted against LevelCount. A shortfall is logged and the states are bound all the same.
void GameManager::Awake() {
    GameManagerBase::Awake();
    FindVersusParts();
    ReadSeatsAndLayout(DataFile, "Speed");
    if (static_cast<int>(_pm->comInfo.size()) < LevelCount) Engine::Log::Error("Speed: a computer player is missing");

    auto& f = _fsm;
    BindVersusStates();
    f.State(States::BeforeGame).Enter(&GameManager::BeforeGame_Enter);
    f.State(States::BeforeRound).Enter(&GameManager::BeforeRound_Enter);
    f.State(States::DealCard).Enter(&GameManager::DealCard_Enter);
    f.State(States::FirstLead).Enter(&GameManager::FirstLead_Enter).Update(&GameManager::FirstLead_Update);
    f.State(States::Count).Enter(&GameManager::Count_Enter).Update(&GameManager::Count_Update);
    f.State(States::Battle)
        .Enter(&GameManager::Battle_Enter)
        .Update(&GameManager::Battle_Update)
        .Exit(&GameManager::Battle_Exit);
    f.State(States::Lead).Enter(&GameManager::Lead_Enter).Update(&GameManager::Lead_Update);
    f.State(States::EndRound).Enter(&GameManager::EndRound_Enter);
    f.State(States::DispResult).Enter(&GameManager::DispResult_Enter);
}

// ComLevel is static and is read when CreatePlayers picks the opponent, so a level set here counts
// from the next BeforeGame_Enter and leaves a computer already seated as it is.
void GameManager::ApplySingleSettings() {
    _gi->RoundNum = _saveData->RoundNum;
    AIBase::ComLevel = CheckedLevel(_saveData->GameLevel);
}

// Faces follow the place: stocks down, layouts and lead piles up. SetCardCoord only works out the
// targets, so it must come before FixCardCoord, which puts the cards there without a flight.
void GameManager::RedrawTable() {
    for (int seat = 0; seat < SeatCount; ++seat) {
        for (CardData* c : _cm->StockOf(seat))
            c->SetIsHeads(false);
        for (CardData* c : _cm->FieldOf(seat))
            if (c) c->SetIsHeads(true);
    }
    for (int l = 0; l < LeadCount; ++l)
        for (CardData* c : _cm->LeadOf(l))
            c->SetIsHeads(true);
    _gd->SetCardCoord();
    _gd->FixCardCoord();
    _cm->SetSortingOrderAll();
}

// Only a touch that begins in this frame counts, so a finger still down from a drag at the end of
// the race does not close the banner.
bool GameManager::IsRoundEndPressed() const {
    return GetApp().Touches().Current().phase == Engine::TouchPhase::Began;
}

// ---- a game and its rounds ----

void GameManager::BeforeGame_Enter() {
    _gi->BeginGame();
    _gd->BeginGame();
    _pm->BeginGame();
    _cm->BeginGame();
    SoundManager::Instance().Play("button2");
}

void GameManager::BeforeRound_Enter() {
    // A card still flying from the last round stops where it is, and no callback of it reaches the new deal.
    StopSpriteTweens();
    _pm->BeginRound();
    // Round is counted up as a round starts, so it runs from 1. With RoundNum 3 the third call
    // makes it 3, and IsGameEnd holds from there through that round's result.
    _gi->BeginRound();
    _cm->BeginRound();
    _gd->BeginRound();
}

// Sets only the length and the goal of the pause; AfterDealState names GeneralWait as the state
// that follows, and the first lead comes after 0.5 seconds.
void GameManager::DealCard_Enter() {
    _generalWaitSeconds = DealWait;
    _generalWaitTransition = States::FirstLead;
}

void GameManager::FirstLead_Enter() {
    if (!_gi->table.FirstLead()) {
        Engine::Log::Error("Speed: the first lead cannot be laid");
        return;
    }
    // The targets are read from the table, so this has to follow FirstLead, which has just moved
    // the cards there.
    _gd->SetCardCoord();
    auto& tweens = GetApp().Tweens();
    for (int seat = 0; seat < SeatCount; ++seat) {
        CardData* lead = _cm->LeadTop(seat);
        lead->SetIsHeads(true);
        _cm->SetAnimation(*lead, MoveTime, 0, false);
        SoundManager::Instance().Play("card_move");
        const auto field = _cm->FieldOf(seat);
        for (int s = 0; s < SlotCount; ++s) {
            // No null check is needed here: a successful FirstLead has filled every slot of both
            // seats. The delays start at two steps, so slot 0 leaves after 0.8 seconds and slot 1
            // after 1.2, behind the lead card, which takes 0.5.
            CardData* c = field[static_cast<size_t>(s)];
            tweens.Move(c->Renderer(), {c->ToX, c->ToY, 0},
                        {.duration = MoveTime,
                         .delay = static_cast<float>(s + 2) * LayoutDelayStep,
                         .ease = Engine::Ease::OutCubic,
                         .onStart = [] { SoundManager::Instance().Play("card_move"); }});
        }
    }
    _cm->SetSortingOrderAll();
}

// The layout cards are turned up together once the last has landed, so neither player can read a
// card before the other's are out.
void GameManager::FirstLead_Update() {
    if (IsExistAnimation()) return;
    for (int seat = 0; seat < SeatCount; ++seat)
        for (CardData* c : _cm->FieldOf(seat))
            if (c) c->SetIsHeads(true);
    _cm->SetSortingOrderAll();
    StartCount(States::Battle);
}

// The count-down serves two ways on, to the race and to new leads, and _countTransition remembers
// which one was asked for.
void GameManager::StartCount(States next) {
    _countTransition = next;
    ChangeState(States::Count);
}

// ---- the count-down: nothing for a second, then 2, 1 and Go a second each ----

void GameManager::Count_Enter() {
    BeginTimedState();
    _counterType = 0;
}

// _counterType is the number of steps already shown, each due at a whole multiple of
// CountStepSeconds: pictures at 1, 2 and 3 seconds, the end at 4. The tests are separate ifs in
// rising order, so a frame that comes at 2.5 seconds with _counterType 0 shows 2, then 1, and
// leaves it at 2.
void GameManager::Count_Update() {
    const double elapsed = StateElapsed();
    auto& sound = SoundManager::Instance();
    // A late frame may take several steps at once.
    if (_counterType == 0 && elapsed >= CountStepSeconds) {
        sound.Play("speed_count");
        _gd->DispCountDown(2);
        _counterType = 1;
    }
    if (_counterType == 1 && elapsed >= 2 * CountStepSeconds) {
        sound.Play("speed_count");
        _gd->DispCountDown(1);
        _counterType = 2;
    }
    if (_counterType == 2 && elapsed >= 3 * CountStepSeconds) {
        sound.Play("speed_go");
        _gd->DispCountDown(0);
        _counterType = 3;
    }
    if (_counterType == 3 && elapsed >= 4 * CountStepSeconds) {
        _gd->HideCountDown();
        ChangeState(_countTransition);
    }
}

// ---- the race ----

void GameManager::Battle_Enter() {
    for (const auto& p : _pm->Players)
        p->BattleBegin();
    _conglutinantNum = 0;
    _isConglutinant = false;
}

void GameManager::Battle_Update() {
    // The human acts first and so takes a pile both reach in the same frame.
    for (const auto& p : _pm->Players)
        _battleResult[static_cast<size_t>(p->Uid)] = p->BattleDo();
    // Both seats still act while the stalemate runs out, but their answers are no longer weighed;
    // after 2 seconds the count-down to the new leads starts.
    if (_isConglutinant) {
        if (StateElapsed() >= StalemateSeconds) StartCount(States::Lead);
        return;
    }
    const Standing a = _battleResult[0], b = _battleResult[1];
    // Clear is tested before Stuck, since a finished seat ends the round however the other stands.
    // Both clear in one frame is a draw.
    if (a == Standing::Clear || b == Standing::Clear) {
        _winnerUid = RoundWinner(a, b);
        GoToGeneralWaitState(States::EndRound, RoundEndWait);
        return;
    }
    if (a == Standing::Stuck && b == Standing::Stuck) {
        // The human answers before the computer moves, so its Stuck may be out of date if the
        // computer lays a card later in the same frame. A second frame in a row asks it again with
        // the new pile top; any frame with a playable card sets the count back to 0.
        if (++_conglutinantNum >= StalemateFrames) {
            BeginTimedState();
            _isConglutinant = true;
        }
        return;
    }
    _conglutinantNum = 0;
}

// Sends a card the human still holds back to its slot, so that no drag outlasts the race.
void GameManager::Battle_Exit() {
    for (const auto& p : _pm->Players)
        p->BattleEnd();
}

// NewLeads may take a layout card when a stock is empty, so the cards to turn and fly are taken
// from its answer and not from the stocks.
void GameManager::Lead_Enter() {
    const auto laid = _gi->table.NewLeads();
    _gd->SetCardCoord();
    for (const auto& card : laid) {
        if (!card) continue;
        CardData* c = _cm->Of(*card);
        c->SetIsHeads(true);
        _cm->SetAnimation(*c, MoveTime, 0, false);
    }
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_kubaru");
}

void GameManager::Lead_Update() {
    if (!IsExistAnimation()) ChangeState(States::Battle);
}

// ---- the round's end ----

void GameManager::EndRound_Enter() {
    BeginTimedState();
    if (_winnerUid == _pm->MyUid) {
        SoundManager::Instance().Play("win");
        _gd->DispRoundFinishInfo("WIN!!", Palette::Gold);
    } else if (_winnerUid < 0) {
        SoundManager::Instance().Play("draw");
        _gd->DispRoundFinishInfo("DRAW", Palette::OnFelt);
    } else {
        SoundManager::Instance().Play("lose");
        _gd->DispRoundFinishInfo("LOSE", Palette::RedOnDark);
    }
}

void GameManager::DispResult_Enter() {
    // The round is scored first, because the game's winner is worked out from round points that
    // must include this round.
    _pm->CalculatePoint(_winnerUid);
    const int level = AIBase::ComLevel;
    const bool isEnd = _gi->IsGameEnd();
    if (isEnd) {
        // The game ends after RoundNum rounds, not at a majority. Equal points give -1, which is
        // not MyUid, so a drawn game is rewarded as one not won.
        _gi->GameWinnerUid = _pm->GetGameWinnerUid();
        const bool won = _gi->GameWinnerUid == _pm->MyUid;
        const LevelReward reward = RewardForLevel(won, _gi->RoundNum, level);
        RewardGameEnd(won, false, reward.exp, reward.coin);
    }
    _saveData->RecordRound(level, _winnerUid == _pm->MyUid, isEnd, isEnd && _gi->GameWinnerUid == _pm->MyUid);
    OpenResult();
}

// ---- the scene ----

namespace {

// During a round every card lies once in a stock, a layout slot or a lead pile, each seat holding its colour only;
// between games none is dealt.
std::string EveryCardOnce(const CardsManager& cards, const GameInfo& info) {
    // With no card on the table, or without a full set of card objects, there is nothing to
    // compare and the check reports no error.
    const Table& table = info.table;
    if (table.AllCards().empty() || cards.AllCards.size() != CardsInDeck) return {};
    std::vector<CardList> piles;
    for (int s = 0; s < SeatCount; ++s) {
        piles.push_back(cards.StockOf(s));
        CardList field;
        for (CardData* c : cards.FieldOf(s))
            if (c) field.push_back(c);
        // This loop points at piles.back(), so it must finish before the layout is pushed below:
        // growing the vector may move its elements.
        for (const CardList* pile : {&piles.back(), &field})
            for (const CardData* c : *pile)
                if (SeatOfCard(static_cast<CardID>(c->Uid)) != s)
                    return "seat " + std::to_string(s) + " holds " + CardName(static_cast<CardID>(c->Uid));
        piles.push_back(std::move(field));
    }
    for (int l = 0; l < LeadCount; ++l)
        piles.push_back(cards.LeadOf(l));
    // Pointers into piles are collected only now that it has its final size, for the same reason.
    std::vector<const CardList*> lists;
    for (const auto& p : piles)
        lists.push_back(&p);
    return EachCardOnce(lists, CardsInDeck);
}

}  // namespace

void SpeedScene::Build() {
    AddVersusServices(*this);
    Add<RecordDialog>();
    auto& settings = Add<SingleSettingsDialog>();
    settings.gameLevelSwitch = &Add<ButtonSwitch>("gameLevelSwitch");
    settings.roundNumSwitch = &Add<ButtonSwitch>("roundNumSwitch");
    Add<ProcessDialog>();
    Add<SaveData>();
    auto& info = Add<GameInfo>();
    auto& cards = Add<CardsManager>();
    Add<PlayersManager>();
    Add<GameDraw>();
    Add<GameManager>();
    // The check keeps references to the two components added above, so both must live as long as
    // it may be called.
    Add<CardInvariant>([&cards, &info] { return EveryCardOnce(cards, info); });
}

}  // namespace Tavirone::Speed
