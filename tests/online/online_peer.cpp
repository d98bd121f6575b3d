// One app of an online game as a process of its own, over a real WebSocket: the socket test runs a few of them
// against the real server. It reports on standard output: "room" once in a room, "round N" as rounds begin,
// then "log ..." lines and "points ..." when its game has ended, or "lost" when its connection was lost.
//
//     online_peer --url ws://127.0.0.1:PORT --name NAME --seed N (--create SEATS [--start PLAYERS] | --join)
//                 [--game daifugo]
//
// The creator of a room that does not fill up presses start once --start players are in it.
// The toy game unless --game says otherwise; in Daifugo the human steps away at once and the brain plays for it.
// With --server PROGRAM and no --url it plays on the loopback server, which it starts when none listens, as the
// app does.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/saves/save_data_global.h"
#include "games/daifugo/game_manager.h"
#include "platform/host.h"
#include "platform/rooms_transport.h"
#include "tests/harness.h"
#include "tests/online/toy_game.h"

using namespace Tavirone;

int main(int argc, char** argv) {
    std::string url, name = "peer", server, gameName = "toy";
    uint32_t seed = 1;
    int create = 0, startWith = 0;
    for (int i = 1; i + 1 < argc || (i < argc && !std::strcmp(argv[i], "--join")); ++i) {
        const std::string a = argv[i];
        if (a == "--url")
            url = argv[++i];
        else if (a == "--name")
            name = argv[++i];
        else if (a == "--seed")
            seed = static_cast<uint32_t>(std::atoi(argv[++i]));
        else if (a == "--create")
            create = std::atoi(argv[++i]);
        else if (a == "--server")
            server = argv[++i];
        else if (a == "--game")
            gameName = argv[++i];
        else if (a == "--start")
            startWith = std::atoi(argv[++i]);
    }
    const bool daifugo = gameName == "daifugo";
    Testing::HarnessOptions o;
    o.scene = daifugo ? "Daifugo" : "Toy";
    o.seed = seed;
    o.rooms = url;
    o.registry = daifugo ? nullptr : &Testing::Toy::Registry();
    Testing::Harness h(o);
    {
        Engine::App::Scope scope(h.App());
        SaveDataGlobal::Instance().DisplayName = name;
        if (!server.empty()) Platform::InstallRoomsConnection(h.Host(), QString::fromStdString(server));
    }
    Engine::Scene& scene = *h.App().Scenes().Find(o.scene);
    // What the peer reads of its game.
    struct Game {
        std::function<std::string()> state;
        std::function<bool()> lost, inGame;
        std::function<int()> finished;
        std::function<std::vector<std::string>()> log;
        std::function<std::vector<int>()> points;
    } game;
    if (daifugo) {
        auto& g = *scene.Get<Daifugo::GameManager>();
        auto* error = static_cast<CommonSimpleDialog*>(nullptr);
        for (const auto& c : scene.Components())
            if (auto* d = dynamic_cast<CommonSimpleDialog*>(c.get()); d && d->RootName() == "connectionErrorDialog")
                error = d;
        game = {[&g] { return std::string(Daifugo::GameManager::StateName(g.CurrentState())); },
                [error] { return error && error->IsOpen(); },
                [&g] { return g.HasSeats(); },
                [&g] { return g.Record().GamesFinished(); },
                [&g] { return g.Record().History(); },
                [&g] { return g.Record().FinalPoints(); }};
    } else {
        auto& g = *scene.Get<Testing::Toy::GameManager>();
        game = {[&g] { return std::string(Testing::Toy::GameManager::StateName(g.CurrentState())); },
                [&g] { return g.lostConnection; },
                [&g] { return g.inGame; },
                [&g] { return g.gamesFinished; },
                [&g] { return g.log; },
                [&g] { return g.finalPoints; }};
    }
    // Frames at four times real speed: quick, and the server's own clock still sees a live client.
    auto frame = [&] {
        h.Frame();
        usleep(1000000 / 240);
    };
    auto until = [&](const std::function<bool()>& f, double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (f()) return true;
            frame();
        }
        return f();
    };
    auto press = [&](const std::string& control) { return until([&] { return h.Press(control).empty(); }, 20); };
    if (!until([&] { return game.state() == "Title"; }, 20) || !press("onlineButton") ||
        !until([&] { return game.state() == "Lobby"; }, 20)) {
        std::printf("lost\n");
        return 2;
    }
    if (create) {
        press("createRoomButton");
        if (daifugo) {
            press("onlinePlayerNumSwitch[" + std::to_string(create - 4) + "]");
            press("onlineRoundNumSwitch[0]");
        } else {
            press("seatNumSwitch[" + std::to_string(create - 2) + "]");
            press("roundNumSwitch[1]");
        }
        press("settingsFinishedButton");
    } else {
        press("joinRandomButton");
    }
    if (!until([&] { return game.state() == "Room"; }, 20)) {
        std::printf("lost\n");
        return 2;
    }
    std::printf("room\n");
    std::fflush(stdout);
    std::string last = game.state();
    int round = 0;
    bool away = false;
    for (int i = 0; i < 600 * 60; ++i) {
        frame();
        const std::string now = game.state();
        if (now != last && now == "BeforeRound") std::printf("round %d\n", ++round);
        last = now;
        std::fflush(stdout);
        if (daifugo && !away && game.inGame()) away = h.Press("leaveTempButton").empty();
        const auto* room = scene.Get<OnlineGameClientBase>()->Room();
        if (startWith > 0 && now == "Room" && room && static_cast<int>(room->Players.size()) >= startWith)
            h.Press("startButton");
        if (game.lost()) {
            std::printf("lost\n");
            return 2;
        }
        if (game.finished() > 0) {
            for (const auto& line : game.log())
                std::printf("log %s\n", line.c_str());
            std::printf("points");
            for (int p : game.points())
                std::printf(" %d", p);
            std::printf("\n");
            return 0;
        }
    }
    std::printf("timeout\n");
    return 3;
}
