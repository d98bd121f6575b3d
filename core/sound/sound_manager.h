#pragma once
// Plays the app's sound effects by name; one per app, kept across scenes.

#include <set>
#include <string>

#include "engine/app.h"

namespace Tavirone {

class SoundManager {
  public:
    explicit SoundManager(Engine::App& app) : _app(app) {}
    static SoundManager& Instance();

    // Silent while the profile has the sound off, and then says nothing of an unknown name either; with the sound
    // on an unknown name is logged.
    void Play(const std::string& key);
    void Stop();
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    // The names asked for that no sound answers to, for the checks over every scene.
    const std::set<std::string>& Missing() const { return _missing; }

  private:
    Engine::App& _app;
    float _volume = 1;
    std::set<std::string> _missing;
};

}  // namespace Tavirone
