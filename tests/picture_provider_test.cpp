// The pictures drawn off the main thread: none is drawn between a stop (a window gone, the program ending) and the
// next window's start, since Qt Quick may still ask for those of its items going away.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QTimer>
#include <memory>

#include "platform/picture_provider.h"
#include "tests/harness.h"

namespace Tavirone::Platform {
namespace {

TEST(AsyncPictures, NoneIsDrawnBetweenAStopAndTheDrawingStartingAgain) {
    Testing::Harness::EnsureQt();
    AsyncPictureProvider provider(QString::fromStdString(Testing::Harness::DataRoot()));
    auto ask = [&provider] {
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse("Emblem/klondike", {64, 64}));
        QEventLoop loop;
        QObject::connect(response.get(), &QQuickImageResponse::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        return factory ? factory->image() : QImage();
    };
    EXPECT_EQ(ask().size(), QSize(64, 64));
    StopDrawingPictures();
    EXPECT_TRUE(ask().isNull());
    DrawPicturesAgain();
    EXPECT_EQ(ask().size(), QSize(64, 64));
}

}  // namespace
}  // namespace Tavirone::Platform
