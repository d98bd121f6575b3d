// The home screen's header on the screens the app is made for, in both languages: every text clear of every
// button and whole in its box; and the app's first frame of it whole, every tile in the window with its emblem drawn.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <string>
#include <tuple>

#include "app/catalogue.h"
#include "app/settings.h"
#include "core/flow/game_catalogue.h"
#include "platform/host.h"
#include "platform/qml_controls.h"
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

// A tile of the home screen as one frame showed it.
struct TileState {
    std::string name;
    bool shows = false;    // any of it in the window
    int emblemStatus = 0;  // its emblem, as QQuickImageBase says: 1 drawn, 2 still being drawn
};

void Tiles(QQuickItem* item, std::vector<TileState>& out) {
    if (item->objectName().startsWith("launch")) {
        TileState tile{item->objectName().toStdString(), Platform::ShowsInWindow(item)};
        for (QQuickItem* child : item->childItems())
            if (child->inherits("QQuickImageBase") && child->property("source").toUrl().toString().contains("/Emblem/"))
                tile.emblemStatus = child->property("status").toInt();
        out.push_back(tile);
    }
    for (QQuickItem* child : item->childItems())
        Tiles(child, out);
}

double Height(Platform::Host& host, const char* name) {
    auto* item = qobject_cast<QQuickItem*>(Platform::FindDescendant(host.Window()->contentItem(), name));
    return item ? item->height() : -1;
}

// Started as the app starts (its window, its pictures drawn off the main thread), the home screen's first frame
// shows every tile that lies in the window with its emblem drawn. The tiles below the window's edge come in the
// frame after, and the groups are as high in the first frame as with every tile made, so nothing moves.
TEST(HomeScreen, TheAppsFirstFrameShowsEveryTileInTheWindowWithItsEmblem) {
    Harness::EnsureQt();
    // A phone shows the four rows of games against the computer; a tall one the first row of patience games too.
    for (auto [width, height, rowsShown] : {std::tuple{540, 960, 4}, {1080, 2400, 5}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        QTemporaryDir saves;
        Platform::HostOptions options;
        options.dataRoot = QString::fromStdString(Harness::DataRoot());
        options.saveDir = saves.path().toStdString();
        options.settings = AppShell::Settings::Defaults().values;
        options.firstScene = "Launcher";
        options.width = width;
        options.height = height;
        Platform::Host host(AppShell::Catalogue(), options);
        {
            Engine::App::Scope scope(host.App());
            host.App().Scenes().Load("Launcher");
            host.App().Frame(0);
        }
        std::vector<TileState> firstFrame;
        double versusHeight = 0, patienceHeight = 0;
        QEventLoop loop;
        QObject::connect(host.Window(), &QQuickWindow::frameSwapped, &loop, [&] {
            if (firstFrame.empty()) {
                Tiles(host.Window()->contentItem(), firstFrame);
                versusHeight = Height(host, "versusTiles");
                patienceHeight = Height(host, "patienceTiles");
            }
            loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        host.Run();
        loop.exec();
        ASSERT_FALSE(firstFrame.empty()) << "no frame was drawn";
        size_t shown = 0;
        for (const auto& tile : firstFrame) {
            if (!tile.shows) continue;
            ++shown;
            EXPECT_EQ(tile.emblemStatus, 1) << tile.name << " shows without its emblem in the first frame";
        }
        EXPECT_EQ(shown, static_cast<size_t>(3 * rowsShown));

        // The next frame of the app's clock makes the rest, and the window draws them.
        host.Step(1.0 / 60);
        host.Window()->update();
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        std::vector<TileState> after;
        Tiles(host.Window()->contentItem(), after);
        EXPECT_EQ(after.size(), GameCatalogue::All().size());
        for (const auto& game : GameCatalogue::All())
            EXPECT_TRUE(std::any_of(after.begin(), after.end(),
                                    [&](const TileState& t) { return t.name == "launch" + game.scene; }))
                << game.scene << " has no tile";
        EXPECT_EQ(Height(host, "versusTiles"), versusHeight);
        EXPECT_EQ(Height(host, "patienceTiles"), patienceHeight);
    }
}

}  // namespace
}  // namespace Tavirone::Testing
