/*
 * Stores finished pictures as raw pixel files and reads them back, so that a hit costs one file
 * read instead of a drawing. Find and Keep both go through FileFor, which turns the request and
 * the state of the source file into a file name; they meet only if both come to the same name.
 * Keep ends with Trim, which holds the folder to the budget by modification time, and Find renews
 * that time on a hit. The members are not changed after construction, so the drawing threads can
 * share one cache without a lock.
 */
#include "platform/picture_disk_cache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstring>
#include <utility>

namespace Tavirone::Platform {

namespace {

// A file: these eight bytes, the width and the height (each four bytes, as this machine writes them), then the
// rows of premultiplied ARGB, four bytes a pixel with no padding.
constexpr char Magic[8] = {'T', 'V', 'P', 'I', 'C', 'T', '1', '\0'};
// 8 + 2 * 4 = 16 bytes, so a picture of 100 by 50 makes a file of 16 + 100 * 50 * 4 = 20016 bytes;
// Find refuses a file of any other length.
constexpr qint64 HeaderBytes = sizeof Magic + 2 * sizeof(quint32);
const QString Suffix = QStringLiteral(".pict");

}  // namespace

PictureDiskCache::PictureDiskCache(QString folder, qint64 budget) : _folder(std::move(folder)), _budget(budget) {}

QString PictureDiskCache::FileFor(const QString& id, QSize pixels, const QString& source) const {
    const QFileInfo info(source);
    if (!info.exists()) return {};
    // The source's size and time are part of the key, so an edited source leads to a new name. The
    // file under the old name is not looked for again and stays until Trim reaches it.
    const QString key = id + QLatin1Char('@') + QString::number(pixels.width()) + QLatin1Char('x') +
                        QString::number(pixels.height()) + QLatin1Char('|') + QString::number(info.size()) +
                        QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch());
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return _folder + QLatin1Char('/') + QString::fromLatin1(hash) + Suffix;
}

QImage PictureDiskCache::Find(const QString& id, QSize pixels, const QString& source) const {
    // Checked before anything is multiplied or allocated. A request with one side left at 0
    // therefore misses here, though DrawPicture can still draw it.
    if (pixels.width() <= 0 || pixels.height() <= 0 || pixels.width() > MaxSide || pixels.height() > MaxSide) return {};
    const QString name = FileFor(id, pixels, source);
    if (name.isEmpty()) return {};
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const qint64 pixelBytes = qint64(pixels.width()) * pixels.height() * 4;
    if (file.size() != HeaderBytes + pixelBytes) return {};
    char magic[sizeof Magic];
    quint32 width = 0, height = 0;
    if (file.read(magic, sizeof magic) != qint64(sizeof magic) || std::memcmp(magic, Magic, sizeof Magic) != 0 ||
        file.read(reinterpret_cast<char*>(&width), sizeof width) != qint64(sizeof width) ||
        file.read(reinterpret_cast<char*>(&height), sizeof height) != qint64(sizeof height) ||
        width != quint32(pixels.width()) || height != quint32(pixels.height()))
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    const qint64 rowBytes = qint64(width) * 4;
    for (int y = 0; y < image.height(); ++y)
        if (file.read(reinterpret_cast<char*>(image.scanLine(y)), rowBytes) != rowBytes) return {};
    // Used now: the last to go when the folder is trimmed.
    file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return image;
}

void PictureDiskCache::Keep(const QString& id, QSize pixels, const QString& source, const QImage& drawn) const {
    // The size drawn must be the size asked for, since Find looks under the latter: a request of
    // 200 by 0 drawn as 200 by 100 is not kept.
    if (drawn.isNull() || drawn.size() != pixels || pixels.width() > MaxSide || pixels.height() > MaxSide) return;
    const QString name = FileFor(id, pixels, source);
    if (name.isEmpty() || !QDir().mkpath(_folder)) return;
    // The rows are written as they lie in memory and the header names no pixel format, so they
    // must be in the one format Find reads into.
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return;
    const quint32 width = image.width(), height = image.height();
    file.write(Magic, sizeof Magic);
    file.write(reinterpret_cast<const char*>(&width), sizeof width);
    file.write(reinterpret_cast<const char*>(&height), sizeof height);
    for (int y = 0; y < image.height(); ++y)
        file.write(reinterpret_cast<const char*>(image.constScanLine(y)), qint64(width) * 4);
    // commit() fails if an earlier write failed, so the writes above need no checks of their own;
    // the folder has grown only when it succeeds.
    if (file.commit()) Trim();
}

void PictureDiskCache::Trim() const {
    qint64 bytes = 0;
    // The most recently used first; past the budget, the rest go.
    for (const QFileInfo& info : QDir(_folder).entryInfoList({"*" + Suffix}, QDir::Files, QDir::Time)) {
        // Removed files stay in the sum, so once the budget is passed all older files go too: with
        // a budget of 100 and files of 60, 50 and 10, the sums are 60, 110 and 120, and only the
        // first stays.
        bytes += info.size();
        if (bytes > _budget) QFile::remove(info.filePath());
    }
}

}  // namespace Tavirone::Platform
