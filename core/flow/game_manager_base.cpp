/*
 * Carries a game from scene start to clean-up. Awake collects the helpers and controls that the
 * later calls use, ShowTitle and HideTitle swap the title's controls for those of play, and
 * InitCommon prepares sound, records and banner. StopEverythingOfGame then clears running work so
 * that another game can begin in the same scene.
 */
#include "core/flow/game_manager_base.h"

#include <algorithm>

#include "core/ads/adverts.h"
#include "core/dialogs/game_dialogs.h"
#include "core/saves/save_data_global.h"
#include "core/sound/sound_manager.h"
#include "engine/app.h"

namespace Tavirone {

void GameManagerBase::Awake() {
    auto& scene = GetScene();
    _spriteManager = scene.Get<SpriteManager>();
    _mouseInput = scene.Get<MouseInput>();
    commonYesNoDialog = scene.Get<CommonYesNoDialog>();
    auto& controls = scene.Controls();
    titleMenu = controls.Find<Engine::Control>("titleMenu");
    menuButton = controls.Find<Engine::ButtonControl>("menuButton");
    backToTitleButton = controls.Find<Engine::ButtonControl>("backToTitleButton");
    // Without a main menu in the scene the button gets no handler.
    if (auto* menu = scene.Get<MainMenuDialog>()) menuButton.OnClick([menu] { menu->Open(); });
}

void GameManagerBase::Start() {
    if (_spriteManager) _spriteManager->Load();
}

void GameManagerBase::ShowTitle() {
    titleMenu.SetVisible(true);
    menuButton.SetVisible(true);
    backToTitleButton.SetVisible(false);
    for (auto& c : _playOnly)
        c.SetVisible(false);
}

void GameManagerBase::HideTitle() {
    titleMenu.SetVisible(false);
    menuButton.SetVisible(false);
    backToTitleButton.SetVisible(true);
    for (auto& c : _playOnly)
        c.SetVisible(true);
}

void GameManagerBase::InitCommon(SaveDataBase& saveData, RecordDialogCommon* recordDialog) {
    // The profile counts in hundredths: a stored 70 becomes 0.7.
    SoundManager::Instance().SetVolume(SaveDataGlobal::Instance().Volume / 100.0f);
    // Loading comes first, because ReflectRecord shows what the save data holds.
    saveData.Load();
    if (recordDialog) recordDialog->ReflectRecord();
    AdvertsScript::Instance().RequestBanner();
}

void GameManagerBase::AskBackToTitle(std::function<void()> onYes) {
    SoundManager::Instance().Play("button3");
    if (commonYesNoDialog) commonYesNoDialog->Open(GetApp().Texts().Text(Term::ConfirmQuit), std::move(onYes), nullptr);
}

void GameManagerBase::StopSpriteTweens() {
    auto& tweens = GetApp().Tweens();
    for (const auto& sprite : GetScene().Sprites().All())
        tweens.Kill(*sprite);
}

// Neither list spares the sprites: their tweens are killed whatever is kept or alive.
void GameManagerBase::StopEverythingOfGame(const std::vector<const DialogBase*>& keep,
                                           const std::vector<const Engine::Component*>& alive) {
    auto& scene = GetScene();
    StopSpriteTweens();
    for (const auto& component : scene.Components()) {
        if (auto* dialog = dynamic_cast<DialogBase*>(component.get())) {
            bool kept = false;
            for (const auto* k : keep)
                kept = kept || k == dialog;
            if (!kept && dialog->IsOpen()) dialog->Close();
            // A dialog is closed at most and never gets StopEverything, whether it is in `keep` or
            // not.
            continue;
        }
        // Compared by address, so `alive` must name the scene's own component objects.
        if (std::find(alive.begin(), alive.end(), component.get()) != alive.end()) continue;
        component->StopEverything();
    }
}

}  // namespace Tavirone
