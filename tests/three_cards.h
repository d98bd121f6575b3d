#pragma once
// A scene of three cards side by side in the table's middle (the aces of the first three suits), for the tests of
// how the platform draws a table: the third lies face down and the second's ace is framed as chosen.

#include <string>

#include "core/cards/cards_manager_base.h"
#include "engine/app.h"

namespace Tavirone::Testing {

struct ThreeCard : CardBase {};
struct ThreeCards : CardsManagerBase<ThreeCard> {
    bool allFaceUp = false;
    void BeginGame() override {}
    void Start() override {
        GetScene().Get<SpriteManager>()->Load();
        CreateCards();
        SetSprite();
        for (int i = 0; i < 3; ++i) {
            ThreeCard& c = *AllCards[i * 13];
            c.SetPosition(-100.0f + 100 * i, 0);
            c.SetIsHeads(allFaceUp || i != 2);
            c.SetVisible(true);
            c.SetSortingLayer("Field");
            c.SetSortingOrder(i * 2);
        }
        AllCards[13]->SetFrameSelected();
    }
};

class ThreeCardsScene : public Engine::Scene {
  public:
    ThreeCardsScene(Engine::App& app, std::string name, bool allFaceUp)
        : Scene(app, std::move(name)), _allFaceUp(allFaceUp) {}
    void Build() override {
        auto& sprites = Add<SpriteManager>();
        auto& cards = Add<ThreeCards>();
        cards.SetSpriteManager(&sprites);
        cards.allFaceUp = _allFaceUp;
    }

  private:
    bool _allFaceUp;
};

}  // namespace Tavirone::Testing
