#include "platform/sprite_layer.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGTransformNode>
#include <cmath>
#include <functional>

#include "engine/sprite.h"
#include "platform/image_cache.h"

namespace Tavirone::Platform {

// The software renderer's node for a whole layer: it paints the sprites' images in order, within the part of the
// window that the renderer redraws.
class SpritePainterNode : public QSGRenderNode {
  public:
    struct Item {
        QImage image;
        QRectF rect;
        qreal alpha;
    };
    explicit SpritePainterNode(QQuickWindow* window) : _window(window) {}

    std::vector<Item>& Items() { return _items; }
    void SetBounds(const QRectF& bounds) { _bounds = bounds; }
    // The layer's own rectangle, the design column: nothing is painted outside it, where on a wide window no item
    // of the scene is redrawn and a card passing by would leave its trail.
    void SetClip(const QRectF& clip) { _clip = clip; }

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(
            _window->rendererInterface()->getResource(_window, QSGRendererInterface::PainterResource));
        if (!painter) return;
        // The renderer repaints only the part of the window that changed, and what lies above the layer (a
        // dialog, an opened list) is painted again only there: the layer must keep to that part too, or its
        // cards would stay drawn over the dialog. The region is in the window's coordinates.
        const QRegion* changed = state ? state->clipRegion() : nullptr;
        if (changed && changed->isEmpty()) return;
        painter->save();
        if (changed) painter->setClipRegion(*changed, Qt::IntersectClip);
        const QTransform transform = matrix()->toTransform();
        const qreal base = inheritedOpacity();
        if (transform.type() <= QTransform::TxScale) {
            // Each image has the size in pixels that it covers: copied to whole pixels, never resampled.
            const qreal dpr = painter->device()->devicePixelRatio();
            painter->setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
            const QRectF clip = transform.mapRect(_clip);
            painter->setClipRect(QRectF(clip.x() * dpr, clip.y() * dpr, clip.width() * dpr, clip.height() * dpr),
                                 Qt::IntersectClip);
            for (const Item& item : _items) {
                const QRectF r = transform.mapRect(item.rect);
                painter->setOpacity(base * item.alpha);
                painter->drawImage(QPoint(qRound(r.x() * dpr), qRound(r.y() * dpr)), item.image);
            }
        } else {
            painter->setWorldTransform(transform, true);
            painter->setClipRect(_clip, Qt::IntersectClip);
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            for (const Item& item : _items) {
                painter->setOpacity(base * item.alpha);
                painter->drawImage(item.rect, item.image);
            }
        }
        painter->restore();
    }
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return _bounds; }

  private:
    QQuickWindow* _window;
    std::vector<Item> _items;
    QRectF _bounds, _clip;
};

SpriteLayer::SpriteLayer(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

SpriteLayer::~SpriteLayer() {
    for (auto& [_, p] : _pictures)
        delete p.texture;
}

void SpriteLayer::Bind(const Engine::SpriteWorld* world, ImageCache* cache, float pixelsPerUnit) {
    _world = world;
    _cache = cache;
    _pixelsPerUnit = pixelsPerUnit;
    _signature = 0;
    update();
}

size_t SpriteLayer::Signature() const {
    // Everything that decides what is drawn where, in creation order: a change of drawing order shows as a
    // change of layer, order, parent or visibility, and needs no sort to be seen. Positions count to 1/64 of a
    // unit.
    size_t h = 1469598103934665603ull;
    auto mix = [&h](size_t v) { h = (h ^ v) * 1099511628211ull; };
    if (!_world) return h;
    for (const auto& s : _world->All()) {
        if (!s->IsShown() || s->image.empty()) continue;
        const auto p = s->WorldPosition();
        const auto sc = s->WorldScale();
        mix(std::hash<std::string>{}(s->image));
        const Engine::Sprite& placed = s->parent ? *s->parent : *s;  // a child draws on its parent's place
        mix(reinterpret_cast<size_t>(s->parent));
        mix(static_cast<size_t>(placed.layer) << 32 ^ static_cast<uint32_t>(placed.order));
        for (float f : {p.x, p.y, sc.x, sc.y, s->tint.r, s->tint.g, s->tint.b, s->tint.a})
            mix(static_cast<size_t>(static_cast<int64_t>(f * 64)));
    }
    return h;
}

bool SpriteLayer::Refresh(float pixelsPerUnit) {
    const size_t sig = Signature();
    if (sig == _signature && pixelsPerUnit == _pixelsPerUnit) return false;
    _signature = sig;
    _pixelsPerUnit = pixelsPerUnit;
    update();
    return true;
}

void SpriteLayer::Place(bool textures) {
    _placed.clear();
    if (!_world || !_cache || !window()) return;
    _world->DrawList(_drawList);
    if (_shown.size() < _drawList.size()) _shown.resize(_drawList.size());
    const float dpr = static_cast<float>(window()->effectiveDevicePixelRatio());
    const float cx = static_cast<float>(width()) / 2, cy = static_cast<float>(height()) / 2;
    for (const auto* s : _drawList) {
        const auto p = s->WorldPosition();
        const auto sc = s->WorldScale();
        const float w = std::abs(s->size.x * sc.x), h = std::abs(s->size.y * sc.y);
        if (w < 0.5f || h < 0.5f || s->tint.a <= 0.01f) continue;
        Picture* picture = PictureFor(*s, w, h, dpr, textures, _shown[_placed.size()]);
        if (!picture) continue;
        _placed.push_back(
            {picture, QRectF(cx + p.x - w / 2, cy - p.y - h / 2, w, h), s->tint.a < 0.99f ? s->tint.a : 1.0});
    }
}

QSGNode* SpriteLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const bool software = window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    QSGNode* root = software ? UpdatePainter(old) : UpdateNodes(old);
    DropUnused();
    return root;
}

QSGNode* SpriteLayer::UpdatePainter(QSGNode* old) {
    auto* node = static_cast<SpritePainterNode*>(old);
    if (!node) node = new SpritePainterNode(window());
    Place(false);
    auto& items = node->Items();
    items.resize(_placed.size());
    QRectF bounds;
    const QTransform toWindow = itemTransform(nullptr, nullptr);
    const qreal dpr = window()->effectiveDevicePixelRatio();
    for (size_t i = 0; i < _placed.size(); ++i) {
        const QRectF onWindow = toWindow.mapRect(_placed[i].rect);
        items[i].image = _placed[i].picture->At(
            QSize(std::max(1, qRound(onWindow.width() * dpr)), std::max(1, qRound(onWindow.height() * dpr))));
        items[i].rect = _placed[i].rect;
        items[i].alpha = _placed[i].alpha;
        bounds |= _placed[i].rect;
    }
    // A little margin: the edges of a smoothly scaled image may reach into the next pixel.
    const QRectF own(0, 0, width(), height());
    node->SetClip(own);
    bounds = bounds.adjusted(-2, -2, 2, 2).intersected(own);
    node->SetBounds(bounds.isEmpty() ? QRectF() : bounds);
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

QSGNode* SpriteLayer::UpdateNodes(QSGNode* old) {
    // The nodes stay from frame to frame, one opacity node and its image a sprite, and only what changed is set:
    // the renderer then redraws only what moved. The root is a transform node, not a plain one: the software
    // renderer keeps the scale and place of the stage only for nodes of that kind, and a sprite added under a
    // plain node later would be drawn unscaled at the window's corner.
    auto* root = old ? old : new QSGTransformNode();
    if (!old) _entries.clear();
    Place(true);
    for (size_t i = 0; i < _placed.size(); ++i) {
        const Placed& placed = _placed[i];
        if (i == _entries.size()) {
            // A node is whole before it joins the tree: the renderer looks at it at once.
            Entry e;
            e.opacity = new QSGOpacityNode();
            e.image = window()->createImageNode();
            e.image->setFiltering(QSGTexture::Linear);
            e.image->setTexture(placed.picture->texture);
            e.image->setRect(placed.rect);
            e.opacity->setOpacity(placed.alpha);
            e.opacity->appendChildNode(e.image);
            root->appendChildNode(e.opacity);
            _entries.push_back(e);
        } else {
            Entry& e = _entries[i];
            if (e.image->texture() != placed.picture->texture) e.image->setTexture(placed.picture->texture);
            if (e.image->rect() != placed.rect) e.image->setRect(placed.rect);
            if (e.opacity->opacity() != placed.alpha) e.opacity->setOpacity(placed.alpha);
        }
    }
    while (_entries.size() > _placed.size()) {
        QSGOpacityNode* last = _entries.back().opacity;
        root->removeChildNode(last);
        delete last;  // and its image
        _entries.pop_back();
    }
    return root;
}

const QImage& SpriteLayer::Picture::At(QSize pixels) {
    if (image.size() == pixels) return image;
    if (exact.size() != pixels) exact = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return exact;
}

void SpriteLayer::DropUnused() {
    // Pictures not drawn for a while go; nothing drawn holds one of them any more.
    ++_generation;
    for (auto it = _pictures.begin(); it != _pictures.end();) {
        if (_generation - it->second.lastUsed > 300) {
            for (auto& s : _shown)
                if (s.picture == &it->second) s = Shown{};
            delete it->second.texture;
            it = _pictures.erase(it);
        } else {
            ++it;
        }
    }
}

SpriteLayer::Picture* SpriteLayer::PictureFor(const Engine::Sprite& s, float w, float h, float dpr, bool texture,
                                              Shown& shown) {
    // Sizes go up in steps of 8 pixels, so that a card growing or shrinking in a tween draws from a handful of
    // images rather than one for every frame.
    const int widthPx = std::max(8, (static_cast<int>(std::ceil(w * _pixelsPerUnit * dpr)) + 7) / 8 * 8);
    const QSize pixels(widthPx, std::max(1, static_cast<int>(std::lround(widthPx * h / w))));
    const QRgb tint =
        qRgb(static_cast<int>(s.tint.r * 255), static_cast<int>(s.tint.g * 255), static_cast<int>(s.tint.b * 255));
    if (shown.picture && shown.pixels == pixels && shown.tint == tint && shown.image == s.image) {
        shown.picture->lastUsed = _generation;
        return shown.picture;
    }
    const QString path = QString::fromStdString(s.image);
    const QString key = path + QLatin1Char('@') + QString::number(pixels.width()) + QLatin1Char('x') +
                        QString::number(pixels.height()) + QLatin1Char('#') + QString::number(tint, 16);
    auto found = _pictures.find(key);
    if (found == _pictures.end()) {
        QImage image = _cache->Get(path, pixels, tint);
        if (image.isNull()) return nullptr;
        Picture picture;
        if (texture)
            picture.texture = window()->createTextureFromImage(image);
        else
            picture.image = image;
        found = _pictures.emplace(key, picture).first;
    }
    found->second.lastUsed = _generation;
    shown = {s.image, pixels, tint, &found->second};
    return &found->second;
}

}  // namespace Tavirone::Platform
