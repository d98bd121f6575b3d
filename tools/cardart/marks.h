#pragma once
// The card-sized marks drawn over or instead of a card, and the store's pictures.

#include <string>

#include "tools/cardart/svg.h"

namespace Tavirone::Tools {

// The gold selection frame, drawn over a card.
Svg SelectionFrame();
// A faint outline for an empty place, with an optional hint: "A", "K", or a suit "0" … "3".
Svg EmptyPlace(const std::string& hint = "");
// A place that shows its number: a pin slot, or a ball pile when `ball`.
Svg NumberedPlace(const std::string& label, bool ball);

// A store tile's picture, 200 × 200: a fan of an Ace, a King and a Queen of a face set, or a back.
Svg FaceSetShopImage(const std::string& setId);
Svg BackShopImage(const std::string& backId);
// The picture for "each set's own back": the own backs of three sets fanned out.
Svg OwnBackShopImage();

}  // namespace Tavirone::Tools
