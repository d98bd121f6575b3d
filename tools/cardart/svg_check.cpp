// Loads every SVG under a folder with the app's own renderer and fails on any file it rejects or warns about, so a
// picture that would show blank or half drawn in the app stops the build's tests. With --render it also writes PNGs
// of chosen files, to compare with what other renderers show.

#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int g_warnings = 0;

void CountWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++g_warnings;
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

bool Render(const QString& svg, const QString& png, int width) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return false;
    const QSizeF size = renderer.viewBoxF().size();
    QImage image(width, qRound(width * size.height() / size.width()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.save(png);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == "--render") return Render(args[2], args[3], args[4].toInt()) ? 0 : 1;
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR | --render FILE.svg OUT.png WIDTH\n", argv[0]);
        return 2;
    }
    qInstallMessageHandler(CountWarnings);
    int files = 0, bad = 0;
    QDirIterator it(args[1], {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const int before = g_warnings;
        QSvgRenderer renderer(file);
        ++files;
        if (!renderer.isValid() || renderer.viewBoxF().isEmpty() || g_warnings != before) {
            ++bad;
            std::fprintf(stderr, "rejected: %s\n", qPrintable(file));
        }
    }
    std::printf("%d SVG files, %d rejected\n", files, bad);
    return files > 0 && bad == 0 ? 0 : 1;
}
