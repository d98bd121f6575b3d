#pragma once
// Routines are C++20 coroutines resumed once a frame, after the components' updates:
//
//     Engine::Routine GameManager::GeneralWait_Enter() {
//         co_await Engine::WaitSeconds(_generalWaitSeconds);
//         ChangeState(_generalWaitTransition);
//     }
//
// A routine may await another routine. It dies with its owner, without running further.

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/lifetime.h"

namespace Tavirone::Engine {

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::function<bool()> ready;  // what the innermost frame waits for; none = run on
        Handle child;                 // a routine awaited by this one
        std::coroutine_handle<> parent;
        bool done = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                h.promise().done = true;
                if (auto p = h.promise().parent) return p;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.promise().done; }
    // Runs the routine up to its next wait. Answers whether it has finished.
    bool Step();

    // Awaiting a routine runs it within this one.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        h.promise().child = _handle;
        _handle.promise().parent = h;
        return _handle;  // the awaited routine starts at once
    }
    void await_resume() noexcept {
        // The awaited frame goes with this object: the parent must not look at it again.
        if (_handle && _handle.promise().parent)
            Handle::from_address(_handle.promise().parent.address()).promise().child = {};
    }

  private:
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// Awaitables. Waits are measured on the current app's frame clock.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) { h.promise().ready = condition; }
    void await_resume() const noexcept {}
};
WaitUntil WaitSeconds(double seconds);
WaitUntil NextFrame();

// The routines of one app.
class RoutineScheduler {
  public:
    using Id = uint64_t;

    // Runs the routine at once up to its first wait, then once a frame. A routine with a name replaces nothing:
    // names serve StopByName.
    Id Start(Routine routine, const Lifetime& owner, std::string name = {});
    void Stop(Id id);
    void StopByName(const Lifetime& owner, const std::string& name);
    void StopOwner(const Lifetime& owner);
    void StopAll();
    bool IsRunning(Id id) const;
    bool IsRunning(const Lifetime& owner, const std::string& name) const;
    // The routine being resumed now, 0 outside routines.
    Id Running() const { return _running; }

    void Update();

  private:
    struct Entry {
        Id id;
        Routine routine;
        std::weak_ptr<void> owner;
        std::string name;
        bool stopped = false;
    };
    bool Resume(Entry& e);
    std::vector<std::unique_ptr<Entry>> _entries;
    Id _nextId = 1;
    Id _running = 0;
};

}  // namespace Tavirone::Engine
