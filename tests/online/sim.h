#pragma once
// Several real apps on the toy game and one real rooms service in this process, joined by the in-process
// network. Every frame the network is stepped to the common clock and each app that is not held back runs one
// frame, so a run depends on the seed alone.

#include <memory>
#include <string>
#include <vector>

#include "core/saves/save_data_global.h"
#include "engine/app.h"
#include "rooms/memory_transport.h"
#include "tests/harness.h"
#include "tests/online/toy_game.h"

namespace Tavirone::Testing {

class OnlineTable {
  public:
    explicit OnlineTable(uint64_t seed, Rooms::LinkFaults faults = {}, Rooms::ServiceOptions options = {})
        : _network(seed, options, faults) {}

    // A new app on the toy's title screen.
    Harness& AddApp(uint32_t seed, const std::string& name, const std::string& language = "en", int width = 640,
                    int height = 1136) {
        HarnessOptions o;
        o.scene = "Toy";
        o.seed = seed;
        o.registry = &Toy::Registry();
        o.language = language;
        o.width = width;
        o.height = height;
        const size_t index = _apps.size();
        o.roomsFactory = [this, index](const std::string&) {
            auto c = std::make_unique<Rooms::Connection>();
            auto t = std::make_unique<Rooms::MemoryTransport>(_network);
            c->client = std::make_unique<Rooms::Client>(*t, "memory://rooms");
            t->Attach(*c->client);
            _links[index] = t.get();
            c->transport = std::move(t);
            return c;
        };
        _links.push_back(nullptr);
        _held.push_back(false);
        _apps.push_back(std::make_unique<Harness>(o));
        Harness& h = *_apps.back();
        {
            Engine::App::Scope scope(h.App());
            SaveDataGlobal::Instance().DisplayName = name;
        }
        return h;
    }

    // A bare client of the service beside the apps, for what no app of this game would send.
    struct Raw : Rooms::IClientListener {
        Rooms::MemoryTransport transport;
        Rooms::Client client;
        std::vector<int> failures;
        bool joined = false;
        explicit Raw(Rooms::MemoryNetwork& network) : transport(network), client(transport, "memory://rooms") {
            transport.Attach(client);
            client.SetListener(this);
        }
        void OnRoomJoined() override { joined = true; }
        void OnJoinRandomFailed(int code, const std::string&) override { failures.push_back(code); }
        void OnJoinRoomFailed(int code, const std::string&) override { failures.push_back(code); }
    };
    Raw& AddRaw(const std::string& name) {
        _raws.push_back(std::make_unique<Raw>(_network));
        _raws.back()->client.Connect(name);
        return *_raws.back();
    }

    Harness& App(size_t i) { return *_apps[i]; }
    size_t Count() const { return _apps.size(); }
    Toy::GameManager& Game(size_t i) { return *_apps[i]->App().Scenes().Find("Toy")->Get<Toy::GameManager>(); }
    Rooms::MemoryNetwork& Network() { return _network; }
    double Now() const { return _now; }

    // Holds an app back: its frames stop while the network still brings it messages.
    void Hold(size_t i, bool held) { _held[i] = held; }
    void Cut(size_t i) {
        if (_links[i]) _network.Cut(*_links[i]);
    }
    void Stall(size_t i, double seconds) {
        if (_links[i]) _network.Stall(*_links[i], seconds);
    }

    void Frame() {
        _now += 1.0 / 60;
        _network.Step(_now);
        for (size_t i = 0; i < _apps.size(); ++i)
            if (!_held[i]) _apps[i]->Frame();
        for (auto& r : _raws) {
            r->client.Tick(_now);
            r->client.Service();
        }
    }
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    void Step(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            Frame();
    }
    // Presses a control of one app by touch; empty when done.
    std::string Press(size_t i, const std::string& name) {
        std::string why = _apps[i]->Press(name);
        return why;
    }
    // Steps until the control can be pressed, then presses it.
    bool PressWhenReady(size_t i, const std::string& name, double maxSeconds = 10) {
        for (int f = 0; f < static_cast<int>(maxSeconds * 60); ++f) {
            if (_apps[i]->Press(name).empty()) return true;
            Frame();
        }
        return false;
    }
    std::string State(size_t i) { return _apps[i]->TakeLook().state; }
    bool InState(size_t i, Toy::States s) { return Game(i).CurrentState() == s; }

    // The toy's way into a room: online, then create (seats) or join at random.
    bool GoOnline(size_t i) {
        return PressWhenReady(i, "onlineButton") && StepUntil([&] { return InState(i, Toy::States::Lobby); }, 12);
    }
    bool CreateRoom(size_t i, int seats, int rounds = 2) {
        if (!GoOnline(i) || !PressWhenReady(i, "createRoomButton")) return false;
        if (!PressWhenReady(i, "seatNumSwitch[" + std::to_string(seats - 2) + "]")) return false;
        if (!PressWhenReady(i, "roundNumSwitch[" + std::to_string(rounds - 2) + "]")) return false;
        if (!PressWhenReady(i, "settingsFinishedButton")) return false;
        return StepUntil([&] { return InState(i, Toy::States::Room); }, 12);
    }
    bool JoinRandom(size_t i) {
        if (!GoOnline(i) || !PressWhenReady(i, "joinRandomButton")) return false;
        return StepUntil([&] { return InState(i, Toy::States::Room); }, 12);
    }

  private:
    Rooms::MemoryNetwork _network;
    std::vector<std::unique_ptr<Harness>> _apps;
    std::vector<Rooms::MemoryTransport*> _links;
    std::vector<bool> _held;
    std::vector<std::unique_ptr<Raw>> _raws;
    double _now = 0;
};

}  // namespace Tavirone::Testing
