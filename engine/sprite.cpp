/*
 * Keeps one list of layer names for the whole process and puts each scene's sprites in drawing
 * order. A sprite's layer is an index into that list, and a child takes its place, scale and layer
 * from its parent. TopAt walks the drawing order backwards, so touch and drawing agree on what is
 * in front.
 */
#include "engine/sprite.h"

#include <algorithm>

namespace Tavirone::Engine {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers = {"Background", "Default",     "Field", "FieldUp", "Hand",
                                              "Animation",  "AnimationUp", "Drag",  "Front"};
    return layers;
}
}  // namespace

int SortingLayers::Index(const std::string& name) {
    auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? 1 : static_cast<int>(it - layers.begin());
}

const std::string& SortingLayers::Name(int index) {
    auto& layers = Layers();
    // Negative indexes become 0 before the cast, which would otherwise turn them into huge values
    // and pick the last layer.
    return layers[std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, layers.size() - 1)];
}

int SortingLayers::Add(const std::string& name, const std::string& after) {
    auto& layers = Layers();
    auto found = std::find(layers.begin(), layers.end(), name);
    if (found != layers.end()) return static_cast<int>(found - layers.begin());
    auto it = std::find(layers.begin(), layers.end(), after);
    // Layers behind the insertion move up by one, so indexes stored earlier go stale: adding after
    // "Hand" gives 5 and moves "Animation" from 5 to 6. An unknown `after` puts the new layer in
    // front of all.
    it = layers.insert(it == layers.end() ? layers.end() : it + 1, name);
    return static_cast<int>(it - layers.begin());
}

Vec3 Sprite::WorldPosition() const {
    if (!parent) return position;
    Vec3 p = parent->WorldPosition();
    Vec2 s = parent->WorldScale();
    // A child's own position is not used. With the parent at (100, 50) and scale 2, an offset of
    // (10, 5) gives (120, 60).
    return {p.x + localOffset.x * s.x, p.y + localOffset.y * s.y, p.z};
}

Vec2 Sprite::WorldScale() const {
    if (!parent) return scale;
    Vec2 s = parent->WorldScale();
    return {s.x * scale.x, s.y * scale.y};
}

Bounds Sprite::WorldBounds() const {
    Vec3 p = WorldPosition();
    Vec2 s = WorldScale();
    // Half sizes around the centre; abs keeps them positive when a negative scale mirrors the
    // sprite.
    return {{p.x, p.y}, {std::abs(size.x * s.x) / 2, std::abs(size.y * s.y) / 2}};
}

SpritePtr SpriteWorld::Create() {
    _sprites.push_back(std::make_shared<Sprite>());
    return _sprites.back();
}

void SpriteWorld::Remove(const SpritePtr& sprite) {
    // Drops only this world's reference. Children hold a raw parent pointer, so they must not
    // outlive the parent.
    std::erase(_sprites, sprite);
}

std::vector<const Sprite*> SpriteWorld::DrawList() const {
    std::vector<const Sprite*> list;
    DrawList(list);
    return list;
}

void SpriteWorld::DrawList(std::vector<const Sprite*>& out) const {
    // A child draws just above its parent, on its parent's layer. Creation breaks ties, which keeps the sort
    // stable without the memory a stable sort asks for.
    _keys.clear();
    for (size_t i = 0; i < _sprites.size(); ++i) {
        const Sprite* s = _sprites[i].get();
        if (!s->IsShown() || s->image.empty()) continue;
        // Only the direct parent's own fields count: a parent of order 3 puts its child at 4,
        // level with other sprites of order 4 on that layer.
        _keys.push_back(s->parent ? Key{s->parent->layer, s->parent->order + 1, i, s} : Key{s->layer, s->order, i, s});
    }
    std::sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.index < b.index;
    });
    out.clear();
    for (const Key& k : _keys)
        out.push_back(k.sprite);
}

const Sprite* SpriteWorld::TopAt(Vec2 world) const {
    auto list = DrawList();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->Hit(world)) return *it;
    return nullptr;
}

}  // namespace Tavirone::Engine
