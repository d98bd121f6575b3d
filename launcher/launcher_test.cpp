// The home screen's header on the screens the app is made for, in both languages: every text clear of every
// button and whole in its box; and the app's first frame of it whole, every game's emblem drawn.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <string>

#include "app/catalogue.h"
#include "app/settings.h"
#include "core/flow/game_catalogue.h"
#include "platform/host.h"
#include "tests/harness.h"

namespace Tavirone::Testing {
namespace {

bool Overlap(const double a[4], const double b[4]) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}

TEST(HomeScreen, TheHeaderTextsStandClearOfItsButtons) {
    for (const char* language : {"en", "ja"})
        for (auto [w, hgt] : {std::pair{640, 1136}, {1080, 2400}, {1536, 2048}}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(w) + "x" + std::to_string(hgt));
            Harness h({.language = language, .width = w, .height = hgt});
            h.Step(0.5);
            const Look look = h.TakeLook();
            for (const char* text : {"displayNameText", "levelText", "expText", "coinText"}) {
                const LookText* t = look.Text(text);
                ASSERT_NE(t, nullptr) << text;
                EXPECT_FALSE(t->clipped) << text;
                for (const char* button : {"nameChangeButton", "storeButton", "settingsButton"}) {
                    const LookControl* b = look.Control(button);
                    ASSERT_NE(b, nullptr) << button;
                    EXPECT_FALSE(Overlap(t->rect, b->rect)) << text << " overlaps " << button;
                }
            }
        }
}

struct PictureState {
    std::string source;
    int status = 0;  // QQuickImageBase: 1 ready, 2 still being drawn
};

void Pictures(QQuickItem* item, std::vector<PictureState>& out) {
    if (item->inherits("QQuickImageBase"))
        out.push_back({item->property("source").toUrl().toString().toStdString(), item->property("status").toInt()});
    for (QQuickItem* child : item->childItems())
        Pictures(child, out);
}

// Started as the app starts (its window, its pictures drawn off the main thread), the home screen's first frame
// already shows every picture, each game's emblem among them.
TEST(HomeScreen, TheAppsFirstFrameHasEveryEmblem) {
    Harness::EnsureQt();
    QTemporaryDir saves;
    Platform::HostOptions options;
    options.dataRoot = QString::fromStdString(Harness::DataRoot());
    options.saveDir = saves.path().toStdString();
    options.settings = AppShell::Settings::Defaults().values;
    options.firstScene = "Launcher";
    options.width = 540;
    options.height = 960;
    Platform::Host host(AppShell::Catalogue(), options);
    {
        Engine::App::Scope scope(host.App());
        host.App().Scenes().Load("Launcher");
        host.App().Frame(0);
    }
    std::vector<PictureState> firstFrame;
    QEventLoop loop;
    QObject::connect(host.Window(), &QQuickWindow::frameSwapped, &loop, [&] {
        if (firstFrame.empty()) Pictures(host.Window()->contentItem(), firstFrame);
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    host.Run();
    loop.exec();
    ASSERT_FALSE(firstFrame.empty()) << "no frame was drawn";
    size_t emblems = 0;
    for (const auto& picture : firstFrame) {
        if (picture.source.empty()) continue;  // an image that shows nothing
        EXPECT_EQ(picture.status, 1) << picture.source << " is not drawn in the first frame";
        if (picture.source.find("/Emblem/") != std::string::npos && picture.status == 1) ++emblems;
    }
    EXPECT_EQ(emblems, GameCatalogue::All().size());
}

}  // namespace
}  // namespace Tavirone::Testing
