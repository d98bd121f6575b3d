#pragma once
// Several real apps of one online game (the toy unless told otherwise) and one real rooms service in this process,
// joined by the in-process network. Every frame the network is stepped to the common clock and each app that is
// not held back runs one frame, so a run depends on the seed alone.
//
// RunOnlineSeed plays one seeded game of any online game: two to six apps, delays, stalls, slow devices, late
// joiners, and any app (the master too) leaving or cut off at any moment; everyone who stays must apply the same
// deals and moves, end with the same points, and finish while one seated human remains.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/online/online_dialogs.h"
#include "core/saves/save_data_global.h"
#include "engine/app.h"
#include "engine/random.h"
#include "rooms/memory_transport.h"
#include "tests/harness.h"
#include "tests/online/toy_game.h"

namespace Tavirone::Testing {

class OnlineTable {
  public:
    explicit OnlineTable(uint64_t seed, Rooms::LinkFaults faults = {}, Rooms::ServiceOptions options = {})
        : _network(seed, options, faults) {}

    // The game of the apps added from now on: a scene of the registry (the app's catalogue when null).
    void UseScene(const std::string& scene, const Engine::SceneRegistry* registry) {
        _scene = scene;
        _registry = registry;
    }

    // A new app on the game's title screen.
    Harness& AddApp(uint32_t seed, const std::string& name, const std::string& language = "en", int width = 640,
                    int height = 1136) {
        HarnessOptions o;
        o.scene = _scene;
        o.seed = seed;
        o.registry = _registry;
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
        struct Event {
            int code;
            Rooms::EventPayload payload;
        };
        std::vector<Event> events;
        // Every room record the lobby has sent this client, changes included, once it has joined the lobby.
        std::vector<Rooms::RoomRecord> rooms;
        explicit Raw(Rooms::MemoryNetwork& network) : transport(network), client(transport, "memory://rooms") {
            transport.Attach(client);
            client.SetListener(this);
        }
        void OnRoomJoined() override { joined = true; }
        void OnEvent(int code, const Rooms::EventPayload& payload, int) override { events.push_back({code, payload}); }
        void OnRoomListUpdate(const std::vector<Rooms::RoomRecord>& list) override {
            rooms.insert(rooms.end(), list.begin(), list.end());
        }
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
    Toy::GameManager& Game(size_t i) { return Manager<Toy::GameManager>(i); }
    template <class T>
    T& Manager(size_t i) {
        return *_apps[i]->App().Scenes().Find(_scene)->template Get<T>();
    }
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

    // App i runs `seconds` of frames at once, as a device does that catches up after a long frame: the network
    // and the other apps stand still meanwhile, so its clock runs that far ahead of the wire's.
    void RunAhead(size_t i, double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f)
            _apps[i]->Frame();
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
    bool InState(size_t i, Toy::States s) { return Is(i, VersusStateName(s)); }
    // The game's state, by name (the states are the same in every online game).
    bool Is(size_t i, std::string_view state) {
        const Engine::Scene* scene = _apps[i]->App().Scenes().Find(_scene);
        return scene && scene->describeState && scene->describeState() == state;
    }

    // The toy's way into a room: online, then create (seats) or join at random.
    bool GoOnline(size_t i) {
        return StepUntil([&] { return Is(i, "Title"); }, 5) && PressWhenReady(i, "onlineButton") &&
               StepUntil([&] { return InState(i, Toy::States::Lobby); }, 12);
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
    // A game's way into a room: online, then these presses in the lobby (a room's settings and its finish
    // button, or the random join). Empty once in the room, else why not.
    std::string EnterRoomBy(size_t i, const std::vector<std::string>& presses) {
        if (!StepUntil([&] { return Is(i, "Title"); }, 5) || !PressWhenReady(i, "onlineButton"))
            return "no online button";
        if (!StepUntil([&] { return InState(i, Toy::States::Lobby); }, 12)) return "no lobby: " + State(i);
        for (const auto& p : presses)
            if (!PressWhenReady(i, p)) return "cannot press " + p + ": " + Press(i, p);
        if (!StepUntil([&] { return InState(i, Toy::States::Room); }, 12)) return "no room";
        return "";
    }
    // A game left for its room while a dialog of its own shows: the back button, then the leave-room dialog's way
    // back to the room, as a finger would press it once the game's dialog were out of the way. The dialogs open
    // once the room shows; nothing when the room did not come.
    template <class M>
    std::optional<std::vector<std::string>> BackToTheRoom(size_t i) {
        const size_t before = _apps[i]->TakeLook().dialogs.size();
        Manager<M>(i).OnClickBackToHomeButton();
        const bool asked = StepUntil(
            [&] {
                const auto open = _apps[i]->TakeLook().dialogs;
                return open.size() == before + 1 && std::count(open.begin(), open.end(), "leaveRoomDialog") == 1;
            },
            2);
        if (!asked) return std::nullopt;
        _apps[i]->App().Scenes().Find(_scene)->template Get<LeaveRoomDialog>()->onBackToRoom();
        if (!StepUntil([&] { return InState(i, Toy::States::Room); }, 5)) return std::nullopt;
        Step(1);
        return _apps[i]->TakeLook().dialogs;
    }

  private:
    std::string _scene = "Toy";
    const Engine::SceneRegistry* _registry = &Toy::Registry();
    Rooms::MemoryNetwork _network;
    std::vector<std::unique_ptr<Harness>> _apps;
    std::vector<Rooms::MemoryTransport*> _links;
    std::vector<bool> _held;
    std::vector<std::unique_ptr<Raw>> _raws;
    double _now = 0;
};

// What a seeded run needs of one online game.
struct SimGame {
    std::string scene;
    const Engine::SceneRegistry* registry = nullptr;
    int minSeats = 2, maxSeats = 6;
    int maxApps = 6;
    std::vector<int> rounds;
    // Each app leaves with this chance, at a moment within this long after the start.
    double departureChance = 0.4, departureWindowSeconds = 40;
    // How long a game may take at most; a game of long matches needs more.
    double maxGameSeconds = 600;
    // How long the apps that stay may go without applying a step before the game counts as stuck.
    double stallSeconds = 120;
    // Makes a room of so many seats and rounds from the app's title, by touch.
    std::function<bool(OnlineTable&, size_t, int seats, int rounds)> createRoom;
    // Before the game: how the app's human behaves. Every frame: what the human does.
    std::function<void(OnlineTable&, size_t, Engine::Random&)> prepare, act;
    std::function<bool(OnlineTable&, size_t)> inGame, isMaster;
    // Why the app's connection was lost (a rooms cause), 0 while it was not.
    std::function<int(OnlineTable&, size_t)> lostCause;
    // The last step applied was a move of this app's own seat.
    std::function<bool(OnlineTable&, size_t)> justMovedOwn;
    std::function<int(OnlineTable&, size_t)> gamesFinished;
    std::function<std::vector<std::string>(OnlineTable&, size_t)> history;
    std::function<std::vector<int>(OnlineTable&, size_t)> finalPoints;
    // Where the app stands, for the message of a game that did not end.
    std::function<std::string(OnlineTable&, size_t)> describe;
};

// What a game on the versus flow answers alike (VersusOnlineFlow): whether it has seats, its role, a lost
// connection's cause, and its record of what it applied. The game fills in the rest.
template <class Manager>
SimGame VersusSimGame(const std::string& scene) {
    SimGame g;
    g.scene = scene;
    auto game = [scene](OnlineTable& t, size_t i) -> const Manager& { return t.Manager<Manager>(i); };
    g.inGame = [game](OnlineTable& t, size_t i) { return game(t, i).HasSeats(); };
    g.lostCause = [game](OnlineTable& t, size_t i) { return game(t, i).Room().LastLostCause(); };
    g.isMaster = [game](OnlineTable& t, size_t i) { return game(t, i).Client().IsMaster(); };
    g.justMovedOwn = [game](OnlineTable& t, size_t i) {
        const auto& history = game(t, i).Record().History();
        const std::string own = "play " + std::to_string(game(t, i).Client().MySeat()) + " ";
        return !history.empty() && history.back().rfind(own, 0) == 0;
    };
    g.gamesFinished = [game](OnlineTable& t, size_t i) { return game(t, i).Record().GamesFinished(); };
    g.history = [game](OnlineTable& t, size_t i) { return game(t, i).Record().History(); };
    g.finalPoints = [game](OnlineTable& t, size_t i) { return game(t, i).Record().FinalPoints(); };
    g.describe = [game](OnlineTable& t, size_t i) {
        const auto& m = game(t, i);
        const auto& history = m.Record().History();
        return std::string(VersusStateName(m.CurrentState())) + (m.Client().IsMaster() ? ", master" : "") + ", " +
               std::to_string(history.size()) + " steps" + (history.empty() ? "" : ", last '" + history.back() + "'");
    };
    return g;
}

struct SimOutcome {
    bool ok = true;
    std::string why;
    int survivors = 0;
    int leaves = 0, cuts = 0, masterGone = 0;
    int timeouts = 0;  // links the faults kept silent long enough to be dropped
};

inline SimOutcome RunOnlineSeed(const SimGame& game, uint32_t seed) {
    Engine::Random rng(seed);
    Rooms::LinkFaults faults;
    faults.MinDelaySeconds = 0.002 + rng.Value() * 0.03;
    faults.MaxDelaySeconds = faults.MinDelaySeconds + rng.Value() * 0.25;
    faults.StallsPerSecond = rng.Value() * 0.08;
    faults.StallSeconds = 0.5 + rng.Value() * 3;
    OnlineTable table(seed, faults);
    table.UseScene(game.scene, game.registry);
    const int apps = rng.Range(2, game.maxApps + 1);
    const int seats = rng.Range(std::max(apps, game.minSeats), std::max(apps, game.maxSeats) + 1);
    const int lateJoiners = rng.Range(0, apps - 1);  // the master is never late
    const int rounds = game.rounds[static_cast<size_t>(rng.Range(0, static_cast<int>(game.rounds.size())))];
    for (int i = 0; i < apps; ++i)
        table.AddApp(seed * 16 + static_cast<uint32_t>(i), "P" + std::to_string(i + 1));
    for (int i = 0; i < apps; ++i)
        if (game.prepare) game.prepare(table, i, rng);

    SimOutcome out;
    auto fail = [&](const std::string& why) {
        out.ok = false;
        out.why = why;
        return out;
    };
    if (!game.createRoom(table, 0, seats, rounds)) return fail("the master could not make its room");
    for (int i = 1; i < apps - lateJoiners; ++i)
        if (!table.JoinRandom(i)) return fail("app " + std::to_string(i) + " could not join");
    // The master starts once everyone in the room is ready (a full room starts by itself).
    if (!table.StepUntil([&] { return game.inGame(table, 0) || table.Press(0, "startButton").empty(); }, 20))
        return fail("the game did not start");
    table.Step(0.1);
    for (int i = apps - lateJoiners; i < apps; ++i)
        if (!table.JoinRandom(i)) return fail("late app " + std::to_string(i) + " could not join");

    // Who goes, when, and how: a leave by the leave-room dialog or a cut link. Some go right after one of their
    // own moves has gone out, when the others may not have used it yet.
    struct Departure {
        double at;
        int app;
        bool cut;
        bool afterOwnMove;
    };
    std::vector<Departure> departures;
    for (int i = 0; i < apps; ++i)
        if (rng.Value() < game.departureChance)
            departures.push_back(
                {table.Now() + rng.Value() * game.departureWindowSeconds, i, rng.Value() < 0.5, rng.Value() < 0.5});
    // Slow devices: an app's frames stop for a few seconds now and then while its messages keep arriving.
    const double holdsPerSecond = rng.Value() * 0.1;
    std::vector<double> heldUntil(apps, 0);
    std::vector<bool> gone(apps, false);
    std::vector<bool> seated(apps, false);
    for (int i = 0; i < apps; ++i)
        seated[i] = game.inGame(table, i);

    // Plays until every seated app that stays has finished its game, or is given up.
    const double limit = table.Now() + game.maxGameSeconds;
    auto finished = [&] {
        for (int i = 0; i < apps; ++i)
            if (seated[i] && !gone[i] && game.gamesFinished(table, i) == 0) return false;
        return true;
    };
    size_t stepsSeen = 0;
    double lastStepAt = table.Now(), nextLook = table.Now();
    auto where = [&] {
        std::string text;
        for (int i = 0; i < apps; ++i)
            if (seated[i] && !gone[i])
                text += "; app " + std::to_string(i) + ": " + (game.describe ? game.describe(table, i) : "?");
        return text;
    };
    while (!finished() && table.Now() < limit) {
        if (table.Now() >= nextLook) {  // once a second: the histories are long
            nextLook = table.Now() + 1;
            size_t steps = 0;
            for (int i = 0; i < apps; ++i)
                if (seated[i] && !gone[i]) steps += game.history(table, i).size();
            if (steps != stepsSeen) {
                stepsSeen = steps;
                lastStepAt = table.Now();
            } else if (table.Now() - lastStepAt > game.stallSeconds) {
                return fail("no app that stayed applied a step for " + std::to_string(int(game.stallSeconds)) + " s" +
                            where());
            }
        }
        for (int i = 0; i < apps; ++i) {
            if (heldUntil[i] > 0 && table.Now() >= heldUntil[i]) {
                heldUntil[i] = 0;
                table.Hold(i, false);
            } else if (heldUntil[i] == 0 && rng.Value() < holdsPerSecond / 60) {
                heldUntil[i] = table.Now() + 0.5 + rng.Value() * 3.5;
                table.Hold(i, true);
            }
        }
        for (auto& d : departures) {
            if (d.at < 0 || table.Now() < d.at) continue;
            if (d.afterOwnMove && !game.justMovedOwn(table, d.app)) continue;
            d.at = -1;
            gone[d.app] = true;
            table.Hold(d.app, false);
            heldUntil[d.app] = -1;
            ++(d.cut ? out.cuts : out.leaves);
            out.masterGone += game.isMaster(table, d.app);
            if (d.cut) {
                table.Cut(d.app);
            } else {
                table.Press(d.app, "backToTitleButton");
                table.Frame();
                table.Press(d.app, "leaveRoomButton");
            }
        }
        if (game.act)
            for (int i = 0; i < apps; ++i)
                if (!gone[i] && heldUntil[i] == 0) game.act(table, i, rng);
        table.Frame();
        for (int i = 0; i < apps; ++i) {
            if (gone[i] || !seated[i]) continue;
            const int cause = game.lostCause(table, i);
            if (cause == 0) continue;
            // Stalls that follow one another can keep a link silent past the service's limit: the network has
            // cut that app. Anything else is a failure.
            if (cause != Rooms::Cause::ServerTimeout && cause != Rooms::Cause::ClientTimeout)
                return fail("app " + std::to_string(i) + " lost its connection without being cut (cause " +
                            std::to_string(cause) + ")");
            gone[i] = true;
            ++out.timeouts;
            out.masterGone += game.isMaster(table, i);
        }
    }
    std::vector<int> stay;
    for (int i = 0; i < apps; ++i)
        if (seated[i] && !gone[i]) stay.push_back(i);
    out.survivors = static_cast<int>(stay.size());
    if (!finished())
        return fail("the game did not end for everyone who stayed within " + std::to_string(int(game.maxGameSeconds)) +
                    " s" + where());
    for (size_t k = 1; k < stay.size(); ++k) {
        const auto a = game.history(table, stay[0]);
        const auto b = game.history(table, stay[k]);
        if (a != b) {
            size_t at = 0;
            while (at < a.size() && at < b.size() && a[at] == b[at])
                ++at;
            return fail("apps " + std::to_string(stay[0]) + " and " + std::to_string(stay[k]) + " differ at step " +
                        std::to_string(at) + ": '" + (at < a.size() ? a[at] : "") + "' / '" +
                        (at < b.size() ? b[at] : "") + "'");
        }
        if (game.finalPoints(table, stay[0]) != game.finalPoints(table, stay[k])) return fail("the points differ");
    }
    return out;
}

// Runs TAVIRONE_ONLINE_SEEDS seeds (`fallback` when unset) from TAVIRONE_ONLINE_FIRST_SEED (1), failing the test
// for each seed that fails, with its seed.
template <class Fail>
void RunOnlineSeeds(const SimGame& game, int fallback, Fail&& onFailure) {
    auto env = [](const char* name, int otherwise) {
        const char* v = std::getenv(name);
        return v ? std::atoi(v) : otherwise;
    };
    const int count = env("TAVIRONE_ONLINE_SEEDS", fallback);
    const int first = env("TAVIRONE_ONLINE_FIRST_SEED", 1);
    int passed = 0, survivors = 0, leaves = 0, cuts = 0, masterGone = 0, timeouts = 0;
    for (int seed = first; seed < first + count; ++seed) {
        const SimOutcome o = RunOnlineSeed(game, static_cast<uint32_t>(seed));
        survivors += o.survivors;
        leaves += o.leaves;
        cuts += o.cuts;
        masterGone += o.masterGone;
        timeouts += o.timeouts;
        if (o.ok)
            ++passed;
        else
            onFailure(seed, o.why);
    }
    std::printf(
        "%s online simulation: %d of %d seeds passed (from %d); %d apps stayed to the end, %d left, %d were cut "
        "off, %d timed out on a silent link, %d of those the master\n",
        game.scene.c_str(), passed, count, first, survivors, leaves, cuts, timeouts, masterGone);
}

}  // namespace Tavirone::Testing
