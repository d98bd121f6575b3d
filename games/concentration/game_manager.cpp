/*
 * Runs a game of Concentration as a state machine: Awake binds the states, and their enter and
 * update functions move the game from the deal through the picks to the result. The table in
 * GameInfoComponent decides whose turn it is, what a pick was and who won; this code carries its
 * answers to the cards, plates, sounds, computer memory and records. A taken pair leads back to
 * Select within the same turn, while a miss goes through TurnEnd to BeforeSelect. _pickSeat and
 * _getSequence carry the picking seat and its run of pairs between states.
 */
#include "games/concentration/game_manager.h"

#include "core/versus/level_game.h"
#include "core/widgets/palette.h"
#include "engine/app.h"
#include "engine/log.h"

namespace Tavirone::Concentration {

namespace {

constexpr const char* DataFile = "Concentration/data.json";

}  // namespace

void GameManager::Awake() {
    GameManagerBase::Awake();
    FindVersusParts();
    ReadSeatsAndLayout(DataFile, "Concentration");
    // This only logs; the states are still bound and the scene goes on.
    if (static_cast<int>(_pm->comInfo.size()) < LevelCount)
        Engine::Log::Error("Concentration: fewer computer players than levels");

    auto& f = _fsm;
    BindVersusStates();
    f.State(States::BeforeGame).Enter(&GameManager::BeforeGame_Enter);
    f.State(States::BeforeRound).Enter(&GameManager::BeforeRound_Enter);
    f.State(States::DealCard).Enter(&GameManager::DealCard_Enter);
    f.State(States::BeforeSelect).Enter(&GameManager::BeforeSelect_Enter).Update(&GameManager::BeforeSelect_Update);
    f.State(States::Select).Enter(&GameManager::Select_Enter).Update(&GameManager::Select_Update);
    f.State(States::Judge).Enter(&GameManager::Judge_Enter).Update(&GameManager::Judge_Update);
    f.State(States::FinishCheck).Update(&GameManager::FinishCheck_Update);
    f.State(States::TurnEnd).Update(&GameManager::TurnEnd_Update);
    f.State(States::EndRound).Enter(&GameManager::EndRound_Enter);
    f.State(States::DispResult).Enter(&GameManager::DispResult_Enter);
}

void GameManager::ApplySingleSettings() {
    _gi->Info.RoundNum = _saveData->RoundNum;
    _gi->ComLevel = CheckedLevel(_saveData->GameLevel);
}

void GameManager::ShowTurn() {
    _gd->SetTurnPlayerWindow(TurnSeat().DispIndex, true);
}

void GameManager::RecordRun() {
    // Goes by the seat stored when the pick was made, so the result does not depend on whom the
    // table names as next by then. The computer's runs are not recorded.
    if (_pickSeat == _pm->MyUid) _saveData->RecordRun(_gi->ComLevel, _getSequence);
}

void GameManager::RedrawTable() {
    for (CardData* c : _cm->Field())
        if (c) {
            // Cards on the table go face down and unselected, while those in the hands below go
            // face up.
            c->IsSelectedField = false;
            c->SetIsHeads(false);
        }
    for (const auto& p : _pm->Players) {
        for (CardData* c : _cm->HandOf(p->Uid)) {
            c->IsSelectedField = false;
            c->SetIsHeads(true);
        }
        _gd->SetPoint(p->DispIndex, static_cast<int>(_gi->table.Taken(p->Uid).size()));
    }
    _gi->Info.TurnUid = _gi->table.TurnUid();
    // Targets first, then the cards are put on them; the other way round they would land on their
    // old targets.
    _gd->SetCardCoord();
    _gd->FixCardCoord();
    _cm->SetSortingOrderAll();
}

// ---- a game and its rounds ----

void GameManager::BeforeGame_Enter() {
    _gd->BeginGame();
    _pm->BeginGame();
    _cm->BeginGame();
    _gi->Info.BeginGame(GetApp().Rng().Range(0, SeatCount));
    SoundManager::Instance().Play("button2");
}

void GameManager::BeforeRound_Enter() {
    _pm->BeginRound();
    _gi->Info.BeginRound();
    _cm->BeginRound();
    // The computer starts each round with a memory cleared for all the slots, since the new deal
    // makes the old one meaningless.
    _pm->Com().AI().ResetFieldMemory(SlotCount);
    _gd->BeginRound();
    // Must follow the cards' BeginRound, because the targets are set from the cards then on the
    // field; the deal animation comes in the next state.
    _gd->SetCardCoord();
}

void GameManager::DealCard_Enter() {
    const auto field = _cm->Field();
    // Every slot must hold a card here, as each is dereferenced. The delay grows with the slot:
    // slot 10 gets 10 * 0.05 = 0.5.
    for (size_t i = 0; i < SlotCount; ++i)
        _cm->SetAnimation(*field[i], DealTime, DealDelayPerCard * static_cast<float>(i), false);
    _cm->SetSortingOrderAll();
    SoundManager::Instance().Play("card_kubaru");
}

// ---- the turn ----

void GameManager::BeforeSelect_Enter() {
    // Reset here and not in Select_Enter, which is entered again after every pair and would break
    // the run. Two pairs and then a miss leave 2.
    _getSequence = 0;
    ShowTurn();
}

void GameManager::BeforeSelect_Update() {
    ChangeState(States::Select);
}

void GameManager::Select_Enter() {
    TurnSeat().SelectBegin();
}

void GameManager::Select_Update() {
    // SelectDo is asked on every update until it returns true; only then is the seat noted, before
    // the pick is judged.
    if (!TurnSeat().SelectDo()) return;
    _pickSeat = _gi->table.TurnUid();
    GoToCardAnimState(States::Judge);
}

void GameManager::Judge_Enter() {
    BeginTimedState();
}

void GameManager::Judge_Update() {
    if (StateElapsed() < JudgeSeconds) return;
    // Looked up before Judge changes the table, so the pick's slot numbers still lead to their
    // cards.
    const auto field = _cm->Field();
    const auto pick = _gi->table.Judge();
    // Without a pick there is nothing to turn back or move, so the turn is ended instead of
    // waiting in this state.
    if (!pick) {
        Engine::Log::Error("Concentration: a pick to judge without two cards");
        ChangeState(States::TurnEnd);
        return;
    }
    _pm->Com().AI().Observe(*pick, GetApp().Rng());
    if (pick->IsPair()) {
        const CommonPlayer& seat = _pm->At(_pickSeat);
        // Judge has already added the pair to the seat's taken cards, so the count includes it: a
        // third pair shows 6.
        _gd->SetPoint(seat.DispIndex, static_cast<int>(_gi->table.Taken(_pickSeat).size()));
        // The pair now belongs to a hand, so its new targets must be set before the animations
        // below start.
        _gd->SetCardCoord();
        for (CardData* c : _cm->HandOf(_pickSeat)) {
            c->IsSelectedField = false;
            _cm->SetAnimation(*c, MoveTime, 0, false);
        }
        _cm->SetSortingOrderAll();
        SoundManager::Instance().Play("card_move");
        ++_getSequence;
        GoToCardAnimState(States::FinishCheck);
        return;
    }
    for (int slot : {pick->index1, pick->index2}) {
        CardData* c = field[static_cast<size_t>(slot)];
        c->IsSelectedField = false;
        _cm->TurnCard(*c);
    }
    GoToCardAnimState(States::TurnEnd);
}

void GameManager::FinishCheck_Update() {
    // Going to Select and not BeforeSelect keeps the run counter, so the same turn continues with
    // another pick.
    ChangeState(_gi->table.IsEmpty() ? States::EndRound : States::Select);
}

void GameManager::TurnEnd_Update() {
    // Must come before BeforeSelect, which sets the run back to 0.
    RecordRun();
    _gi->Info.TurnUid = _gi->table.TurnUid();
    ChangeState(States::BeforeSelect);
}

// ---- the round's end ----

void GameManager::EndRound_Enter() {
    // A round ends on a taken pair, which bypasses TurnEnd, so the last run is recorded here.
    RecordRun();
    BeginTimedState();
    _gi->Info.WinnerUid = _gi->table.RoundWinner();
    SoundManager::Instance().Play(_gi->Info.WinnerUid == _pm->MyUid ? "win" : "lose");
    _gd->DispRoundFinishInfo(RoundOverText(GetApp().Texts(), _gi->Info.Round), Palette::Gold);
}

void GameManager::DispResult_Enter() {
    GameInfo& info = _gi->Info;
    // Scoring comes first: the plates' wins, the end of the game and its winner are all read from
    // the seats and info afterwards.
    ScoreRound(_gi->table, info, _pm->At(0), _pm->At(1));
    for (const auto& p : _pm->Players)
        _gd->SetWinNum(p->DispIndex, p->WinNum);
    const int level = _gi->ComLevel;
    const bool end = info.IsGameEnd();
    const bool humanWon = info.GameWinnerUid == _pm->MyUid;
    // The reward is given only at the game's end, but the round is recorded each time, with the
    // end flag telling the two apart.
    if (end) {
        const LevelReward reward = RewardForLevel(humanWon, info.RoundNum, level);
        RewardGameEnd(humanWon, false, reward.exp, reward.coin);
    }
    _saveData->RecordRound(level, static_cast<int>(_gi->table.Taken(_pm->MyUid).size()), info.WinnerUid == _pm->MyUid,
                           end, humanWon);
    OpenResult();
}

}  // namespace Tavirone::Concentration
