#include "app/catalogue.h"

#include "core/ads/house_adverts.h"
#include "core/flow/game_catalogue.h"
#include "games/daifugo/game_manager.h"
#include "games/hearts/game_manager.h"
#include "launcher/launcher.h"
#include "store/store.h"

namespace Tavirone::AppShell {

namespace {

template <class S>
Engine::SceneInfo Scene(std::string name, std::string qml) {
    return {std::move(name), std::move(qml), [](Engine::App& app) { return std::make_unique<S>(app); }};
}

}  // namespace

const Engine::SceneRegistry& Catalogue() {
    static const Engine::SceneRegistry registry = [] {
        Engine::SceneRegistry r;
        r.Add(Scene<Launcher::LauncherScene>("Launcher", "scenes/launcher/Launcher.qml"));
        r.Add(Scene<Store::StoreScene>("Store", "scenes/store/Store.qml"));
        r.Add(Scene<Store::CardViewerScene>("CardViewer", "scenes/store/CardViewer.qml"));
        // There is no advertising network: the collection advertises itself.
        AdvertsScript::SetProviderFactory([](Engine::App& app) { return std::make_unique<HouseAdProvider>(app); });

        r.Add(Scene<Daifugo::DaifugoScene>("Daifugo", "scenes/daifugo/Daifugo.qml"));
        r.Add(Scene<Hearts::HeartsScene>("Hearts", "scenes/hearts/Hearts.qml"));

        std::vector<GameEntry> games;
        games.push_back({"daifugo", "Daifugo", GameFamily::Versus, true, "Emblem/daifugo", "GameDaifugo"});
        games.push_back({"hearts", "Hearts", GameFamily::Versus, true, "Emblem/hearts", "HeartsTitle"});
        GameCatalogue::Set(std::move(games));
        return r;
    }();
    return registry;
}

}  // namespace Tavirone::AppShell
