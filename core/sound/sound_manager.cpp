/*
 * Plays sounds by key through the app's sound service, reading the profile's sound switch on each
 * call so a change takes effect at once.
 */
#include "core/sound/sound_manager.h"

#include <algorithm>

#include "core/saves/save_data_global.h"
#include "engine/log.h"

namespace Tavirone {

SoundManager& SoundManager::Instance() {
    auto& app = Engine::App::Current();
    if (auto* s = app.Global<SoundManager>()) return *s;
    return app.SetGlobal(std::make_shared<SoundManager>(app));
}

void SoundManager::Play(const std::string& key) {
    // Recorded before the switch is checked, so Missing() also lists names asked for while the
    // sound is off.
    if (!_app.Sound().Has(key)) _missing.insert(key);
    if (!SaveDataGlobal::Instance().IsSeOn) return;
    if (_missing.contains(key)) {
        Engine::Log::Warning("Invalid SE key: " + key);
        return;
    }
    _app.Sound().Play(key);
}

void SoundManager::Stop() {
    _app.Sound().StopAll();
}

void SoundManager::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    _app.Sound().SetVolume(_volume);
}

}  // namespace Tavirone
