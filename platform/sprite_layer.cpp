#include "platform/sprite_layer.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGTexture>
#include <QSGTransformNode>
#include <cmath>
#include <functional>

#include "engine/sprite.h"
#include "platform/image_cache.h"

namespace Tavirone::Platform {

SpriteLayer::SpriteLayer(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

SpriteLayer::~SpriteLayer() {
    for (auto& t : _textures)
        delete t.texture;
}

void SpriteLayer::Bind(const Engine::SpriteWorld* world, ImageCache* cache, float pixelsPerUnit) {
    _world = world;
    _cache = cache;
    _pixelsPerUnit = pixelsPerUnit;
    _signature = 0;
    update();
}

size_t SpriteLayer::Signature() const {
    size_t h = 1469598103934665603ull;
    auto mix = [&h](size_t v) { h = (h ^ v) * 1099511628211ull; };
    if (!_world) return h;
    for (const auto* s : _world->DrawList()) {
        const auto p = s->WorldPosition();
        const auto sc = s->WorldScale();
        mix(std::hash<std::string>{}(s->image));
        for (float f : {p.x, p.y, sc.x, sc.y, s->tint.r, s->tint.g, s->tint.b, s->tint.a})
            mix(std::hash<int>{}(static_cast<int>(std::lround(f * 64))));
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

QSGNode* SpriteLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The nodes stay from frame to frame, one opacity node and its image a sprite, and only what changed is set:
    // the renderer then redraws only what moved. The root is a transform node, not a plain one: the software
    // renderer keeps the scale and place of the stage only for nodes of that kind, and a sprite added under a
    // plain node later would be drawn unscaled at the window's corner.
    auto* root = old ? old : new QSGTransformNode();
    if (!old) _entries.clear();
    size_t used = 0;
    if (_world && _cache && window()) {
        const float dpr = static_cast<float>(window()->effectiveDevicePixelRatio());
        const float cx = static_cast<float>(width()) / 2, cy = static_cast<float>(height()) / 2;
        for (const auto* s : _world->DrawList()) {
            const auto p = s->WorldPosition();
            const auto sc = s->WorldScale();
            const float w = std::abs(s->size.x * sc.x), h = std::abs(s->size.y * sc.y);
            if (w < 0.5f || h < 0.5f || s->tint.a <= 0.01f) continue;
            QSGTexture* texture = TextureFor(*s, w, h, dpr);
            if (!texture) continue;
            const QRectF rect(cx + p.x - w / 2, cy - p.y - h / 2, w, h);
            const qreal alpha = s->tint.a < 0.99f ? s->tint.a : 1.0;
            if (used == _entries.size()) {
                // A node is whole before it joins the tree: the renderer looks at it at once.
                Entry e;
                e.opacity = new QSGOpacityNode();
                e.image = window()->createImageNode();
                e.image->setFiltering(QSGTexture::Linear);
                e.image->setTexture(texture);
                e.image->setRect(rect);
                e.opacity->setOpacity(alpha);
                e.opacity->appendChildNode(e.image);
                root->appendChildNode(e.opacity);
                _entries.push_back(e);
                ++used;
                continue;
            }
            Entry& e = _entries[used++];
            if (e.image->texture() != texture) e.image->setTexture(texture);
            if (e.image->rect() != rect) e.image->setRect(rect);
            if (e.opacity->opacity() != alpha) e.opacity->setOpacity(alpha);
        }
    }
    while (_entries.size() > used) {
        QSGOpacityNode* last = _entries.back().opacity;
        root->removeChildNode(last);
        delete last;  // and its image
        _entries.pop_back();
    }
    // Textures not drawn for a while go; no node holds one of them any more.
    ++_generation;
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (_generation - it->lastUsed > 300) {
            delete it->texture;
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    return root;
}

QSGTexture* SpriteLayer::TextureFor(const Engine::Sprite& s, float w, float h, float dpr) {
    // Sizes go up in steps of 8 pixels, so that a card growing or shrinking in a tween draws from a handful of
    // images rather than one for every frame.
    const int widthPx = std::max(8, (static_cast<int>(std::ceil(w * _pixelsPerUnit * dpr)) + 7) / 8 * 8);
    const QSize pixels(widthPx, std::max(1, static_cast<int>(std::lround(widthPx * h / w))));
    const QRgb tint =
        qRgb(static_cast<int>(s.tint.r * 255), static_cast<int>(s.tint.g * 255), static_cast<int>(s.tint.b * 255));
    const QString path = QString::fromStdString(s.image);
    const QString key = path + QLatin1Char('@') + QString::number(pixels.width()) + QLatin1Char('x') +
                        QString::number(pixels.height()) + QLatin1Char('#') + QString::number(tint, 16);
    auto found = _textures.find(key);
    if (found != _textures.end()) {
        found->lastUsed = _generation;
        return found->texture;
    }
    QImage image = _cache->Get(path, pixels, tint);
    if (image.isNull()) return nullptr;
    QSGTexture* texture = window()->createTextureFromImage(image);
    _textures.insert(key, {texture, _generation});
    return texture;
}

}  // namespace Tavirone::Platform
