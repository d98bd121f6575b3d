#pragma once
// The cards of a game against the computer as the human handles them: the card under the finger that may be
// chosen, several cards of a hand selected at once, and the moves that lay a hand out.

#include <functional>
#include <optional>
#include <vector>

#include "core/cards/card_base.h"
#include "core/cards/card_types.h"
#include "core/cards/cards_manager_base.h"
#include "core/input/mouse_input.h"
#include "engine/controls.h"

namespace Tavirone {

// A card of a game against the computer: the picture that a table id stands for (uid = CardID), with the mark of
// whether the human may choose it now.
class VersusCardData : public CardBase {
  public:
    static constexpr float Scale = 0.6f;

    bool IsSelectable = true;

    void Reset() override {
        CardScale() = Scale;
        CardBase::Reset();
        IsSelectable = true;
    }
};

// T has IsSelectable: whether the card may be chosen now.
template <class T>
class VersusCardsManager : public CardsManagerBase<T> {
  public:
    using CardPtrs = std::vector<T*>;

    // The card object of a table id, and those of a list of ids in their order.
    T* Of(CardID id) const { return this->AllCards[static_cast<size_t>(id)]; }
    CardPtrs Objects(const std::vector<CardID>& cards) const {
        CardPtrs out;
        out.reserve(cards.size());
        for (CardID c : cards)
            out.push_back(Of(c));
        return out;
    }
    // A game's end: every card as made, and hidden.
    void HideAllCards() {
        for (T* c : this->AllCards) {
            c->Reset();
            c->SetVisible(false);
        }
    }

    // Several cards of a hand may be selected at once.
    void SetSelected(T& card) override {
        this->ReleasePointed(card);
        card.SetFrameSelected();
        card.IsSelected = true;
    }
    void ToggleSelected(T& card) {
        if (card.IsSelected)
            this->ReleaseSelected(card);
        else
            SetSelected(card);
    }
    static int SelectedCount(const CardPtrs& hand) {
        int n = 0;
        for (const T* c : hand)
            n += c->IsSelected;
        return n;
    }
    // The card of the hand under the finger, searched from the top card down: it is pointed when it may be
    // chosen (`mayChoose(card)`, else its IsSelectable); a card that may not, or no card, releases the pointed
    // card and answers nothing.
    T* PointedIn(const CardPtrs& hand, const MouseInput& mouse) {
        return PointedIn(hand, mouse, [](const T& c) { return c.IsSelectable; });
    }
    template <class MayChoose>
    T* PointedIn(const CardPtrs& hand, const MouseInput& mouse, MayChoose mayChoose) {
        for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
            T* c = *it;
            if (!mouse.IsOver(*c)) continue;
            if (mayChoose(*c)) {
                this->SetPointed(*c);
                return c;
            }
            break;
        }
        if (this->_mousePointedUid != -1) this->ReleasePointed(*this->AllCards[this->_mousePointedUid]);
        this->_mousePointedUid = -1;
        return nullptr;
    }
    // A round's deal: every card as made, a new shuffle of the `deckSize` cards, which `deal(order)` lays on the
    // table, then every card face down and shown at `at`, at `scale` of its size, where the deal flies out from.
    template <class Deal>
    void DealShuffled(int deckSize, Engine::Vec2 at, float scale, Deal deal) {
        for (T* c : this->AllCards)
            c->Reset();
        this->ShuffleIndices = this->GetApp().Rng().ShuffledIndices(deckSize);
        deal(this->ShuffleIndices);
        for (T* c : this->AllCards) {
            c->SetIsHeads(false);
            c->SetVisible(true);
            c->SetPosition(at.x, at.y);
            c->SetScaleX(CardBase::CardScale() * scale);
            c->SetScaleY(CardBase::CardScale() * scale);
        }
    }
    // The human chooses `count` cards of the hand by touch and confirms them with a button: a tap marks or unmarks a
    // card, and the button is usable exactly while `count` are marked. Once the button has been pressed (`pressed`)
    // with that many, the marked cards in hand order, still marked; a press with another count is forgotten.
    std::optional<CardPtrs> ChooseByTouch(const CardPtrs& hand, const MouseInput& mouse,
                                          const Engine::ButtonControl& button, bool& pressed, int count) {
        T* pointed = PointedIn(hand, mouse);
        if (!pressed) {
            if (mouse.IsPush() && pointed) {
                ToggleSelected(*pointed);
                button.SetInteractable(SelectedCount(hand) == count);
            }
            return std::nullopt;
        }
        if (SelectedCount(hand) != count) {
            pressed = false;
            return std::nullopt;
        }
        CardPtrs chosen;
        for (T* c : hand)
            if (c->IsSelected) chosen.push_back(c);
        return chosen;
    }
    // The human's play by one tap. Begin: no card pointed, and the cards of the hand that may not be played greyed.
    void BeginTapPlay(const CardPtrs& hand, const std::function<bool(const T&)>& isPlayable) {
        this->SetMousePointedUid(-1);
        for (T* c : hand) {
            c->IsSelectable = isPlayable(*c);
            if (!c->IsSelectable) this->SetUnselectable(*c);
        }
    }
    // The playable card tapped, pointed no longer; null while there is none.
    T* TappedToPlay(const CardPtrs& hand, const MouseInput& mouse) {
        T* pointed = PointedIn(hand, mouse);
        if (!mouse.IsPush() || !pointed) return nullptr;
        this->ReleasePointed(*pointed);
        return pointed;
    }
    // Every card playable and undimmed again.
    void EndTapPlay() {
        for (T* c : this->AllCards) {
            c->IsSelectable = true;
            this->ReleaseUnselectable(*c);
        }
    }
    // Every card of the hand to its target, card j after j × `delayPerCard` seconds.
    void AnimateHand(const CardPtrs& hand, float time, float delayPerCard = 0) {
        for (size_t j = 0; j < hand.size(); ++j)
            this->SetAnimation(*hand[j], time, delayPerCard * static_cast<float>(j), false);
    }
};

}  // namespace Tavirone
