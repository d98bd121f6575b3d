// One seeded simulation of online play: two to six real apps and the real rooms service in this process, with
// delays, stalls, late joiners, and any client (the master too) leaving or cut off at any moment. Everyone who
// stays applies the same deals and moves and ends with the same points, and while one seated human remains the
// game ends.
//
// TAVIRONE_ONLINE_SEEDS sets how many seeds run (a modest number by default), TAVIRONE_ONLINE_FIRST_SEED where
// they start.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/random.h"
#include "tests/online/sim.h"

namespace Tavirone::Testing {
namespace {

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : fallback;
}

struct Outcome {
    bool ok = true;
    std::string why;
    int survivors = 0;
    int leaves = 0, cuts = 0, masterGone = 0;
};

// One seed's run.
Outcome RunSeed(uint32_t seed) {
    Engine::Random rng(seed);
    Rooms::LinkFaults faults;
    faults.MinDelaySeconds = 0.002 + rng.Value() * 0.03;
    faults.MaxDelaySeconds = faults.MinDelaySeconds + rng.Value() * 0.25;
    faults.StallsPerSecond = rng.Value() * 0.08;
    faults.StallSeconds = 0.5 + rng.Value() * 3;
    OnlineTable table(seed, faults);
    const int apps = rng.Range(2, 7);
    const int seats = rng.Range(apps, 7);
    const int lateJoiners = rng.Range(0, apps - 1);  // the master is never late
    const int rounds = rng.Range(2, 4);
    for (int i = 0; i < apps; ++i)
        table.AddApp(seed * 16 + i, "P" + std::to_string(i + 1));
    for (int i = 0; i < apps; ++i)
        table.Game(i).maxHumanPause = 0.2 + rng.Value() * 1.5;

    Outcome out;
    auto fail = [&](const std::string& why) {
        out.ok = false;
        out.why = why;
        return out;
    };
    if (!table.CreateRoom(0, seats, rounds)) return fail("the master could not make its room");
    for (int i = 1; i < apps - lateJoiners; ++i)
        if (!table.JoinRandom(i)) return fail("app " + std::to_string(i) + " could not join");
    // The master starts once everyone in the room is ready (a full room starts by itself).
    if (!table.StepUntil([&] { return table.Game(0).inGame || table.Press(0, "startButton").empty(); }, 20))
        return fail("the game did not start");
    table.Step(0.1);
    for (int i = apps - lateJoiners; i < apps; ++i)
        if (!table.JoinRandom(i)) return fail("late app " + std::to_string(i) + " could not join");

    // Who goes, when, and how: a leave by the leave-room dialog or a cut link.
    // Some go right after one of their own moves has gone out, when the others may not have used it yet.
    struct Departure {
        double at;
        int app;
        bool cut;
        bool afterOwnMove;
    };
    std::vector<Departure> departures;
    for (int i = 0; i < apps; ++i)
        if (rng.Value() < 0.4)
            departures.push_back({table.Now() + rng.Value() * 40, i, rng.Value() < 0.5, rng.Value() < 0.5});
    // Slow devices: an app's frames stop for a few seconds now and then while its messages keep arriving.
    const double holdsPerSecond = rng.Value() * 0.1;
    std::vector<double> heldUntil(apps, 0);
    std::vector<bool> gone(apps, false);
    std::vector<bool> seated(apps, false);
    for (int i = 0; i < apps; ++i)
        seated[i] = table.Game(i).inGame;

    // Plays until every seated app that stays has finished its game, or is given up.
    const double limit = table.Now() + 400;
    auto finished = [&] {
        for (int i = 0; i < apps; ++i)
            if (seated[i] && !gone[i] && table.Game(i).gamesFinished == 0) return false;
        return true;
    };
    while (!finished() && table.Now() < limit) {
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
            if (d.afterOwnMove) {
                const auto& g = table.Game(d.app);
                const std::string own = " " + std::to_string(g.Client().MySeat()) + " ";
                if (g.log.empty() || g.log.back().find(own) == std::string::npos || g.log.back().rfind("deal", 0) == 0)
                    continue;
            }
            d.at = -1;
            gone[d.app] = true;
            table.Hold(d.app, false);
            heldUntil[d.app] = -1;
            ++(d.cut ? out.cuts : out.leaves);
            out.masterGone += table.Game(d.app).Client().IsMaster();
            if (d.cut) {
                table.Cut(d.app);
            } else {
                table.Press(d.app, "backToTitleButton");
                table.Frame();
                table.Press(d.app, "leaveRoomButton");
            }
        }
        table.Frame();
        for (int i = 0; i < apps; ++i)
            if (!gone[i] && seated[i] && table.Game(i).lostConnection)
                return fail("app " + std::to_string(i) + " lost its connection without being cut");
    }
    std::vector<int> stay;
    for (int i = 0; i < apps; ++i)
        if (seated[i] && !gone[i]) stay.push_back(i);
    out.survivors = static_cast<int>(stay.size());
    if (!finished()) return fail("the game did not end for everyone who stayed");
    for (size_t k = 1; k < stay.size(); ++k) {
        const auto& a = table.Game(stay[0]);
        const auto& b = table.Game(stay[k]);
        if (a.log != b.log) {
            size_t at = 0;
            while (at < a.log.size() && at < b.log.size() && a.log[at] == b.log[at])
                ++at;
            return fail("apps " + std::to_string(stay[0]) + " and " + std::to_string(stay[k]) + " differ at step " +
                        std::to_string(at) + ": '" + (at < a.log.size() ? a.log[at] : "") + "' / '" +
                        (at < b.log.size() ? b.log[at] : "") + "'");
        }
        if (a.finalPoints != b.finalPoints) return fail("the points differ");
    }
    return out;
}

TEST(OnlineSimulation, EveryoneWhoStaysPlaysTheSameGameToItsEnd) {
    const int count = EnvInt("TAVIRONE_ONLINE_SEEDS", 12);
    const int first = EnvInt("TAVIRONE_ONLINE_FIRST_SEED", 1);
    int passed = 0, survivors = 0, leaves = 0, cuts = 0, masterGone = 0;
    for (int seed = first; seed < first + count; ++seed) {
        const Outcome o = RunSeed(static_cast<uint32_t>(seed));
        survivors += o.survivors;
        leaves += o.leaves;
        cuts += o.cuts;
        masterGone += o.masterGone;
        if (o.ok) {
            ++passed;
        } else {
            ADD_FAILURE() << "seed " << seed << ": " << o.why;
        }
    }
    std::printf(
        "online simulation: %d of %d seeds passed (from %d); %d apps stayed to the end, %d left, %d were cut "
        "off, %d of those the master\n",
        passed, count, first, survivors, leaves, cuts, masterGone);
}

}  // namespace
}  // namespace Tavirone::Testing
