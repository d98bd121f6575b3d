#pragma once
// Owns every card of one game, gives them their images, keeps the single selection and the pointed card, starts
// the tweened moves and flips, and answers whether anything still moves. Piles, deals and rules are the games'.

#include <memory>
#include <vector>

#include "core/cards/card_base.h"
#include "core/cards/sprite_manager.h"
#include "engine/app.h"
#include "engine/geometry.h"
#include "engine/scene.h"

namespace Tavirone {

// The answer of a patience game's per-frame Do().
enum class DoState { Normal = 0, Anim = 1, Clear = 2 };

// Whether any tween of the app that counts is playing: a card moving, turning or fading; never a dialog's or the
// scene's fade, nor decoration. The games wait on it.
inline bool IsExistAnimation(Engine::App& app) {
    return app.Tweens().PlayingCount() > 0;
}

class CardsManagerCommon : public Engine::Component {
  public:
    // Half a card's turn, in seconds.
    static constexpr float TurnAnimTime = 0.1f;
    // The smallest overlap, in square design units, of a dragged card with a place that takes it.
    static constexpr float ThresholdLapover = 3000;

    std::vector<int> ShuffleIndices;
    bool AutoUpFlag = false;
    int MousePointedUid() const { return _mousePointedUid; }
    void SetMousePointedUid(int uid) { _mousePointedUid = uid; }
    int SelectedUid() const { return _selectedUid; }

    bool IsExistAnimation() const { return Tavirone::IsExistAnimation(GetApp()); }
    // The world point under the current pointer.
    Engine::Vec2 PointerWorld() const {
        auto& in = GetApp().Touches();
        return in.Fit().ScreenToWorld(in.PointerScreen());
    }
    void SetSpriteManager(SpriteManager* sm) { _spriteManager = sm; }
    // Whether the pointer is over a place that takes taps (a cell of the table); controls are not looked at.
    bool IsMouseOver(const Engine::Bounds& collider) const { return collider.Contains(PointerWorld()); }

  protected:
    void BeginGameCommon() {
        _startFlag = false;
        _selectedUid = -1;
        _mousePointedUid = -1;
    }

    int _selectedUid = -1;
    int _mousePointedUid = -1;
    bool _startFlag = false;
    int _createJokerNum = 0;
    int _savedRandomSeed = 0;
    float _elapsedTime = 0;
    SpriteManager* _spriteManager = nullptr;
};

template <class T>
class CardsManagerBase : public CardsManagerCommon {
  public:
    std::vector<T*> AllCards;
    using CardsManagerCommon::IsMouseOver;

    virtual void CreateCards() {
        for (int s = 0; s < 4; ++s)
            for (int r = 0; r < 13; ++r)
                AddCard(static_cast<Suit>(s), static_cast<Rank>(r), s * 13 + r);
        for (int uid = 52; uid < 52 + _createJokerNum; ++uid)
            AddCard(Suit::Joker, Rank::Joker, uid);
    }
    virtual void SetSprite() {
        if (!_spriteManager) _spriteManager = GetScene().template Get<SpriteManager>();
        for (T* card : AllCards)
            card->SetSprite(*_spriteManager);
    }
    virtual void BeginGame() = 0;
    virtual void BeginRound() {}
    virtual void EndRound() {}
    virtual void EndGame() {}

    virtual bool IsMouseOver(const T& card) const { return card.Renderer()->Hit(PointerWorld()); }
    virtual void SetPointed(T& card) {
        if (_mousePointedUid == card.Uid) return;
        if (_mousePointedUid != -1) ReleasePointed(*AllCards[_mousePointedUid]);
        if (!card.IsSelected) {
            card.IsPointed = true;
            _mousePointedUid = card.Uid;
        }
    }
    virtual void ReleasePointed(T& card) {
        if (!card.IsPointed) return;
        card.IsPointed = false;
        _mousePointedUid = -1;
    }
    virtual void ReleasePointedAll() {
        for (T* card : AllCards)
            ReleasePointed(*card);
    }
    virtual void SetSelected(T& card) {
        ReleasePointed(card);
        if (_selectedUid != -1) ReleaseSelected(*AllCards[_selectedUid]);
        card.SetFrameSelected();
        card.IsSelected = true;
        _mousePointedUid = card.Uid;
        _selectedUid = card.Uid;
    }
    virtual void ReleaseSelected(T& card) {
        if (!card.IsSelected) return;
        card.SetFrameNormal();
        card.IsSelected = false;
        _selectedUid = -1;
    }
    virtual void ReleaseSelectedAll() {
        for (T* card : AllCards)
            ReleaseSelected(*card);
    }
    virtual void SetUnselectable(T& card) { card.SetColorUnselectable(); }
    virtual void ReleaseUnselectable(T& card) { card.SetColorSelectable(); }

    // Moves and scales the card to its To values, both with ease out-cubic.
    void SetAnimation(T& card, float time, float delay, bool isPriority) {
        auto& tweens = GetApp().Tweens();
        Engine::TweenOptions o{.duration = time, .delay = delay, .ease = Engine::Ease::OutCubic};
        tweens.Move(card.Renderer(), {card.ToX, card.ToY, 0}, o);
        tweens.Scale(card.Renderer(), {card.ToScaleX, card.ToScaleY}, o);
        card.IsAnimationPriority = isPriority;
    }
    bool IsAnim(const T& card) const { return GetApp().Tweens().IsTweening(*card.Renderer()); }

    // Flips the card in two halves of TurnAnimTime.
    void TurnCard(T& card, float turnAnimTime = TurnAnimTime) {
        auto& tweens = GetApp().Tweens();
        const float scale = CardBase::CardScale();
        T* c = &card;
        tweens.Scale(card.Renderer(), {0, scale},
                     {.duration = turnAnimTime, .onComplete = [c, scale, turnAnimTime, &tweens] {
                          c->SetIsHeads(!c->IsHeads());
                          tweens.Scale(c->Renderer(), {scale, scale}, {.duration = turnAnimTime});
                      }});
    }

    // The cards manager owns the cards; piles hold pointers.
    const std::vector<std::unique_ptr<T>>& Owned() const { return _owned; }

  protected:
    T& AddCard(Suit suit, Rank rank, int uid) {
        auto card = std::make_unique<T>();
        card->AttachTo(GetScene().Sprites());
        card->Initialize(suit, rank, uid);
        AllCards.push_back(card.get());
        _owned.push_back(std::move(card));
        return *AllCards.back();
    }
    void ClearCards() {
        for (auto& c : _owned)
            GetScene().Sprites().Remove(c->Renderer());
        AllCards.clear();
        _owned.clear();
    }

  private:
    std::vector<std::unique_ptr<T>> _owned;
};

}  // namespace Tavirone
