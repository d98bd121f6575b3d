/*
 * Writes the labels of the win overlay once, from the ClearInfo the app holds globally, then looks
 * at the touches each frame. Without a ClearInfo only the title and the hint are written, and the
 * first touch unloads the scene.
 */
#include "core/patience/clear_scene.h"

#include "core/patience/patience_flow.h"

namespace Tavirone::Patience {

namespace Term {
inline constexpr const char* Cleared = "PatienceCleared";
inline constexpr const char* Experience = "PatienceExp";
inline constexpr const char* Coins = "PatienceCoins";
inline constexpr const char* Time = "PatienceTime";
inline constexpr const char* TapToGoOn = "PatienceTapToGoOn";
}  // namespace Term

void ClearOverlay::Start() {
    auto& controls = GetScene().Controls();
    auto& texts = GetApp().Texts();
    const ClearInfo* info = GetApp().Global<ClearInfo>();
    controls.Find<Engine::TextControl>("clearTitle").SetText(texts.Text(Term::Cleared));
    controls.Find<Engine::TextControl>("clearHint").SetText(texts.Text(Term::TapToGoOn));
    auto game = controls.Find<Engine::TextControl>("clearGame");
    auto exp = controls.Find<Engine::TextControl>("clearExp");
    auto coin = controls.Find<Engine::TextControl>("clearCoin");
    auto detail = controls.Find<Engine::TextControl>("clearDetail");
    if (!info) return;
    game.SetText(texts.Text(info->gameNameTerm));
    exp.SetText("+" + std::to_string(info->reward.exp) + " " + texts.Text(Term::Experience));
    coin.SetText("+" + std::to_string(info->reward.coin));
    // An empty list has no front(), so a game that gives no details gets an empty label here.
    detail.SetText(info->details.empty() ? std::string() : texts.Text(Term::Time) + "  " + info->details.front());
}

void ClearOverlay::Update() {
    const ClearInfo* info = GetApp().Global<ClearInfo>();
    // An awaited overlay leaves the touch alone, because the game below takes it and removes the
    // overlay; without this return both would answer the same touch.
    if (info && info->awaited) return;
    if (GetApp().Touches().Current().phase == Engine::TouchPhase::Began) GetApp().Scenes().Unload("Clear");
}

void ClearScene::Build() {
    Add<ClearOverlay>();
    describeState = [] { return std::string("Clear"); };
}

}  // namespace Tavirone::Patience
