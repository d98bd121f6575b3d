#pragma once
// Tweens move, scale and tint sprites, or drive any float, on the frame clock.
//
// A tween counts as playing from its creation, through its delay, until its completion callback has returned;
// one started inside that callback counts at once. Of two tweens on one value, the later one wins. Decoration
// tweens never count: the games wait on PlayingCount().

#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite.h"

namespace Tavirone::Engine {

enum class Ease { Linear, OutCubic, InExpo };
float ApplyEase(Ease ease, float t);

enum class TweenChannel { Position, Scale, Tint, Value };

struct TweenOptions {
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    bool decoration = false;
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

class TweenManager {
  public:
    using Id = uint64_t;

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    Id Move(const SpritePtr& sprite, Vec3 to, TweenOptions options);
    Id Scale(const SpritePtr& sprite, Vec2 to, TweenOptions options);
    Id Tint(const SpritePtr& sprite, Color to, TweenOptions options);
    // Drives a value from `from` to `to`; the setter is not called once `owner` has died.
    Id Value(const Lifetime& owner, float from, float to, std::function<void(float)> setter, TweenOptions options);

    void Update(double now);

    int PlayingCount() const;                     // tweens that count, running or in their delay
    bool IsTweening(const Sprite& sprite) const;  // any tween, decoration too
    // Stop without callbacks.
    void Kill(const Sprite& sprite);
    void Kill(Id id);
    void KillOwner(const Lifetime& owner);
    void KillAll();

  private:
    struct Tween;
    Id Add(std::unique_ptr<Tween> tween);
    std::vector<std::unique_ptr<Tween>> _tweens;
    std::vector<std::unique_ptr<Tween>> _incoming;
    Id _nextId = 1;
    double _now = 0;
    bool _updating = false;
};

}  // namespace Tavirone::Engine
