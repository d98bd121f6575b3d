/*
 * Lists the images of the profile's face set and finds the one for a card's uid; lookups see what
 * the last Load read.
 */
#include "core/cards/sprite_manager.h"

#include <algorithm>

#include "core/saves/save_data_global.h"

namespace Tavirone {

void SpriteManager::Load() {
    auto& profile = SaveDataGlobal::Instance();
    auto& resources = GetApp().Resources();
    _cardImageId = profile.CardImageID;
    // Emptied first, or a second Load would append to the earlier set.
    Sprites.clear();
    const std::string folder = "CardSet/" + _cardImageId;
    for (const auto& name : resources.List(folder))
        Sprites.push_back(folder + "/" + name);
    ReverseSprite.clear();
    if (profile.ReverseImageID != SaveDataGlobal::DefaultReverseID)
        ReverseSprite = "CardReverse/" + profile.ReverseImageID;
}

std::string SpriteManager::GetCardSpriteFromUid(int uid) const {
    // For set c012 and uid 13 this is "CardSet/c012/c012_13", matched whole.
    const std::string wanted = "CardSet/" + _cardImageId + "/" + _cardImageId + "_" + std::to_string(uid);
    auto it = std::find(Sprites.begin(), Sprites.end(), wanted);
    return it == Sprites.end() ? std::string() : *it;
}

}  // namespace Tavirone
