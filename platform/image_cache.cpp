/*
 * Draws pictures at the pixel size asked for and keeps the results, so a repeat request costs only
 * a lookup. One mutex guards the maps, the use order and the byte count, but it is released while
 * files are read and drawn. Two threads may therefore draw the same picture at once, and the first
 * to finish has its result kept.
 */
#include "platform/image_cache.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/qt_services.h"

namespace Tavirone::Platform {

QSize ImageCache::NaturalSize(const QString& path) {
    {
        QMutexLocker lock(&_mutex);
        auto it = _sizes.find(path);
        if (it != _sizes.end()) return *it;
    }
    // Read outside the lock, so that threads drawing other pictures do not wait on it.
    QString file = _resources.ImageFile(path);
    QSize size;
    if (file.endsWith(".svg")) {
        QSvgRenderer r(file);
        size = r.isValid() ? r.defaultSize() : QSize();
    } else if (!file.isEmpty()) {
        size = QImage(file).size();
    }
    QMutexLocker lock(&_mutex);
    // A failed read is stored too, so a missing file is not looked up again.
    _sizes.insert(path, size);
    return size;
}

QImage ImageCache::Get(const QString& path, QSize pixels, QRgb tint) {
    if (pixels.width() <= 0 || pixels.height() <= 0) return {};
    const QString key = path + QLatin1Char('@') + QString::number(pixels.width()) + QLatin1Char('x') +
                        QString::number(pixels.height()) + QLatin1Char('#') + QString::number(tint, 16);
    {
        QMutexLocker lock(&_mutex);
        auto it = _images.find(key);
        if (it != _images.end()) {
            // Moving the key to the end marks it as the most recently used; eviction takes from
            // the front.
            _order.removeOne(key);
            _order.append(key);
            return *it;
        }
    }
    QString file = _resources.ImageFile(path);
    QImage image;
    if (file.endsWith(".svg")) {
        QSvgRenderer renderer(file);
        if (renderer.isValid()) {
            image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            renderer.render(&p);
        }
    } else if (!file.isEmpty()) {
        image = QImage(file)
                    .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    if (!image.isNull() && tint != 0xFFFFFFFF) {
        QPainter p(&image);
        // Multiply scales each channel, so 200 under a tint of 128 becomes about 100, but it also
        // fills transparent pixels with the tint. DestinationIn then cuts the result back to the
        // untinted picture's alpha.
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.fillRect(image.rect(), QColor(qRed(tint), qGreen(tint), qBlue(tint)));
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        // The default tint skips this branch, so the recursion is one level deep. The mutex is not
        // recursive and must not be held here.
        QImage alpha = Get(path, pixels);
        p.drawImage(0, 0, alpha);
    }
    QMutexLocker lock(&_mutex);
    // A second insert of a key would list it twice in the order and count its bytes twice.
    if (_budget > 0 && !_images.contains(key)) {
        _images.insert(key, image);
        _order.append(key);
        _bytes += image.sizeInBytes();
    }
    // The newest picture stays even if it alone exceeds the budget.
    while (_bytes > _budget && _order.size() > 1) {
        const QString oldest = _order.takeFirst();
        _bytes -= _images.value(oldest).sizeInBytes();
        _images.remove(oldest);
    }
    return image;
}

}  // namespace Tavirone::Platform
