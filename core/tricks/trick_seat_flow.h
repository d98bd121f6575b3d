#pragma once
// The trick loop's seat operations (TrickGame, core/tricks/trick_states.h) as the trick games on the versus flow
// have them: the turn is the table's, read into the game info; a seat begins and ends its selection itself; a seat
// is there while the game has it. The game derives it over its flow and gives the rest of the trick loop.
//
//     class GameManager : public Tricks::TrickSeatFlow<VersusOnlineFlow<GameManager, Parts>> { ... };
//
// A game whose turn or selection does more hides the operation with its own, calling this one where it applies.

namespace Tavirone::Tricks {

template <class Flow>
class TrickSeatFlow : public Flow {
  public:
    using Flow::Flow;

    // The seat whose turn it is, once the game info has followed the table.
    int TrickTurnSeat() {
        this->_gi->Sync();
        return this->_gi->TurnUid;
    }
    void TrickSelectBegin(int seat) { this->_pm->At(seat).SelectBegin(); }
    void TrickSelectEnd(int seat) { this->_pm->At(seat).SelectEnd(); }
    // The game still has the seat (a game ended from outside has none left to tell).
    bool HasSeat(int seat) const { return seat >= 0 && seat < this->_pm->Count(); }
};

}  // namespace Tavirone::Tricks
