#pragma once
// What the score-attack games' tests share: a first rack or pool drawn in a given order, the message bar, and the
// whole-game check of their records: each finished game counted and added once, rewarded by the game's table, a
// new best said in the bar, no way out but a tap, the advert and the next game, and the five best kept in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/cards/card_types.h"
#include "core/patience/patience_flow.h"
#include "core/saves/save_data_global.h"
#include "core/widgets/information_window.h"
#include "tests/patience/patience_rig.h"

namespace Tavirone::Patience::Testing {

// A deal order whose cards come up in the order of `first` (the pool's last card is drawn first).
inline std::vector<int> DrawnFirst(const std::vector<CardID>& first) {
    std::vector<int> order;
    for (int id = 0; id < CardsInDeck; ++id)
        if (std::find(first.begin(), first.end(), CardID(id)) == first.end()) order.push_back(id);
    for (auto it = first.rbegin(); it != first.rend(); ++it)
        order.push_back(static_cast<int>(*it));
    return order;
}

// From the title, a game whose cards come up in the order of `first`, dealt through the new-game dialog.
inline void StartDrawingFirst(Rig& r, const std::vector<CardID>& first) {
    r.Start("startGameButton");
    r.Table().UseDealOrderOnce(DrawnFirst(first));
    r.Press("refreshButton");
    r.Press("newGameButton");
}

inline std::string Bar(Rig& r) {
    Engine::App::Scope scope(r.h.App());
    return InformationWindow::Instance()->Shown();
}

struct ScoreGames {
    std::function<int()> playOne;             // plays a game to its result; answers its score
    std::function<Reward(int)> rewardOf;      // the game's reward table, stated apart
    std::function<bool()> nextGameReady;      // the next game waits for its first move
    std::function<void()> afterLeaving = {};  // checks once the result is left
};

// Plays `count` games through `games`, from the first deal on, and checks their records.
inline void PlayScoreGames(Rig& r, int count, const ScoreGames& games) {
    auto& profile = SaveDataGlobal::Instance();
    std::vector<int> scores;
    int total = 0;
    for (int game = 0; game < count; ++game) {
        const int exp = profile.Experience, coin = profile.Coin;
        const int score = games.playOne();
        scores.push_back(score);
        total += score;
        EXPECT_EQ(r.Save().PlayNum[0], game + 1);
        EXPECT_EQ(r.Save().TotalScore, total);
        const bool best = std::all_of(scores.begin(), scores.end() - 1, [&](int s) { return s <= score; });
        EXPECT_EQ(Bar(r), r.h.App().Texts().Text(best ? PatienceManager::NewBestTerm : PatienceManager::GameOverTerm));
        EXPECT_EQ(profile.Experience - exp, games.rewardOf(score).exp) << score;
        EXPECT_EQ(profile.Coin - coin, games.rewardOf(score).coin) << score;
        // No way back and no new deal until the result is left.
        const auto look = r.h.TakeLook();
        EXPECT_FALSE(look.Control("refreshButton"));
        EXPECT_FALSE(look.Control("backToTitleButton"));
        // A tap leaves it: the table and the bar are cleared, and the advert comes before the next game.
        r.h.Tap(320, 600);
        EXPECT_TRUE(r.h.StepUntil([&] { return r.State() == "ShowAd"; }, 2));
        EXPECT_EQ(Bar(r), "");
        if (games.afterLeaving) games.afterLeaving();
        for (int i = 0; i < 600 && r.State() != "Game"; ++i)
            if (!r.h.Press("adCloseButton").empty()) r.h.Frame();
        EXPECT_TRUE(r.h.StepUntil(games.nextGameReady, 20));
        EXPECT_TRUE(r.h.TakeLook().Control("backToTitleButton"));
        EXPECT_EQ(r.Save().PlayNum[0], game + 1) << "counted once";
    }
    std::sort(scores.rbegin(), scores.rend());
    scores.resize(TopFive::Places, 0);
    EXPECT_EQ(r.Save().HighScore.values, scores);
}

}  // namespace Tavirone::Patience::Testing
