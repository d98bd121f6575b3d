#pragma once
// The human's card of a trick, played by one tap, for a seat of a game on the shared trick states. Begin: the cards
// it may not play greyed and the prompt shown, its time running online. Do: the brain's card for a human who stepped
// away or whose time ran out, else the playable card tapped, sent to the room; none while nothing is tapped. End:
// every card playable again, the time stopped and the prompt gone.

#include <optional>

#include "core/cards/card_types.h"
#include "core/input/mouse_input.h"
#include "core/widgets/information_window.h"

namespace Tavirone::Tricks {

template <class Cards, class Online, class Hand, class IsPlayable>
void BeginTapPlaySeat(Cards& cm, Online* online, const Hand& hand, IsPlayable isPlayable, int prompt,
                      float onlineLimit) {
    cm.BeginTapPlay(hand, isPlayable);
    if (auto* bar = InformationWindow::Instance()) bar->Set(prompt);
    if (online) online->BeginTimedDecision(onlineLimit);
}

template <class Cards, class Online, class Hand, class Brain>
std::optional<CardID> TapPlaySeat(Cards& cm, Online* online, const MouseInput& mouse, const Hand& hand, int uid,
                                  bool brainsTurn, Brain decide) {
    if (brainsTurn) return decide();
    const auto* tapped = cm.TappedToPlay(hand, mouse);
    if (!tapped) return std::nullopt;
    const auto card = static_cast<CardID>(tapped->Uid);
    if (online) online->SendPlay(uid, card);
    return card;
}

template <class Cards, class Online>
void EndTapPlaySeat(Cards& cm, Online* online) {
    if (online) online->EndTimedDecision();
    cm.EndTapPlay();
    if (auto* bar = InformationWindow::Instance()) bar->Clear();
}

}  // namespace Tavirone::Tricks
