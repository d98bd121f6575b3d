/*
 * Answers the engine's service calls from memory: what is played, opened, shown or set lands in
 * public members that a test can read back or fill beforehand. Platform owns one of each service
 * and a temporary folder, and hands the engine bare pointers to them, so it has to outlive the app
 * built from it. SceneWith puts that platform, an app and a scene together around a single
 * component.
 */
#pragma once
// Plain stand-ins for the platform's services, for tests of the engine and of rules without a window.

#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/app.h"

namespace Tavirone::Stubs {

class Sound : public Engine::ISound {
  public:
    // Returns true even for a name in unknown; only Has looks at that set.
    bool Play(const std::string& name) override {
        played.push_back(name);
        return true;
    }
    void StopAll() override { ++stops; }
    void SetVolume(float v) override { volume = v; }
    bool Has(const std::string& name) const override { return !unknown.contains(name); }
    std::vector<std::string> played;
    std::set<std::string> unknown;
    int stops = 0;
    float volume = 1;
};

class Links : public Engine::ILinks {
  public:
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

class Date : public Engine::IDate {
  public:
    Engine::DateTime Now() const override { return now; }
    Engine::DateTime now{2026, 12, 29, 12, 0, 0};
};

class Resources : public Engine::IResources {
  public:
    bool Exists(const std::string& path) const override { return files.count(path) > 0; }
    // On a missing path, out keeps what it held.
    bool ReadText(const std::string& path, std::string& out) const override {
        auto it = files.find(path);
        if (it == files.end()) return false;
        out = it->second;
        return true;
    }
    std::vector<std::string> List(const std::string& folder) const override {
        std::vector<std::string> names;
        // Only files directly in the folder count, without their last extension: with
        // "rules/a.html" and "rules/en/b.html" held, List("rules") gives just "a".
        for (const auto& [path, _] : files)
            if (path.rfind(folder + "/", 0) == 0 && path.find('/', folder.size() + 1) == std::string::npos) {
                std::string name = path.substr(folder.size() + 1);
                names.push_back(name.substr(0, name.find_last_of('.')));
            }
        return names;
    }
    std::string FileUrl(const std::string& path) const override { return "file:///data/" + path; }
    std::map<std::string, std::string> files;
};

// Controls that exist by name, hold their properties and raise nothing by themselves.
class ControlBackend : public Engine::IControlBackend {
  public:
    // Never fails: an unseen name gets the next id, from 1 up, and the same name gets the same id
    // again, whatever the first argument is.
    int Find(int, const std::string& name) override {
        auto it = ids.find(name);
        if (it != ids.end()) return it->second;
        int id = static_cast<int>(ids.size()) + 1;
        ids[name] = id;
        return id;
    }
    std::string KindOf(int) const override { return "item"; }
    void Set(int id, const std::string& p, const Engine::ControlValue& v) override { props[{id, p}] = v; }
    Engine::ControlValue Get(int id, const std::string& p) const override {
        auto it = props.find({id, p});
        return it == props.end() ? Engine::ControlValue{} : it->second;
    }
    // Rows start at 100000 to stay apart from the ids that Find counts up from 1.
    int AddRow(int) override { return 100000 + nextRow++; }
    void RemoveRow(int) override {}
    void ScrollIntoView(int) override {}
    bool IsInView(int) override { return true; }
    std::map<std::string, int> ids;
    std::map<std::pair<int, std::string>, Engine::ControlValue> props;
    int nextRow = 0;
};

class Presenter : public Engine::IPresenter {
  public:
    // Each attach gets a fresh backend, so ids and properties do not carry over.
    std::unique_ptr<Engine::IControlBackend> Attach(Engine::Scene&, const Engine::SceneInfo&, std::string&) override {
        return std::make_unique<ControlBackend>();
    }
    void Detach(Engine::Scene&) override {}
    void SetFade(float a) override { fade = a; }
    void Present() override { ++frames; }
    float fade = 0;
    int frames = 0;
};

struct Platform {
    Sound sound;
    Links links;
    Date date;
    Resources resources;
    Presenter presenter;
    std::filesystem::path dir;

    Platform() {
        std::random_device rd;
        // A random suffix keeps tests that run side by side out of each other's folders.
        dir = std::filesystem::temp_directory_path() / ("tavirone-test-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    ~Platform() {
        // With an error code a failed removal is not thrown, as a destructor must not throw.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    Engine::PlatformServices Services() { return {&sound, &links, &date, &resources, &presenter}; }
    Engine::AppOptions Options(uint32_t seed = 1) {
        Engine::AppOptions o;
        o.dataDir = dir.string();
        o.seed = seed;
        return o;
    }
};

// A bare scene on the stand-in platform holding one component, for a part that needs nothing else (saved values).
template <class T>
struct SceneWith {
    struct Bare : Engine::Scene {
        using Engine::Scene::Scene;
        void Build() override {}
    };
    // The order of these members matters: later ones are built from earlier ones and destroyed
    // first, so the app goes while its services and folder still exist.
    Platform platform;
    Engine::SceneRegistry registry;
    Engine::App app{platform.Services(), registry, platform.Options()};
    Bare scene{app, "Bare"};
    T& part = scene.template Add<T>();
};

}  // namespace Tavirone::Stubs
