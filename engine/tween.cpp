/*
 * Runs timed changes of sprite fields and floats from one list, which a per-frame update walks in
 * creation order. The calls that make a tween just fill in a record and queue it; delay, easing,
 * writing and callbacks all happen in the update. Ending or killing a tween sets a flag, and the
 * record is removed after the walk, so callbacks may start and kill tweens freely while it goes
 * on.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

namespace Tavirone::Engine {

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutCubic: {
            float u = t - 1;
            // u runs from -1 to 0, so the curve is fast first and slow at the end: t = 0.5 gives
            // -0.125 + 1 = 0.875.
            return u * u * u + 1;
        }
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at t = 0, so the start is set to
            // exactly 0. Halfway it is still just 2^-5, about 0.03.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    }
    return t;
}

struct TweenManager::Tween {
    Id id = 0;
    TweenChannel channel = TweenChannel::Value;
    std::weak_ptr<Sprite> sprite;
    // The sprite's address, for comparing and not for access. Null marks a value tween; a tween
    // made for a null sprite therefore falls back on its empty owner, counts as gone and is
    // dropped at the next update.
    const Sprite* spriteKey = nullptr;
    std::weak_ptr<void> owner;
    TweenOptions options;
    double created = 0;
    bool started = false;
    // A superseded tween stops writing but still runs its time, counts as playing and calls its
    // completion callback.
    bool superseded = false;
    bool dead = false;
    float from[4] = {}, to[4] = {};
    std::function<void(float)> setter;

    bool OwnerGone() const { return spriteKey ? sprite.expired() : owner.expired(); }
    // Value tweens capture nothing: their start was given when they were made.
    void Capture(Sprite& s) {
        switch (channel) {
            case TweenChannel::Position:
                from[0] = s.position.x, from[1] = s.position.y, from[2] = s.position.z;
                break;
            case TweenChannel::Scale:
                from[0] = s.scale.x, from[1] = s.scale.y;
                break;
            case TweenChannel::Tint:
                from[0] = s.tint.r, from[1] = s.tint.g, from[2] = s.tint.b, from[3] = s.tint.a;
                break;
            case TweenChannel::Value:
                break;
        }
    }
    void Apply(float k) {
        auto lerp = [&](int i) { return from[i] + (to[i] - from[i]) * k; };
        if (channel == TweenChannel::Value) {
            if (setter) setter(lerp(0));
            return;
        }
        auto s = sprite.lock();
        if (!s) return;
        switch (channel) {
            case TweenChannel::Position:
                s->position = {lerp(0), lerp(1), lerp(2)};
                break;
            case TweenChannel::Scale:
                s->scale = {lerp(0), lerp(1)};
                break;
            case TweenChannel::Tint:
                s->tint = {lerp(0), lerp(1), lerp(2), lerp(3)};
                break;
            case TweenChannel::Value:
                break;
        }
    }
};

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// The creation time is that of the last update, not of the call. A tween made by a callback during
// an update waits in the second list, so the walk does not reach it until the next update; the
// counting and killing methods look through both lists for that reason.
TweenManager::Id TweenManager::Add(std::unique_ptr<Tween> tween) {
    tween->id = _nextId++;
    tween->created = _now;
    Id id = tween->id;
    (_updating ? _incoming : _tweens).push_back(std::move(tween));
    return id;
}

TweenManager::Id TweenManager::Move(const SpritePtr& sprite, Vec3 to, TweenOptions options) {
    auto t = std::make_unique<Tween>();
    t->channel = TweenChannel::Position;
    t->sprite = sprite;
    t->spriteKey = sprite.get();
    t->to[0] = to.x, t->to[1] = to.y, t->to[2] = to.z;
    t->options = std::move(options);
    return Add(std::move(t));
}

TweenManager::Id TweenManager::Scale(const SpritePtr& sprite, Vec2 to, TweenOptions options) {
    auto t = std::make_unique<Tween>();
    t->channel = TweenChannel::Scale;
    t->sprite = sprite;
    t->spriteKey = sprite.get();
    t->to[0] = to.x, t->to[1] = to.y;
    t->options = std::move(options);
    return Add(std::move(t));
}

TweenManager::Id TweenManager::Tint(const SpritePtr& sprite, Color to, TweenOptions options) {
    auto t = std::make_unique<Tween>();
    t->channel = TweenChannel::Tint;
    t->sprite = sprite;
    t->spriteKey = sprite.get();
    t->to[0] = to.r, t->to[1] = to.g, t->to[2] = to.b, t->to[3] = to.a;
    t->options = std::move(options);
    return Add(std::move(t));
}

TweenManager::Id TweenManager::Value(const Lifetime& owner, float from, float to, std::function<void(float)> setter,
                                     TweenOptions options) {
    auto t = std::make_unique<Tween>();
    t->channel = TweenChannel::Value;
    t->owner = owner.Token();
    t->from[0] = from;
    t->to[0] = to;
    t->setter = std::move(setter);
    t->options = std::move(options);
    return Add(std::move(t));
}

void TweenManager::Update(double now) {
    _now = now;
    _updating = true;
    for (size_t i = 0; i < _tweens.size(); ++i) {
        Tween& t = *_tweens[i];
        if (t.dead) continue;
        if (t.OwnerGone()) {
            t.dead = true;
            continue;
        }
        const double elapsed = now - t.created - t.options.delay;
        if (elapsed < 0) continue;
        if (!t.started) {
            t.started = true;
            // The start is read once the delay is over, so a delayed tween sets out from wherever
            // the sprite has been moved by then.
            if (auto s = t.sprite.lock()) t.Capture(*s);
            // The later tween on the same value wins: earlier ones run out their time without writing.
            if (t.spriteKey)
                for (size_t j = 0; j < i; ++j) {
                    Tween& o = *_tweens[j];
                    if (!o.dead && o.started && o.spriteKey == t.spriteKey && o.channel == t.channel)
                        o.superseded = true;
                }
            if (t.options.onStart) t.options.onStart();
            // The start callback may have killed this very tween, which must then neither write
            // nor complete.
            if (t.dead) continue;
        }
        // A duration of zero finishes on its first update and avoids the division. Otherwise 0.25
        // s into 0.5 s gives 0.5.
        const float k = t.options.duration <= 0 ? 1.0f : static_cast<float>(elapsed / t.options.duration);
        // A late frame can push k past 1; the limit makes the last write land on the target
        // instead of beyond it.
        if (!t.superseded) t.Apply(ApplyEase(t.options.ease, std::min(k, 1.0f)));
        if (k >= 1) {
            auto done = std::move(t.options.onComplete);
            // The owner is checked again because the setter or the start callback may have
            // released it since the check above.
            if (done && !t.OwnerGone()) done();
            // Marked after the callback has returned: a follow-up tween started there is counted
            // before this one stops counting, so the playing count does not touch zero between the
            // two.
            _tweens[i]->dead = true;
        }
    }
    _updating = false;
    // Removal waits until the walk is over, since erasing inside it would shift the indices and
    // free a record still in use.
    std::erase_if(_tweens, [](const auto& t) { return t->dead; });
    for (auto& t : _incoming)
        _tweens.push_back(std::move(t));
    _incoming.clear();
}

int TweenManager::PlayingCount() const {
    int n = 0;
    for (const auto* list : {&_tweens, &_incoming})
        for (const auto& t : *list)
            if (!t->dead && !t->options.decoration && !t->OwnerGone()) ++n;
    return n;
}

// The sprite behind a stored address may be gone and the address taken by a new one, so a match
// counts only while its own sprite lives.
bool TweenManager::IsTweening(const Sprite& sprite) const {
    for (const auto* list : {&_tweens, &_incoming})
        for (const auto& t : *list)
            if (!t->dead && t->spriteKey == &sprite && !t->OwnerGone()) return true;
    return false;
}

void TweenManager::Kill(const Sprite& sprite) {
    for (auto* list : {&_tweens, &_incoming})
        for (auto& t : *list)
            if (t->spriteKey == &sprite) t->dead = true;
}

void TweenManager::Kill(Id id) {
    for (auto* list : {&_tweens, &_incoming})
        for (auto& t : *list)
            if (t->id == id) t->dead = true;
}

// Compares the objects behind the lifetime tokens and touches value tweens alone. Sprite tweens
// carry no owner and have to be killed by sprite or by id.
void TweenManager::KillOwner(const Lifetime& owner) {
    auto token = owner.Token().lock();
    for (auto* list : {&_tweens, &_incoming})
        for (auto& t : *list)
            if (!t->spriteKey && t->owner.lock() == token) t->dead = true;
}

void TweenManager::KillAll() {
    for (auto* list : {&_tweens, &_incoming})
        for (auto& t : *list)
            t->dead = true;
}

}  // namespace Tavirone::Engine
