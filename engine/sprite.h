#pragma once
// Sprites are plain data: the platform draws them, the touch tests read their hit boxes, and rules and computer
// players can be tested without any window.

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/lifetime.h"

namespace Tavirone::Engine {

// Drawing layers from back to front. A game may add layers of its own through SortingLayers::Add.
class SortingLayers {
  public:
    static int Index(const std::string& name);  // unknown names draw on "Default"
    static const std::string& Name(int index);
    static int Add(const std::string& name, const std::string& after);
};

// What the driver and the tests may read about a card sprite.
struct CardInfo {
    int uid = -1;
    std::string id;
    bool faceUp = false;
    bool selected = false;
    bool greyed = false;
};

class Sprite {
  public:
    std::string image;  // a resource path such as "CardSet/c011/c011_12"; empty draws nothing
    Vec3 position;      // centre, world units
    Vec2 scale{1, 1};
    Color tint;
    Vec2 size{144, 200};  // image size in world units at scale 1; also the hit box
    int layer = 1;        // SortingLayers index
    int order = 0;
    bool visible = true;
    bool hitTest = true;       // takes part in touch tests while visible
    Sprite* parent = nullptr;  // a child is drawn with its parent's position and scale, and only when both show
    Vec2 localOffset;
    CardInfo card;  // set for card sprites
    Lifetime life;

    bool IsShown() const { return visible && (!parent || parent->IsShown()); }
    Vec3 WorldPosition() const;
    Vec2 WorldScale() const;
    Bounds WorldBounds() const;
    bool Hit(Vec2 world) const { return IsShown() && hitTest && WorldBounds().Contains(world); }
};

using SpritePtr = std::shared_ptr<Sprite>;

// The sprites of one scene.
class SpriteWorld {
  public:
    SpritePtr Create();
    void Remove(const SpritePtr& sprite);
    const std::vector<SpritePtr>& All() const { return _sprites; }
    // Shown sprites from back to front: by layer, then order, then creation.
    std::vector<const Sprite*> DrawList() const;
    // The same into a list kept by the caller, which a drawing every frame reuses.
    void DrawList(std::vector<const Sprite*>& out) const;
    // The frontmost shown sprite under the point that takes touches.
    const Sprite* TopAt(Vec2 world) const;

  private:
    struct Key {
        int layer, order;
        size_t index;
        const Sprite* sprite;
    };
    std::vector<SpritePtr> _sprites;
    mutable std::vector<Key> _keys;  // DrawList's working space
};

}  // namespace Tavirone::Engine
