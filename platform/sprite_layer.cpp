#include "platform/sprite_layer.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGTexture>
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
    delete old;
    auto* root = new QSGNode();
    if (!_world || !_cache || !window()) return root;
    const float dpr = static_cast<float>(window()->effectiveDevicePixelRatio());
    const float cx = static_cast<float>(width()) / 2, cy = static_cast<float>(height()) / 2;
    for (const auto* s : _world->DrawList()) {
        const auto p = s->WorldPosition();
        const auto sc = s->WorldScale();
        const float w = std::abs(s->size.x * sc.x), h = std::abs(s->size.y * sc.y);
        if (w < 0.5f || h < 0.5f || s->tint.a <= 0.01f) continue;
        // Sizes go up in steps of 8 pixels, so that a card growing or shrinking in a tween draws from a handful
        // of images rather than one for every frame.
        const int widthPx = std::max(8, (static_cast<int>(std::ceil(w * _pixelsPerUnit * dpr)) + 7) / 8 * 8);
        const QSize pixels(widthPx, std::max(1, static_cast<int>(std::lround(widthPx * h / w))));
        const QRgb tint = qRgb(static_cast<int>(s->tint.r * 255), static_cast<int>(s->tint.g * 255),
                               static_cast<int>(s->tint.b * 255));
        const QString path = QString::fromStdString(s->image);
        const QString key = path + QLatin1Char('@') + QString::number(pixels.width()) + QLatin1Char('x') +
                            QString::number(pixels.height()) + QLatin1Char('#') + QString::number(tint, 16);
        auto found = _textures.find(key);
        QSGTexture* texture = nullptr;
        if (found != _textures.end()) {
            texture = found->texture;
            found->lastUsed = _generation;
        } else {
            QImage image = _cache->Get(path, pixels, tint);
            if (image.isNull()) continue;
            texture = window()->createTextureFromImage(image);
            _textures.insert(key, {texture, _generation});
        }
        auto* node = window()->createImageNode();
        node->setTexture(texture);
        node->setRect(QRectF(cx + p.x - w / 2, cy - p.y - h / 2, w, h));
        node->setFiltering(QSGTexture::Linear);
        if (s->tint.a < 0.99f) {
            auto* opacity = new QSGOpacityNode();
            opacity->setOpacity(s->tint.a);
            opacity->appendChildNode(node);
            root->appendChildNode(opacity);
        } else {
            root->appendChildNode(node);
        }
    }
    // Textures not drawn for a while go; the old root and its nodes went above, so none is still in use.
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

}  // namespace Tavirone::Platform
