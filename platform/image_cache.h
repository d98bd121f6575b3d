#pragma once
// Card and picture images rasterised from their vector files at the size they are drawn, and kept.

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>

namespace Tavirone::Platform {

class FileResources;

class ImageCache {
  public:
    // Keeps images within `budget` bytes, dropping the least recently used first; none with a budget of 0.
    ImageCache(const FileResources& resources, qint64 budget) : _resources(resources), _budget(budget) {}
    // The image at `path` (a resource path without extension) rasterised to `pixels`, multiplied by `tint`
    // (r, g, b in 0…255). A null image when the file is missing.
    QImage Get(const QString& path, QSize pixels, QRgb tint = 0xFFFFFFFF);
    // The image's own size in its units, (0, 0) when missing.
    QSize NaturalSize(const QString& path);
    const FileResources& Resources() const { return _resources; }

  private:
    const FileResources& _resources;
    QMutex _mutex;
    // The images by key, and the keys from the least to the most recently used, within a budget of bytes.
    QHash<QString, QImage> _images;
    QList<QString> _order;
    qint64 _bytes = 0;
    const qint64 _budget;
    QHash<QString, QSize> _sizes;
};

}  // namespace Tavirone::Platform
