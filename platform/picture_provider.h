#pragma once
// The pictures of the QML items ("image://tavirone/Emblem/hearts"), rasterised from their vector files at the size
// they are drawn. The window's pictures are drawn by several threads at once ("image://tavirone-async/..."), so that
// a scene's pictures are all there soon after its layout; the harness draws them on the spot ("image://tavirone/...").

#include <QQuickAsyncImageProvider>
#include <QQuickImageProvider>
#include <QThreadPool>
#include <memory>

#include "platform/image_cache.h"
#include "platform/picture_disk_cache.h"
#include "platform/qt_services.h"

namespace Tavirone::Platform {

// Drops the pictures waiting to be drawn and waits for those being drawn. Until DrawPicturesAgain, what is asked
// for then is answered with no picture and not drawn: Qt Quick may still ask for the pictures of items going
// away, and a drawing thread left running as the program ends would paint with what has already gone.
void StopDrawingPictures();
void DrawPicturesAgain();

// The image `id` at the size asked for: both sides, or one with the picture's proportions kept, or its own size.
QImage DrawPicture(ImageCache& cache, const QString& id, QSize requested);

class PictureProvider : public QQuickImageProvider {
  public:
    explicit PictureProvider(QString root);
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;

  private:
    FileResources _resources;
    ImageCache _cache;
};

class AsyncPictureProvider : public QQuickAsyncImageProvider {
  public:
    // With `keptFolder`, what is drawn is kept there for the next start (PictureDiskCache).
    explicit AsyncPictureProvider(QString root, QString keptFolder = {});
    ~AsyncPictureProvider() override;
    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requested) override;

  private:
    FileResources _resources;
    ImageCache _cache;
    std::unique_ptr<PictureDiskCache> _kept;
    QThreadPool _pool;  // last, so that its threads have ended before what they draw with goes
};

}  // namespace Tavirone::Platform
