/*
 * Runs coroutines step by step, each to its next wait. Start takes a routine to its first wait at
 * once, and Update resumes those whose wait is over. Stopping or finishing only marks an entry,
 * and the sweep closing Update removes it.
 */
#include "engine/routine.h"

#include <algorithm>

#include "engine/app.h"

namespace Tavirone::Engine {

bool Routine::Step() {
    if (Done()) return true;
    // Find the innermost awaited routine; it decides whether anything runs this frame.
    Handle h = _handle;
    // With A awaiting B awaiting C, C is stepped; once C is done the walk ends at B, which is
    // resumed instead.
    while (h.promise().child && !h.promise().child.promise().done)
        h = h.promise().child;
    auto& p = h.promise();
    if (p.ready && !p.ready()) return false;
    // The old wait and child are cleared before resuming, because the routine may set new ones as
    // it runs.
    p.ready = nullptr;
    if (p.child) p.child = {};
    h.resume();
    return Done();
}

WaitUntil WaitSeconds(double seconds) {
    App* app = &App::Current();
    // Counted from this call: made at 10.0 for 0.5 seconds, the wait ends once Time() is at least
    // 10.5.
    const double start = app->Time();
    return WaitUntil{[app, start, seconds] { return app->Time() - start >= seconds; }};
}

WaitUntil NextFrame() {
    App* app = &App::Current();
    const uint64_t frame = app->FrameCount();
    return WaitUntil{[app, frame] { return app->FrameCount() > frame; }};
}

RoutineScheduler::Id RoutineScheduler::Start(Routine routine, const Lifetime& owner, std::string name) {
    auto entry = std::make_unique<Entry>(Entry{_nextId++, std::move(routine), owner.Token(), std::move(name)});
    Id id = entry->id;
    Entry* raw = entry.get();
    _entries.push_back(std::move(entry));
    // This may start further routines and grow the vector; the pointer holds because each entry is
    // allocated on its own.
    Resume(*raw);
    return id;
}

bool RoutineScheduler::Resume(Entry& e) {
    if (e.stopped || e.owner.expired() || e.routine.Done()) {
        e.stopped = true;
        return true;
    }
    // A running routine can call Start, which nests here, so the outer id is put back afterwards.
    Id outer = _running;
    _running = e.id;
    bool finished = e.routine.Step();
    _running = outer;
    if (finished) e.stopped = true;
    return finished;
}

void RoutineScheduler::Stop(Id id) {
    for (auto& e : _entries)
        if (e->id == id) e->stopped = true;
}

void RoutineScheduler::StopByName(const Lifetime& owner, const std::string& name) {
    auto token = owner.Token().lock();
    for (auto& e : _entries)
        if (e->name == name && e->owner.lock() == token) e->stopped = true;
}

void RoutineScheduler::StopOwner(const Lifetime& owner) {
    auto token = owner.Token().lock();
    for (auto& e : _entries)
        if (e->owner.lock() == token) e->stopped = true;
}

void RoutineScheduler::StopAll() {
    for (auto& e : _entries)
        e->stopped = true;
}

bool RoutineScheduler::IsRunning(Id id) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const auto& e) { return e->id == id && !e->stopped && !e->owner.expired(); });
}

bool RoutineScheduler::IsRunning(const Lifetime& owner, const std::string& name) const {
    auto token = owner.Token().lock();
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const auto& e) { return e->name == name && !e->stopped && e->owner.lock() == token; });
}

void RoutineScheduler::Update() {
    // Routines started during this pass wait for the next frame; they already ran to their first wait.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count && i < _entries.size(); ++i)
        Resume(*_entries[i]);
    // Erased only after the loop, so indices hold and a routine that stops itself is not destroyed
    // while running.
    std::erase_if(_entries, [](const auto& e) { return e->stopped; });
}

}  // namespace Tavirone::Engine
