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
    return layers[std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, layers.size() - 1)];
}

int SortingLayers::Add(const std::string& name, const std::string& after) {
    auto& layers = Layers();
    auto found = std::find(layers.begin(), layers.end(), name);
    if (found != layers.end()) return static_cast<int>(found - layers.begin());
    auto it = std::find(layers.begin(), layers.end(), after);
    it = layers.insert(it == layers.end() ? layers.end() : it + 1, name);
    return static_cast<int>(it - layers.begin());
}

Vec3 Sprite::WorldPosition() const {
    if (!parent) return position;
    Vec3 p = parent->WorldPosition();
    Vec2 s = parent->WorldScale();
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
    return {{p.x, p.y}, {std::abs(size.x * s.x) / 2, std::abs(size.y * s.y) / 2}};
}

SpritePtr SpriteWorld::Create() {
    _sprites.push_back(std::make_shared<Sprite>());
    return _sprites.back();
}

void SpriteWorld::Remove(const SpritePtr& sprite) {
    std::erase(_sprites, sprite);
}

std::vector<const Sprite*> SpriteWorld::DrawList() const {
    std::vector<const Sprite*> list;
    list.reserve(_sprites.size());
    for (const auto& s : _sprites)
        if (s->IsShown() && !s->image.empty()) list.push_back(s.get());
    std::stable_sort(list.begin(), list.end(), [](const Sprite* a, const Sprite* b) {
        const Sprite* ra = a->parent ? a->parent : a;
        const Sprite* rb = b->parent ? b->parent : b;
        int la = a->parent ? ra->layer : a->layer, lb = b->parent ? rb->layer : b->layer;
        if (la != lb) return la < lb;
        int oa = a->parent ? ra->order + 1 : a->order, ob = b->parent ? rb->order + 1 : b->order;
        return oa < ob;
    });
    return list;
}

const Sprite* SpriteWorld::TopAt(Vec2 world) const {
    auto list = DrawList();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->Hit(world)) return *it;
    return nullptr;
}

}  // namespace Tavirone::Engine
