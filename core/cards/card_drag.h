#pragma once
// Dragging cards by touch, for every game that drags. A drag belongs to the card the finger went down on, however
// far the first movement has already taken the finger from it: a real finger moves 60 units and more in one
// frame, and a covered card shows a strip of 26 to 40. The cards follow the finger, the grabbed one keeping its
// offset to it and the others hanging below it at a step; a release drops them where the grabbed card overlaps a
// target by at least a threshold area, or they go home: at once when released close by, else flying. A touch that
// moved with nothing to drag (it began on the table, or over a card the game would not give up) starts no drag
// until it is lifted.

#include <vector>

#include "core/input/mouse_input.h"
#include "core/util/math_util.h"
#include "engine/geometry.h"

namespace Tavirone {

// `Origin` is what the game calls the place the cards came from (a pile).
template <class Card, class Origin = void>
class CardDrag {
  public:
    // A release this close to home (squared, in design units) puts the cards back without a flight.
    static constexpr float SnapBackDistanceSq = 900;

    bool IsDragging() const { return _isDrag; }
    const std::vector<Card*>& Cards() const { return _cards; }
    // The pile the dragged cards came from, as the game knows it.
    Origin* From() const { return _origin; }
    // A touch moved this gesture without a drag: none starts until it lifts.
    bool IsBlocked() const { return _blocked; }

    // The finger went down on `card` and is now moving: this frame may grab it.
    bool StartsOn(const MouseInput& mouse, const Card& card) const {
        return !_isDrag && !_blocked && mouse.IsDrag() && mouse.IsDragStartPoint(card);
    }
    // Grabs `cards` (the first is the one under the finger's start) from the pile `origin`.
    void Begin(const MouseInput& mouse, std::vector<Card*> cards, Origin* origin) {
        _isDrag = true;
        _cards = std::move(cards);
        _origin = origin;
        const Engine::Vec2 start = mouse.GetDragStart();
        const Card& grabbed = *_cards.front();
        _offset = {start.x - grabbed.X(), start.y - grabbed.Y()};
    }
    // The cards follow the finger, the others `stepY` below one another.
    void Follow(const MouseInput& mouse, float stepY) {
        if (_cards.empty()) return;
        const Engine::Vec2 p = mouse.GetPosition();
        const float x = p.x - _offset.x, y = p.y - _offset.y;
        for (size_t k = 0; k < _cards.size(); ++k)
            _cards[k]->SetPosition(x, y - stepY * static_cast<float>(k));
    }
    // The overlap of the grabbed card with `target`, and whether it is enough for a drop.
    float Overlap(const Engine::Bounds& target) const {
        return _cards.empty() ? 0 : MathUtil::Intersection(_cards.front()->Bounds(), target);
    }
    bool Reaches(const Engine::Bounds& target, float thresholdLapover) const {
        return Overlap(target) >= thresholdLapover;
    }
    // Once released: the grabbed card lies close enough to its place (ToX, ToY) to go back without a flight.
    bool IsNearHome() const {
        if (_cards.empty()) return true;
        const Card& first = *_cards.front();
        const float dx = first.X() - first.ToX, dy = first.Y() - first.ToY;
        return dx * dx + dy * dy < SnapBackDistanceSq;
    }
    // The finger is lifted: the drag is over, its cards still listed until they have landed.
    void Release() { _isDrag = false; }
    // A dragged card has landed where it belongs.
    void Landed(const Card* card) { std::erase(_cards, card); }
    void Clear() {
        _isDrag = false;
        _cards.clear();
        _origin = nullptr;
    }
    // At the end of every frame: a touch moving with no drag blocks one until it lifts.
    void EndFrame(const MouseInput& mouse) {
        if (mouse.IsDrag() && !_isDrag) _blocked = true;
        if (mouse.IsUp()) _blocked = false;
    }
    // The touch was lost (lifted over a control, or taken away): no drop; the game puts the cards back. Answers
    // whether a drag was going on.
    bool EndLost() {
        _blocked = false;
        if (!_isDrag) return false;
        _isDrag = false;
        _cards.clear();
        return true;
    }
    void Unblock() { _blocked = false; }

  private:
    bool _isDrag = false;
    bool _blocked = false;
    std::vector<Card*> _cards;
    Origin* _origin = nullptr;
    Engine::Vec2 _offset;
};

}  // namespace Tavirone
