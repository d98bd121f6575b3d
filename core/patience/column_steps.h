#pragma once
// The steps of a game's columns, grown with the height the table has free: on a tall screen covered cards stand
// further apart, so that they can be counted, instead of the table huddling in the top half.

namespace Tavirone::Patience {

struct ColumnSteps {
    float reverse = 0;  // after a face-down card
    float faceUp = 0;   // after a face-up card
};

// Grows the steps `reverse` and `faceUp`, the game's least, until a long column of the game, `downs` face-down
// cards under `ups` face-up ones, just takes the `room` below its first card (from that card's centre to the floor,
// less half a card); never above `most`, in whole units. A longer column is squeezed as before.
void GrowSteps(float& reverse, float& faceUp, float room, int downs, int ups, ColumnSteps most);

}  // namespace Tavirone::Patience
