#include "platform/picture_provider.h"

#include <QCoreApplication>
#include <QMutex>
#include <QRunnable>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

namespace Tavirone::Platform {

namespace {

// Qt Quick keeps what its items show in a cache of its own, so these keep no pictures, only their natural sizes.
constexpr qint64 PictureCacheBytes = 0;
constexpr int MaxPictureThreads = 3;

// Draws one picture on a thread of the pool and hands it to the response, which lives on the thread that asked.
// A picture no longer wanted (its scene has gone) is not drawn, so that the pool's threads soon turn to the next
// scene's pictures and leave the cores to the main thread that makes it.
std::atomic<bool> drawingStopped{false};

class PictureJob : public QObject, public QRunnable {
    Q_OBJECT
  public:
    PictureJob(ImageCache& cache, const PictureDiskCache* kept, QString id, QSize requested,
               std::shared_ptr<std::atomic<bool>> cancelled)
        : _cache(cache), _kept(kept), _id(std::move(id)), _requested(requested), _cancelled(std::move(cancelled)) {}
    void run() override {
        if (*_cancelled || drawingStopped) {
            emit Done(QImage());
            return;
        }
        // As drawn on an earlier start, or drawn now and kept for the next.
        const QString source = _kept ? _cache.Resources().ImageFile(_id) : QString();
        QImage image = _kept ? _kept->Find(_id, _requested, source) : QImage();
        if (image.isNull()) {
            image = DrawPicture(_cache, _id, _requested);
            if (_kept) _kept->Keep(_id, _requested, source, image);
        }
        emit Done(std::move(image));
    }

  signals:
    void Done(QImage image);

  private:
    ImageCache& _cache;
    const PictureDiskCache* _kept;
    QString _id;
    QSize _requested;
    std::shared_ptr<std::atomic<bool>> _cancelled;
};

class PictureResponse : public QQuickImageResponse {
    Q_OBJECT
  public:
    PictureResponse(ImageCache& cache, const PictureDiskCache* kept, const QString& id, QSize requested,
                    QThreadPool& pool) {
        auto* job = new PictureJob(cache, kept, id, requested, _cancelled);
        // A cancelled response is finished all the same, which lets Qt Quick let go of it.
        connect(job, &PictureJob::Done, this, [this](QImage image) {
            _image = std::move(image);
            emit finished();
        });
        pool.start(job);
    }
    QQuickTextureFactory* textureFactory() const override {
        return QQuickTextureFactory::textureFactoryForImage(_image);
    }
    void cancel() override { *_cancelled = true; }

  private:
    QImage _image;
    std::shared_ptr<std::atomic<bool>> _cancelled = std::make_shared<std::atomic<bool>>(false);
};

// The pools of the providers alive. The shared engine, and so a provider, may outlive the application object or
// even the program's end, whose painting a drawing thread still uses: as the application or the program ends,
// every pool drops what waits and lets the picture it is drawing end first.
QMutex livePoolsMutex;
std::set<QThreadPool*> livePools;

}  // namespace

void StopDrawingPictures() {
    // Set first: a job the pools start after this draws nothing, and the wait below covers those drawing now.
    drawingStopped = true;
    QMutexLocker lock(&livePoolsMutex);
    for (QThreadPool* pool : livePools) {
        pool->clear();
        pool->waitForDone();
    }
}

void DrawPicturesAgain() {
    drawingStopped = false;
}

QImage DrawPicture(ImageCache& cache, const QString& id, QSize requested) {
    if (requested.width() > 0 && requested.height() > 0) return cache.Get(id, requested);
    const QSize natural = cache.NaturalSize(id);
    if (!natural.isValid()) return {};
    QSize want = natural;
    if (requested.width() > 0)  // one side asked for: keep the picture's proportions
        want = QSize(requested.width(), requested.width() * natural.height() / std::max(1, natural.width()));
    else if (requested.height() > 0)
        want = QSize(requested.height() * natural.width() / std::max(1, natural.height()), requested.height());
    return cache.Get(id, want);
}

PictureProvider::PictureProvider(QString root)
    : QQuickImageProvider(QQuickImageProvider::Image),
      _resources(std::move(root)),
      _cache(_resources, PictureCacheBytes) {}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requested) {
    QImage image = DrawPicture(_cache, id, requested);
    if (size) *size = image.size();
    return image;
}

AsyncPictureProvider::AsyncPictureProvider(QString root, QString keptFolder)
    : _resources(std::move(root)), _cache(_resources, PictureCacheBytes) {
    if (!keptFolder.isEmpty()) _kept = std::make_unique<PictureDiskCache>(std::move(keptFolder));
    // A few threads: more would take the cores that the main thread needs to make the scene meanwhile.
    _pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, MaxPictureThreads));
    QMutexLocker lock(&livePoolsMutex);
    static const bool stopsWithTheApplication = [] {
        qAddPostRoutine(StopDrawingPictures);
        std::atexit(StopDrawingPictures);
        return true;
    }();
    (void)stopsWithTheApplication;
    livePools.insert(&_pool);
}

AsyncPictureProvider::~AsyncPictureProvider() {
    {
        QMutexLocker lock(&livePoolsMutex);
        livePools.erase(&_pool);
    }
    _pool.clear();
    _pool.waitForDone();
}

QQuickImageResponse* AsyncPictureProvider::requestImageResponse(const QString& id, const QSize& requested) {
    return new PictureResponse(_cache, _kept.get(), id, requested, _pool);
}

}  // namespace Tavirone::Platform

#include "picture_provider.moc"
