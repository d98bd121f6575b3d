/*
 * Seats the human and the computer for a game and carries out what they ask of the scene. A turned
 * card passes through the rules table first, and the scene's card, its flip and its sound follow
 * only when the table accepts it. Taps go the other way: the pointer is matched to a card of the
 * field, and its slot is handed back to the human's seat. Awake must run first, since the other
 * methods use the components it looks up.
 */
#include "games/concentration/players_manager.h"

#include "core/input/mouse_input.h"
#include "core/sound/sound_manager.h"
#include "core/versus/level_game.h"
#include "core/widgets/information_window.h"
#include "engine/app.h"
#include "engine/log.h"
#include "games/concentration/cards_manager.h"
#include "games/concentration/game_draw.h"
#include "games/concentration/game_info.h"
#include "games/concentration/save_data.h"

namespace Tavirone::Concentration {

void PlayersManager::Awake() {
    auto& scene = GetScene();
    _gi = scene.Get<GameInfoComponent>();
    _gd = scene.Get<GameDraw>();
    _cm = scene.Get<CardsManager>();
    _saveData = scene.Get<SaveData>();
    _mouseInput = scene.Get<MouseInput>();
    PlayerNum = MaxPlayerNum;
}

void PlayersManager::BeginGame() {
    const int level = _gi->ComLevel;
    // A missing profile is only logged; the game goes on, and the seat count is checked after the
    // seating.
    if (!OpponentOfLevel(comInfo, level))
        Engine::Log::Error("Concentration: no computer profile for level " + std::to_string(level));
    // The profile at the level's place; no choice is drawn at random.
    SeatChosen(
        GetApp().Rng(), level, -1,
        [this](int uid) -> std::unique_ptr<CommonPlayer> {
            return std::make_unique<ManPlayer>(*this, uid, PlayerName, -1);
        },
        [this, level](int uid, const ComInfo& com) -> std::unique_ptr<CommonPlayer> {
            return std::make_unique<ComPlayer>(*this, uid, com.label, com.aiType, com.aiLevel, com.uid, level);
        });
    // Com() casts seat 1 to ComPlayer, so a short table is filled with a nameless computer that
    // still plays at the chosen level.
    if (Count() < MaxPlayerNum) {
        Players.push_back(std::make_unique<ComPlayer>(*this, 1, "", 0, 0, 0, level));
        // Comes before UpdatePlayersName, which places names and win counts by `DispIndex`.
        FixDisplayIndices();
    }
    PlayerNum = MaxPlayerNum;
    UpdatePlayersName();
    for (auto& p : Players)
        p->BeginGame();
}

void PlayersManager::UpdatePlayersName() {
    for (const auto& p : Players) {
        _gd->SetPlayerName(p->DispIndex, p->Name);
        _gd->SetPlayerTextColor(p->DispIndex, GameDraw::White());
        _gd->SetWinNum(p->DispIndex, p->WinNum);
    }
}

const Table& PlayersManager::GetTable() const {
    return _gi->table;
}

Engine::Random& PlayersManager::Rng() {
    return GetApp().Rng();
}

double PlayersManager::Now() const {
    return GetApp().Time();
}

float PlayersManager::ThinkSeconds() const {
    // The saved speed is read on each call. ComPlayer asks once as its pick begins, so a changed
    // speed counts from its next pick.
    return ThinkingSeconds(PickThinkTable, _saveData->GameSpeed);
}

bool PlayersManager::TurnUp(int seat, int slot) {
    if (!_gi->table.Turn(seat, slot)) {
        Engine::Log::Error("Concentration: the table refuses slot " + std::to_string(slot) + " from seat " +
                           std::to_string(seat));
        return false;
    }
    // The table has accepted the slot, so it lies within 0 to 25 and holds a card.
    CardData* card = _cm->Field()[static_cast<size_t>(slot)];
    _cm->ReleasePointed(*card);
    // From here GetMousePointedIndex passes over this card, so it can't be tapped a second time in
    // the same pick.
    card->IsSelectedField = true;
    _cm->TurnCard(*card);
    SoundManager::Instance().Play("card_mekuru");
    return true;
}

int PlayersManager::TappedSlot() {
    // Runs whether or not a touch begins in this frame, so the pointed card keeps up with the
    // pointer between taps.
    const int slot = GetMousePointedIndex();
    return slot >= 0 && _mouseInput && _mouseInput->IsPush() ? slot : -1;
}

int PlayersManager::GetMousePointedIndex() {
    const auto field = _cm->Field();
    for (int i = 0; i < SlotCount; ++i) {
        CardData* c = field[static_cast<size_t>(i)];
        if (!c || c->IsSelectedField || !_mouseInput || !_mouseInput->IsOver(*c)) continue;
        _cm->SetPointed(*c);
        return i;
    }
    // The uid indexes `AllCards`, so -1, which stands for no pointed card, must be ruled out
    // first.
    if (_cm->MousePointedUid() != -1) _cm->ReleasePointed(*_cm->AllCards[static_cast<size_t>(_cm->MousePointedUid())]);
    _cm->SetMousePointedUid(-1);
    return -1;
}

void PlayersManager::ShowPickPrompt(bool shown) {
    auto* bar = InformationWindow::Instance();
    if (!bar) return;
    if (shown)
        bar->Set(PickPrompt);
    else
        bar->Clear();
}

}  // namespace Tavirone::Concentration
