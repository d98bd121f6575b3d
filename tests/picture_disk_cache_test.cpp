// Pictures kept on disk between starts: found again as drawn, never from a changed file, a broken file or past
// the folder's budget.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <vector>

#include "platform/picture_disk_cache.h"

namespace Tavirone::Platform {
namespace {

// These tests hand a small drawn image to Keep, under the fixture's temporary folder, and then ask
// Find for it with the same name, size and source file or with one of them changed. A null image
// from Find means that nothing usable was kept. Some tests also work behind the cache's back,
// rewriting the source, spoiling the kept file's bytes or counting the files left. GoogleTest
// builds the fixture anew for each test, so no test sees another's pictures.
QImage Drawn(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    image.setPixel(0, 0, qRgba(1, 2, 3, 255));  // not all one colour, so that a shifted row would show
    return image;
}

class PictureDiskCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        source = dir.filePath("emblem.svg");
        WriteSource("<svg/>");
    }
    // WriteOnly empties the file first, so each call replaces the whole text.
    void WriteSource(const QByteArray& text) {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QStringList Kept() const { return QDir(dir.filePath("kept")).entryList({"*.pict"}, QDir::Files); }

    QTemporaryDir dir;
    QString source;
};

TEST_F(PictureDiskCacheTest, APictureKeptIsFoundAsDrawnAndOnlyForItsNameAndSize) {
    const PictureDiskCache cache(dir.filePath("kept"));
    const QImage drawn = Drawn({30, 20}, qRgba(200, 40, 40, 255));
    cache.Keep("Emblem/hearts", {30, 20}, source, drawn);

    const QImage found = cache.Find("Emblem/hearts", {30, 20}, source);
    ASSERT_FALSE(found.isNull());
    EXPECT_EQ(found.size(), QSize(30, 20));
    // QImage's equality also compares formats, so the found picture is first converted to the
    // drawn one's.
    EXPECT_EQ(found.convertToFormat(drawn.format()), drawn);
    // 20x30 has as many pixels as 30x20, so a match by amount of data alone would fail here.
    EXPECT_TRUE(cache.Find("Emblem/hearts", {20, 30}, source).isNull());
    EXPECT_TRUE(cache.Find("Emblem/spades", {30, 20}, source).isNull());
}

TEST_F(PictureDiskCacheTest, AChangedFileIsDrawnAnew) {
    const PictureDiskCache cache(dir.filePath("kept"));
    cache.Keep("Emblem/hearts", {8, 8}, source, Drawn({8, 8}, qRgba(0, 0, 255, 255)));
    ASSERT_FALSE(cache.Find("Emblem/hearts", {8, 8}, source).isNull());
    // The new text is 16 bytes against the first 6, so the source differs in length even if both
    // writes get the same file time.
    WriteSource("<svg width='9'/>");
    EXPECT_TRUE(cache.Find("Emblem/hearts", {8, 8}, source).isNull());
}

TEST_F(PictureDiskCacheTest, AFileThatDoesNotReadAsAPictureIsNotUsed) {
    const PictureDiskCache cache(dir.filePath("kept"));
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> spoil;
    };
    const std::vector<Case> cases = {
        {"cut short", [](QByteArray& b) { b.chop(5); }},
        {"another kind of file", [](QByteArray& b) { b[0] = 'X'; }},
        {"another size inside", [](QByteArray& b) { b[8] = 9; }},
        {"empty", [](QByteArray& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cache.Keep("Emblem/hearts", {8, 8}, source, Drawn({8, 8}, qRgba(0, 255, 0, 255)));
        // Exactly one file makes Kept().front() this case's picture; the removal at the end of
        // each round keeps that true.
        ASSERT_EQ(Kept().size(), 1);
        QFile f(dir.filePath("kept/" + Kept().front()));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        c.spoil(bytes);
        // Reading left the position at the end: without the seek the write would start there, and
        // without the resize a shortened case would keep its old tail.
        f.resize(0);
        f.seek(0);
        f.write(bytes);
        f.close();
        EXPECT_TRUE(cache.Find("Emblem/hearts", {8, 8}, source).isNull());
        QFile::remove(f.fileName());
    }
}

TEST_F(PictureDiskCacheTest, TheFolderStaysWithinItsBudgetAndKeepsThePicturesUsedLast) {
    // 16 bytes and four per pixel give 1040, so the budget is 3120: three pictures fill it exactly
    // and a fourth would bring it to 4160.
    const qint64 onePicture = 8 + 8 + 16 * 16 * 4;
    const PictureDiskCache cache(dir.filePath("kept"), 3 * onePicture);
    for (int i = 0; i < 3; ++i)
        cache.Keep(QString("Emblem/%1").arg(i), {16, 16}, source, Drawn({16, 16}, qRgba(i, 0, 0, 255)));
    // Found again, picture 0 is used more recently than 1 and 2 (file times tell them apart by the second at worst).
    QThread::msleep(1100);
    ASSERT_FALSE(cache.Find("Emblem/0", {16, 16}, source).isNull());
    QThread::msleep(1100);
    cache.Keep("Emblem/3", {16, 16}, source, Drawn({16, 16}, qRgba(3, 0, 0, 255)));

    // One of 1 and 2 made room.
    EXPECT_EQ(Kept().size(), 3);
    EXPECT_FALSE(cache.Find("Emblem/0", {16, 16}, source).isNull());
    EXPECT_FALSE(cache.Find("Emblem/3", {16, 16}, source).isNull());
}

}  // namespace
}  // namespace Tavirone::Platform
