#pragma once
// What must always hold of a game's cards. The checks over every game look for this component and run it after
// every move they make; a game registers it with one line in its scene's Build():
//
//     Add<CardInvariant>([&cards] { return EachCardOnce({&cards.Stock, &cards.Waste, &cards.Foundations[0]}, 52); });

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene.h"

namespace Tavirone {

class CardInvariant : public Engine::Component {
  public:
    // Answers what is wrong, or nothing when all holds.
    using Check = std::function<std::string()>;
    explicit CardInvariant(Check check) : _check(std::move(check)) {}
    std::string Verify() const { return _check ? _check() : std::string(); }

  private:
    Check _check;
};

// Every card uid from 0 to count − 1 lies in exactly one of the piles: none lost, none doubled. A pile is any
// list of pointers to cards with a `Uid`.
template <class Pile>
std::string EachCardOnce(const std::vector<const Pile*>& piles, int count) {
    std::vector<int> seen(count, 0);
    for (const Pile* pile : piles)
        for (const auto* card : *pile) {
            if (card->Uid < 0 || card->Uid >= count)
                return "a card with uid " + std::to_string(card->Uid) + " lies on the table";
            if (++seen[card->Uid] > 1) return "card " + std::to_string(card->Uid) + " lies in two places";
        }
    for (int uid = 0; uid < count; ++uid)
        if (!seen[uid]) return "card " + std::to_string(uid) + " is lost";
    return {};
}
// The same over piles built for the check, each a list of its own.
template <class Pile>
std::string EachCardOnce(const std::vector<Pile>& piles, int count) {
    std::vector<const Pile*> refs;
    for (const Pile& p : piles)
        refs.push_back(&p);
    return EachCardOnce(refs, count);
}

}  // namespace Tavirone
