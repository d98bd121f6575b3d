#pragma once
// Draws one scene's sprites between its back and front canvases.

#include <QHash>
#include <QQuickItem>
#include <vector>

namespace Tavirone::Engine {
class SpriteWorld;
class Sprite;
}  // namespace Tavirone::Engine

class QSGTexture;
class QSGOpacityNode;
class QSGImageNode;

namespace Tavirone::Platform {

class ImageCache;

class SpriteLayer : public QQuickItem {
    Q_OBJECT
  public:
    explicit SpriteLayer(QQuickItem* parent = nullptr);
    ~SpriteLayer() override;

    void Bind(const Engine::SpriteWorld* world, ImageCache* cache, float pixelsPerUnit);
    // Redraws when anything drawn changed since the last call; answers whether it did.
    bool Refresh(float pixelsPerUnit);

  protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  private:
    size_t Signature() const;
    QSGTexture* TextureFor(const Engine::Sprite& sprite, float w, float h, float dpr);
    struct Entry {
        QSGOpacityNode* opacity = nullptr;
        QSGImageNode* image = nullptr;
    };
    std::vector<Entry> _entries;
    const Engine::SpriteWorld* _world = nullptr;
    ImageCache* _cache = nullptr;
    float _pixelsPerUnit = 1;
    size_t _signature = 0;
    struct Texture {
        QSGTexture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    QHash<QString, Texture> _textures;
    uint64_t _generation = 0;
};

}  // namespace Tavirone::Platform
