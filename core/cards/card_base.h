#pragma once
// One card on the table. It knows who it is, which side is up, its two images, whether it is pointed at or
// selected, and where its next animation goes; piles and hands belong to each game.

#include <string>

#include "core/cards/card_types.h"
#include "engine/sprite.h"

namespace Tavirone {

class SpriteManager;

// Shared values of the cards, one per app.
struct CardGlobals {
    float CardScale = 0.6f;
    bool IsReverse = false;  // Daifugo's revolution flips every card's strength
};

class CardBase {
  public:
    static constexpr float ImageWidth = 144, ImageHeight = 200;

    CardBase();
    virtual ~CardBase();
    CardBase(const CardBase&) = delete;
    CardBase& operator=(const CardBase&) = delete;

    // Identity, set only by Initialize.
    Tavirone::Suit Suit = Tavirone::Suit::Invalid;
    Tavirone::Rank Rank = Tavirone::Rank::Invalid;
    Tavirone::CardColor CardColor = Tavirone::CardColor::Black;
    Tavirone::CardID CardID = Tavirone::CardID::SA;
    int Uid = -1;
    int RealNumber = 0;

    bool IsPointed = false;
    bool IsSelected = false;
    bool IsNowDraw = false;
    float ToX = 0, ToY = 0;
    float ToScaleX = 0.6f, ToScaleY = 0.6f;
    bool IsAnimationPriority = false;

    virtual void Initialize(Tavirone::Suit suit, Tavirone::Rank rank, int uid);
    virtual void Reset();

    static CardGlobals& Globals();
    static float& CardScale() { return Globals().CardScale; }
    static float ActualWidth();
    static float ActualHeight();

    bool IsHeads() const { return _isHeads; }
    void SetIsHeads(bool heads);
    bool Visible() const { return _renderer->visible; }
    void SetVisible(bool visible) { _renderer->visible = visible; }
    float X() const { return _renderer->position.x; }
    float Y() const { return _renderer->position.y; }
    void SetX(float x) { _renderer->position.x = x; }
    void SetY(float y) { _renderer->position.y = y; }
    void SetPosition(float x, float y) { _renderer->position = {x, y, 0}; }
    float ScaleX() const { return _renderer->scale.x; }
    float ScaleY() const { return _renderer->scale.y; }
    void SetScaleX(float s) { _renderer->scale.x = s; }
    void SetScaleY(float s) { _renderer->scale.y = s; }
    Engine::Bounds Bounds() const { return _renderer->WorldBounds(); }

    void SetSprite(const SpriteManager& spriteManager);
    void SetSortingLayer(const std::string& layerName);
    void SetSortingOrder(int order);
    int SortingOrder() const { return _renderer->order; }
    const std::string& SortingLayerName() const;
    void SetFrameSelected();
    void SetFrameNormal();
    bool IsFrameShown() const { return _frame->visible; }
    void SetColorSelectable();
    void SetColorUnselectable();
    Engine::Color Tint() const { return _renderer->tint; }

    // The card's own renderer, for the cards manager's tweens and the touch tests.
    const Engine::SpritePtr& Renderer() const { return _renderer; }
    void AttachTo(Engine::SpriteWorld& world);

  private:
    void ShowSide();
    void Describe();
    bool _isHeads = false;
    std::string _sprite, _spriteReverse;
    Engine::SpritePtr _renderer, _frame;
};

}  // namespace Tavirone
