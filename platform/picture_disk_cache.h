#pragma once
// Pictures kept on disk exactly as they were drawn, so that the next start shows them without drawing them again.
// A picture is known by its name, the size it was drawn at and the file it was drawn from (that file's size and
// time), so that a changed file is drawn anew. A file is written whole under another name and then renamed, so
// that no reader sees half of it, and one that does not read back as a picture is not used.

#include <QImage>
#include <QSize>
#include <QString>

namespace Tavirone::Platform {

class PictureDiskCache {
  public:
    // Keeps pictures in `folder`, within `budget` bytes: past it, those used longest ago go first.
    explicit PictureDiskCache(QString folder, qint64 budget = DefaultBudget);

    // The picture `id` drawn at `pixels` from `source`, a null image when none is kept.
    QImage Find(const QString& id, QSize pixels, const QString& source) const;
    void Keep(const QString& id, QSize pixels, const QString& source, const QImage& image) const;

    static constexpr qint64 DefaultBudget = 32ll << 20;
    // The largest side kept: a window's pictures are smaller, and a file claiming more is not one of them.
    static constexpr int MaxSide = 8192;

  private:
    QString FileFor(const QString& id, QSize pixels, const QString& source) const;
    void Trim() const;

    QString _folder;
    qint64 _budget;
};

}  // namespace Tavirone::Platform
