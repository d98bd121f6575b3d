#pragma once
// Draws one scene's sprites between its back and front canvases.
//
// On a graphics card every sprite is a node of its own, and the scene graph redraws only what moved. With the
// software renderer the layer is one node that paints its sprites itself: the renderer's bookkeeping of a
// region a node grows with the number of nodes times the pieces of the region, which for a table of moving
// cards costs more than the painting.

#include <QImage>
#include <QQuickItem>
#include <QString>
#include <string>
#include <unordered_map>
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
class SpritePainterNode;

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
    // A picture at the size it is drawn, kept while it is in use: a texture on a graphics card, an image for
    // the software renderer.
    struct Picture {
        QSGTexture* texture = nullptr;
        QImage image;
        QImage exact;  // the image scaled to the pixels it last covered, for the software renderer
        uint64_t lastUsed = 0;
        const QImage& At(QSize pixels);
    };
    // What a drawn sprite showed last time, so that an unchanged one costs no lookup.
    struct Shown {
        std::string image;
        QSize pixels;
        QRgb tint = 0;
        Picture* picture = nullptr;
    };
    struct Entry {
        QSGOpacityNode* opacity = nullptr;
        QSGImageNode* image = nullptr;
    };
    struct Placed {
        Picture* picture;
        QRectF rect;
        qreal alpha;
    };

    size_t Signature() const;
    // The sprites to draw, back to front, with their pictures.
    void Place(bool textures);
    Picture* PictureFor(const Engine::Sprite& sprite, float w, float h, float dpr, bool texture, Shown& shown);
    QSGNode* UpdateNodes(QSGNode* old);
    QSGNode* UpdatePainter(QSGNode* old);
    void DropUnused();

    const Engine::SpriteWorld* _world = nullptr;
    ImageCache* _cache = nullptr;
    float _pixelsPerUnit = 1;
    size_t _signature = 0;
    std::vector<const Engine::Sprite*> _drawList;
    std::vector<Placed> _placed;
    std::vector<Shown> _shown;                       // what each drawn sprite showed last time
    std::vector<Entry> _entries;                     // the node for each drawn sprite (graphics card)
    std::unordered_map<QString, Picture> _pictures;  // by image, size and tint; a Picture never moves
    uint64_t _generation = 0;
};

}  // namespace Tavirone::Platform
