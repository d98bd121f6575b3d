/*
 * Drops lines while the log is off, and otherwise hands them to the sink under one mutex, or to
 * standard error when no sink is set.
 */
#include "engine/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace Tavirone::Engine {

namespace {
std::atomic<bool> enabled{true};
std::mutex sinkMutex;
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
void Write(LogLevel level, std::string_view text) {
    if (!enabled.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(sinkMutex);
    // The sink runs with the mutex held, so it must not log or set a sink itself.
    if (auto& sink = CurrentSink()) {
        sink(level, text);
        return;
    }
    // Indexed by the level's number, so the order must follow LogLevel: Warning is 1.
    static const char* const prefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
}
}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
void Log::SetEnabled(bool on) {
    enabled.store(on);
}
bool Log::IsEnabled() {
    return enabled.load();
}
void Log::SetSink(Sink sink) {
    std::lock_guard lock(sinkMutex);
    CurrentSink() = std::move(sink);
}

}  // namespace Tavirone::Engine
