#pragma once
// The platform's services on Qt: data files, sound, links and the date.

#include <QHash>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services.h"

class QSoundEffect;

namespace Tavirone::Platform {

class FileResources : public Engine::IResources {
  public:
    explicit FileResources(QString root) : _root(std::move(root)) {}
    bool Exists(const std::string& path) const override;
    bool ReadText(const std::string& path, std::string& out) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    std::string FileUrl(const std::string& path) const override;
    // The file behind a resource path given without its extension ("CardSet/c011/c011_12").
    QString ImageFile(const QString& path) const;
    const QString& Root() const { return _root; }

  private:
    QString _root;
    mutable std::map<std::string, std::vector<std::string>> _listCache;
};

// Effects from the data folder "Sound"; with no sound device they play silently.
class QtSound : public Engine::ISound {
  public:
    explicit QtSound(const FileResources& resources) : _resources(resources) {}
    ~QtSound() override;
    bool Play(const std::string& name) override;
    void StopAll() override;
    void SetVolume(float volume) override;
    bool Has(const std::string& name) const override;

  private:
    QSoundEffect* Effect(const std::string& name);
    const FileResources& _resources;
    std::map<std::string, QSoundEffect*> _effects;
    float _volume = 1;
};

// For the harness: remembers what would have played.
class RecordingSound : public Engine::ISound {
  public:
    explicit RecordingSound(const FileResources& resources) : _resources(resources) {}
    bool Play(const std::string& name) override;
    void StopAll() override { ++_stops; }
    void SetVolume(float volume) override { _volume = volume; }
    bool Has(const std::string& name) const override;
    std::vector<std::string> TakePlayed();
    // How often everything playing was cut.
    int Stops() const { return _stops; }
    float Volume() const { return _volume; }

  private:
    const FileResources& _resources;
    std::vector<std::string> _played;
    int _stops = 0;
    float _volume = 1;
};

class DesktopLinks : public Engine::ILinks {
  public:
    void Open(const std::string& url) override;
};

class RecordingLinks : public Engine::ILinks {
  public:
    void Open(const std::string& url) override { _opened.push_back(url); }
    std::vector<std::string> TakeOpened();

  private:
    std::vector<std::string> _opened;
};

class SystemDate : public Engine::IDate {
  public:
    Engine::DateTime Now() const override;
};

class FixedDate : public Engine::IDate {
  public:
    Engine::DateTime Now() const override { return now; }
    Engine::DateTime now{2026, 12, 29, 12, 0, 0};
};

}  // namespace Tavirone::Platform
