#pragma once
// Plays the app's sound effects by name; one per app, kept across scenes.

#include <string>

#include "engine/app.h"

namespace Tavirone {

class SoundManager {
  public:
    explicit SoundManager(Engine::App& app) : _app(app) {}
    static SoundManager& Instance();

    // Silent while the profile has the sound off; an unknown name is logged.
    void Play(const std::string& key);
    void Stop();
    void SetVolume(float volume);
    float Volume() const { return _volume; }

  private:
    Engine::App& _app;
    float _volume = 1;
};

}  // namespace Tavirone
