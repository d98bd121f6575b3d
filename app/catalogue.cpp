/*
 * Builds the table of scenes the engine loads by name and, in the same pass, the list of games
 * that the core shows as tiles. The work is done on the first call to Catalogue and kept in a
 * static; that call also installs the advert provider factory and hands over the game list, so
 * both exist only once Catalogue has run. A game thus appears twice, as a scene with its QML file
 * and as an entry that points back to the scene by name, and the two names must agree. Patience
 * games get both from one helper, while the versus games are written out in two runs.
 */
#include "app/catalogue.h"

#include "core/ads/house_adverts.h"
#include "core/flow/game_catalogue.h"
#include "core/patience/clear_scene.h"
#include "games/bowling/bowling.h"
#include "games/calculation/calculation.h"
#include "games/casino/game_manager.h"
#include "games/concentration/game_manager.h"
#include "games/couple/couple.h"
#include "games/daifugo/game_manager.h"
#include "games/dobon/game_manager.h"
#include "games/fiftyone/game_manager.h"
#include "games/freecell/freecell.h"
#include "games/ginrummy/game_manager.h"
#include "games/golf/golf.h"
#include "games/hearts/game_manager.h"
#include "games/klondike/klondike.h"
#include "games/napoleon/game_manager.h"
#include "games/pokersolitaire/pokersolitaire.h"
#include "games/pyramid/pyramid.h"
#include "games/sevenbridge/game_manager.h"
#include "games/sevens/game_manager.h"
#include "games/spades/game_manager.h"
#include "games/speed/game_manager.h"
#include "games/spider/spider.h"
#include "games/ten/ten.h"
#include "games/yotsuba/yotsuba.h"
#include "games/yukon/yukon.h"
#include "launcher/launcher.h"
#include "store/store.h"

namespace Tavirone::AppShell {

namespace {

// Pairs a scene's name and QML path with a factory for the class S. The class is fixed at compile
// time and the lambda captures nothing, so the entry holds no scene of its own.
template <class S>
Engine::SceneInfo Scene(std::string name, std::string qml) {
    // A new S is made on each call and handed to the caller, who owns it; S needs a constructor
    // that takes the App.
    return {std::move(name), std::move(qml), [](Engine::App& app) { return std::make_unique<S>(app); }};
}

// A patience game: its scene, and its tile under the patience group. Its id names the folder of its layout, its
// emblem and its save data; its scene name is also the term of its name.
template <class S>
void AddPatience(Engine::SceneRegistry& r, std::vector<GameEntry>& games, const std::string& id,
                 const std::string& scene) {
    // With id "klondike" and scene "Klondike" the path becomes scenes/klondike/Klondike.qml, so
    // folder and file names must match the two arguments in letter case too.
    r.Add(Scene<S>(scene, "scenes/" + id + "/" + scene + ".qml"));
    // The same example gives the emblem "Emblem/klondike", without an extension. The scene name is
    // used twice, as the scene to open and as the term for the title.
    games.push_back({id, scene, GameFamily::Patience, false, "Emblem/" + id, scene});
}

}  // namespace

// Main calls this before it builds the host, which puts the advert factory in place before any
// scene can ask for adverts. The language guarantees that the static is initialised once, even
// with several threads calling.
const Engine::SceneRegistry& Catalogue() {
    static const Engine::SceneRegistry registry = [] {
        Engine::SceneRegistry r;
        // This name is the default of the firstScene setting; renaming it here alone would make
        // the program stop at start with "there is no scene named Launcher".
        r.Add(Scene<Launcher::LauncherScene>("Launcher", "scenes/launcher/Launcher.qml"));
        r.Add(Scene<Store::StoreScene>("Store", "scenes/store/Store.qml"));
        r.Add(Scene<Store::CardViewerScene>("CardViewer", "scenes/store/CardViewer.qml"));
        // There is no advertising network: the collection advertises itself.
        AdvertsScript::SetProviderFactory([](Engine::App& app) { return std::make_unique<HouseAdProvider>(app); });

        // Versus scenes are only registered here. Each needs its entry in the games list further
        // down as well, or it can be loaded by name but is not among the games.
        r.Add(Scene<Daifugo::DaifugoScene>("Daifugo", "scenes/daifugo/Daifugo.qml"));
        r.Add(Scene<Hearts::HeartsScene>("Hearts", "scenes/hearts/Hearts.qml"));
        r.Add(Scene<Napoleon::NapoleonScene>("Napoleon", "scenes/napoleon/Napoleon.qml"));
        r.Add(Scene<Dobon::DobonScene>("Dobon", "scenes/dobon/Dobon.qml"));
        r.Add(Scene<Spades::SpadesScene>("Spades", "scenes/spades/Spades.qml"));
        r.Add(Scene<Sevens::SevensScene>("Sevens", "scenes/sevens/Sevens.qml"));
        r.Add(Scene<Concentration::ConcentrationScene>("Concentration", "scenes/concentration/Concentration.qml"));
        r.Add(Scene<GinRummy::GinRummyScene>("GinRummy", "scenes/ginrummy/GinRummy.qml"));
        r.Add(Scene<Speed::SpeedScene>("Speed", "scenes/speed/Speed.qml"));
        r.Add(Scene<Fiftyone::FiftyoneScene>("Fiftyone", "scenes/fiftyone/Fiftyone.qml"));
        r.Add(Scene<Casino::CasinoScene>("Casino", "scenes/casino/Casino.qml"));
        r.Add(Scene<SevenBridge::SevenBridgeScene>("SevenBridge", "scenes/sevenbridge/SevenBridge.qml"));

        // The clear scene has no entry in the games list: it can be loaded like the others but is
        // not offered as a game.
        r.Add(Scene<Patience::ClearScene>("Clear", "scenes/clear/Clear.qml"));

        // Collected locally and handed over in one piece at the end. Entries keep the order in
        // which they are pushed, versus games first and patience games after them.
        std::vector<GameEntry> games;
        // The second text must equal the name registered above. The last one is the term of the
        // title, which for versus games differs from the scene name, as in "GameDaifugo" for
        // "Daifugo".
        games.push_back({"daifugo", "Daifugo", GameFamily::Versus, true, "Emblem/daifugo", "GameDaifugo"});
        games.push_back({"hearts", "Hearts", GameFamily::Versus, true, "Emblem/hearts", "HeartsTitle"});
        games.push_back({"napoleon", "Napoleon", GameFamily::Versus, true, "Emblem/napoleon", "NapoleonTitle"});
        games.push_back({"dobon", "Dobon", GameFamily::Versus, false, "Emblem/dobon", "DobonTitle"});
        games.push_back({"spades", "Spades", GameFamily::Versus, false, "Emblem/spades", "SpadesTitle"});
        games.push_back({"sevens", "Sevens", GameFamily::Versus, true, "Emblem/sevens", "SevensTitle"});
        games.push_back({"concentration", "Concentration", GameFamily::Versus, false, "Emblem/concentration",
                         "ConcentrationTitle"});
        games.push_back({"ginrummy", "GinRummy", GameFamily::Versus, false, "Emblem/ginrummy", "GinRummyTitle"});
        games.push_back({"speed", "Speed", GameFamily::Versus, false, "Emblem/speed", "SpeedTitle"});
        games.push_back({"fiftyone", "Fiftyone", GameFamily::Versus, false, "Emblem/fiftyone", "FiftyoneTitle"});
        games.push_back({"casino", "Casino", GameFamily::Versus, false, "Emblem/casino", "CasinoTitle"});
        games.push_back(
            {"sevenbridge", "SevenBridge", GameFamily::Versus, true, "Emblem/sevenbridge", "SevenBridgeTitle"});
        // From here each call fills both the registry and the games list, so a patience game needs
        // no other line in this function.
        AddPatience<Klondike::KlondikeScene>(r, games, "klondike", "Klondike");
        AddPatience<Yukon::YukonScene>(r, games, "yukon", "Yukon");
        AddPatience<Freecell::FreecellScene>(r, games, "freecell", "Freecell");
        AddPatience<Spider::SpiderScene>(r, games, "spider", "Spider");
        AddPatience<Calculation::CalculationScene>(r, games, "calculation", "Calculation");
        AddPatience<Golf::GolfScene>(r, games, "golf", "Golf");
        AddPatience<Pyramid::PyramidScene>(r, games, "pyramid", "Pyramid");
        AddPatience<Couple::CoupleScene>(r, games, "couple", "Couple");
        AddPatience<Ten::TenScene>(r, games, "ten", "Ten");
        AddPatience<Yotsuba::YotsubaScene>(r, games, "yotsuba", "Yotsuba");
        AddPatience<PokerSolitaire::PokerSolitaireScene>(r, games, "pokersolitaire", "PokerSolitaire");
        AddPatience<Bowling::BowlingScene>(r, games, "bowling", "Bowling");
        // The move leaves the local list spent, so a game must be added above this line.
        GameCatalogue::Set(std::move(games));
        return r;
    }();
    return registry;
}

}  // namespace Tavirone::AppShell
