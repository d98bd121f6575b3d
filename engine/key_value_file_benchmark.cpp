// What a save costs the frame that makes it, as a share of one frame (1/60 s): the preference store of a player
// who has played every game (about four hundred values), one value changed, then saved. "frame_share" is the
// mean, "slowest_frame_share" the slowest single save of the run. The folder is made in the working folder, so run
// it from a folder on the disk the saves live on: a memory-backed temporary folder syncs for free.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/key_value_file.h"

namespace Tavirone::Engine {
namespace {

namespace fs = std::filesystem;

constexpr double FrameSeconds = 1.0 / 60;

struct Folder {
    fs::path dir = fs::current_path() / ("kv-bench-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(dir); }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// Each game's settings and records, as the games name them.
void FillLikeAPlayedProfile(KeyValueFile& f) {
    for (int game = 0; game < 24; ++game) {
        const std::string id = "game" + std::to_string(game) + "_";
        for (int i = 0; i < 10; ++i)
            f.SetInt(id + "Record" + std::to_string(i), 100 * game + i);
        for (int i = 0; i < 5; ++i) {
            f.SetInt(id + "HighScore_" + std::to_string(i), 1000 - i);
            f.SetString(id + "HighScoreDate_" + std::to_string(i), "2026/12/29");
        }
        f.SetFloat(id + "GameSpeed", 1.5f);
    }
}

// Times `save` after a change to one value, `state.iterations()` times; `settle` runs untimed after each.
template <class Save, class Settle>
void TimeSaves(benchmark::State& state, Save save, Settle settle) {
    Folder folder;
    KeyValueFile f((folder.dir / "preferences.json").string());
    FillLikeAPlayedProfile(f);
    f.Flush();
    double total = 0, slowest = 0;
    int n = 0;
    for (auto _ : state) {
        f.SetInt("game3_Record0", ++n);
        const auto t0 = std::chrono::steady_clock::now();
        save(f);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(seconds);
        total += seconds;
        slowest = std::max(slowest, seconds);
        settle(f);
    }
    state.counters["frame_share"] = total / std::max(n, 1) / FrameSeconds;
    state.counters["slowest_frame_share"] = slowest / FrameSeconds;
}

// The whole synced write, waited for: what a frame paid when it saved in place.
void BM_SaveWaitedFor(benchmark::State& state) {
    const auto waited = [](KeyValueFile& f) { f.Flush(); };
    TimeSaves(state, waited, [](KeyValueFile&) {});
}
BENCHMARK(BM_SaveWaitedFor)->UseManualTime()->Unit(benchmark::kMillisecond);

// What a frame pays now: the copy handed to the writer. The write is waited for, untimed, before the next change,
// so that each save finds the writer idle, as the half second between a frame's saves leaves it.
void BM_SaveHandedToTheWriter(benchmark::State& state) {
    const auto handed = [](KeyValueFile& f) { f.Save(); };
    TimeSaves(state, handed, [](KeyValueFile& f) { f.Flush(); });
}
BENCHMARK(BM_SaveHandedToTheWriter)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavirone::Engine

BENCHMARK_MAIN();
