#pragma once
// Draws one scene's sprites between its back and front canvases.

#include <QHash>
#include <QQuickItem>

namespace Tavirone::Engine {
class SpriteWorld;
}

class QSGTexture;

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
