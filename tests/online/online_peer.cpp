// One app of the toy game as a process of its own, over a real WebSocket: the socket test runs a few of them
// against the real server. It reports on standard output: "room" once in a room, "round N" as rounds begin,
// then "log ..." lines and "points ..." when its game has ended, or "lost" when its connection was lost.
//
//     online_peer --url ws://127.0.0.1:PORT --name NAME --seed N (--create SEATS | --join)
//
// With --server PROGRAM and no --url it plays on the loopback server, which it starts when none listens, as the
// app does.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/saves/save_data_global.h"
#include "platform/host.h"
#include "platform/rooms_transport.h"
#include "tests/harness.h"
#include "tests/online/toy_game.h"

using namespace Tavirone;

int main(int argc, char** argv) {
    std::string url, name = "peer", server;
    uint32_t seed = 1;
    int create = 0;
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
    }
    Testing::HarnessOptions o;
    o.scene = "Toy";
    o.seed = seed;
    o.rooms = url;
    o.registry = &Testing::Toy::Registry();
    Testing::Harness h(o);
    {
        Engine::App::Scope scope(h.App());
        SaveDataGlobal::Instance().DisplayName = name;
        if (!server.empty()) Platform::InstallRoomsConnection(h.Host(), QString::fromStdString(server));
    }
    auto& game = *h.App().Scenes().Find("Toy")->Get<Testing::Toy::GameManager>();
    using S = Testing::Toy::States;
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
    if (!press("onlineButton") || !until([&] { return game.CurrentState() == S::Lobby; }, 20)) {
        std::printf("lost\n");
        return 2;
    }
    if (create) {
        press("createRoomButton");
        press("seatNumSwitch[" + std::to_string(create - 2) + "]");
        press("roundNumSwitch[1]");
        press("settingsFinishedButton");
    } else {
        press("joinRandomButton");
    }
    if (!until([&] { return game.CurrentState() == S::Room; }, 20)) {
        std::printf("lost\n");
        return 2;
    }
    std::printf("room\n");
    std::fflush(stdout);
    S last = game.CurrentState();
    int round = 0;
    for (int i = 0; i < 600 * 60; ++i) {
        frame();
        const S now = game.CurrentState();
        if (now != last && now == S::BeforeRound) std::printf("round %d\n", ++round);
        last = now;
        std::fflush(stdout);
        if (game.lostConnection) {
            std::printf("lost\n");
            return 2;
        }
        if (game.gamesFinished > 0) {
            for (const auto& line : game.log)
                std::printf("log %s\n", line.c_str());
            std::printf("points");
            for (int p : game.finalPoints)
                std::printf(" %d", p);
            std::printf("\n");
            return 0;
        }
    }
    std::printf("timeout\n");
    return 3;
}
