// tavirone: the card games in a window.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/catalogue.h"
#include "app/settings.h"
#include "engine/log.h"
#include "platform/host.h"
#include "platform/rooms_transport.h"

namespace {

// The defaults quoted here are plain text. The window size repeats the initial values of Parsed in
// main, and the scene repeats the settings default, so a change to either must be made in both
// places.
const char* const Usage =
    "Usage: tavirone [options]\n"
    "\n"
    "  --scene NAME        the first scene (default: Launcher)\n"
    "  --data-dir DIR      where the profile and the preferences are kept\n"
    "  --lang en|ja        the language (default: the system's)\n"
    "  --rooms URL         the rooms service, ws:// or wss:// (default: one on this machine)\n"
    "  --settings FILE     a settings file over the defaults (see docs/settings.md)\n"
    "  --size WxH          the window's size in pixels (default: 540x960)\n"
    "  --help              this text\n"
    "  --version           the version\n";

// Gives back the exit code as well as printing, so that main can leave with "return Fail(...)".
// Bad options, bad settings and an unknown scene all end with code 2.
int Fail(const std::string& message) {
    std::fprintf(stderr, "tavirone: %s (try --help)\n", message.c_str());
    return 2;
}

}  // namespace

// Options, settings and the first scene's name are checked before the Qt application is made, so a
// mistake ends in one line on the error stream and no window.
int main(int argc, char** argv) {
    using namespace Tavirone;
    // An empty text means that the option was not given, and the settings then keep their value.
    struct Parsed {
        std::string scene, dataDir, lang, rooms, settingsFile;
        int width = 540, height = 960;
    } p;
    // Options are handled from left to right: --help or --version ends the program at once, so a
    // wrong option is reported only if it stands before them. A repeated option keeps its last
    // value.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and moves i past it, so that the loop does
        // not read the value as an option. In "--scene Store" the loop goes on after "Store"; with
        // "--scene" as the last argument it returns false and changes nothing.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string size;
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::printf("tavirone %s\n", TAVIRONE_VERSION);
            return 0;
        } else if (arg == "--scene") {
            if (!value(p.scene)) return Fail("--scene needs a name");
        } else if (arg == "--data-dir") {
            if (!value(p.dataDir)) return Fail("--data-dir needs a folder");
        } else if (arg == "--lang") {
            // An empty text is refused here, although the language setting itself may be empty;
            // leaving the option out is how the system's language is chosen.
            if (!value(p.lang) || (p.lang != "en" && p.lang != "ja")) return Fail("--lang takes en or ja");
        } else if (arg == "--rooms") {
            std::string error;
            // The same check that settings files go through, but its reason is dropped for the
            // shorter message about the option.
            if (!value(p.rooms) || !AppShell::Settings::Check("roomsAddress", p.rooms, error))
                return Fail("--rooms takes a ws:// or wss:// address");
        } else if (arg == "--settings") {
            if (!value(p.settingsFile)) return Fail("--settings needs a file");
        } else if (arg == "--size") {
            // Both numbers must be read and each must be at least 200: "540" yields one number and
            // fails, "199x960" fails on the width.
            if (!value(size) || std::sscanf(size.c_str(), "%dx%d", &p.width, &p.height) != 2 || p.width < 200 ||
                p.height < 200)
                return Fail("--size takes WIDTHxHEIGHT, such as 540x960");
        } else {
            return Fail("unknown option " + arg);
        }
    }

    // The layers go on from weakest to strongest, each overwriting the one before: built-in
    // defaults, the installed file, the user's file, the --settings file, then single options.
    // Changing the order changes which one wins.
    AppShell::Settings settings = AppShell::Settings::Defaults();
    std::string error;
    const QString root = AppShell::DefaultDataRoot();
    // The installed file is required: Merge fails when it cannot be opened, and the program stops.
    if (!settings.Merge((root + "/settings.json").toStdString(), error)) return Fail(error);
    const QString userSettings = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/settings.json";
    // The user's file is optional, hence the test for its existence, since Merge treats a file it
    // cannot open as an error. One that exists but is malformed still stops the program.
    if (QFile::exists(userSettings) && !settings.Merge(userSettings.toStdString(), error)) return Fail(error);
    if (!p.settingsFile.empty() && !settings.Merge(p.settingsFile, error)) return Fail(error);
    if (!p.rooms.empty()) settings.values["roomsAddress"] = p.rooms;
    if (!p.lang.empty()) settings.values["language"] = p.lang;
    if (!p.scene.empty()) settings.values["firstScene"] = p.scene;
    const std::string firstScene = settings.values["firstScene"];
    // Settings only make sure that the name is not empty; whether such a scene exists is known
    // here. This first use also builds the catalogue and the games list.
    if (!AppShell::Catalogue().Find(firstScene)) return Fail("there is no scene named " + firstScene);

    // Qt Quick reads these variables as it starts up, so they must be set before the application
    // and the window. A backend already chosen in the environment is kept, while the controls
    // style is always replaced.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QGuiApplication app(argc, argv);
    Platform::StartWarmUp warmUp;
    // Qt builds the data and cache folders from these names, so they must be set before the paths
    // below are asked for.
    app.setApplicationName("tavirone");
    app.setOrganizationName("tavirone");
    app.setApplicationVersion(TAVIRONE_VERSION);
    std::string language = settings.values["language"];
    // Only an empty setting follows the system: Japanese gives "ja" and any other language "en".
    if (language.empty()) language = QLocale::system().language() == QLocale::Japanese ? "ja" : "en";

    Platform::HostOptions options;
    options.dataRoot = root;
    options.saveDir =
        p.dataDir.empty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString() : p.dataDir;
    QDir().mkpath(QString::fromStdString(options.saveDir));
    options.language = language;
    // The cast keeps the low 32 bits of the time in milliseconds, so starts a moment apart get
    // different seeds and the value wraps about every 49.7 days.
    options.seed = static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch());
    // The merged texts go along as they stand, so "language" may still be empty in them; the
    // resolved one is in options.language.
    options.settings = settings.values;
    options.firstScene = firstScene;
    options.pictureCacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/pictures";
    options.width = p.width;
    options.height = p.height;

    Platform::Host host(AppShell::Catalogue(), options);
    // With no address set, the online games use a server on this machine, started when none listens.
    Platform::InstallRoomsConnection(host, QCoreApplication::applicationDirPath() + "/tavirone-rooms");
    {
        Engine::App::Scope scope(host.App());
        host.App().Scenes().Load(firstScene);
        host.App().Frame(0);  // the first scene is there before the window's first frame
    }
    // The icon's picture needs an icon plug-in of its own: it waits until the first frame is shown.
    QObject::connect(
        host.Window(), &QQuickWindow::frameSwapped, &app,
        [&app, root] {
            // A timer of zero runs on a later turn of the event loop, after the handler of the
            // swapped frame has returned. An icon that is already set is left alone.
            QTimer::singleShot(0, &app, [&app, root] {
                if (app.windowIcon().isNull()) app.setWindowIcon(QIcon(root + "/Icon/app.svg"));
            });
        },
        Qt::SingleShotConnection);
    host.Run();
    const int code = app.exec();
    // Runs after the event loop has ended but while the host still exists, so that saves still
    // waiting are written before it is torn down.
    host.App().FlushSaves();
    return code;
}
