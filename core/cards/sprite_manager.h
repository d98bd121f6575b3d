#pragma once
// Hands each card the image of the design chosen in the profile.

#include <string>
#include <vector>

#include "engine/scene.h"

namespace Tavirone {

class SpriteManager : public Engine::Component {
  public:
    // The face set and back of the profile; Load() reads them again.
    std::vector<std::string> Sprites;  // resource paths of the face set's images, by name
    std::string ReverseSprite;         // the chosen back, empty for the face set's own

    void Load();
    // "CardSet/<id>/<id>_<uid>" when the set has that image, else empty.
    std::string GetCardSpriteFromUid(int uid) const;
    const std::string& CardImageID() const { return _cardImageId; }

  private:
    std::string _cardImageId;
};

}  // namespace Tavirone
