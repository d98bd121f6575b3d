#pragma once
// What a seat of an online game asks of the room around it, alike in every game of the rooms: whether this device's
// brain decides a seat now, and the human's timed decision. A game adds its own moves (what arrived for a seat, a
// decision sent to the others) in an interface of its own that derives from this one. In single play the flow
// answers as a room with no one else would; in a simulation of the rules a seat has none, and decides where it sits.

namespace Tavirone {

class OnlineSeatServices {
  public:
    virtual ~OnlineSeatServices() = default;
    // The brain decides the seat here now: single play, or online a computer seat or a departed player's, on the
    // master, for which nothing has arrived.
    virtual bool BrainPlays(int uid) const = 0;
    // This device's human has stepped away.
    virtual bool IsAway() const = 0;
    // This device's human decides against the room's time limit (a time bar shows while it runs); with
    // `inEveryRoom` the limit runs in a room without the time limit too (a claim that every seat must answer).
    virtual void BeginTimedDecision(double limitSeconds, bool inEveryRoom = false) = 0;
    virtual bool IsTimeUp() = 0;
    virtual void EndTimedDecision() = 0;
};

// The human on this device is played by its brain once it has stepped away or its time has run out.
inline bool IsBrainsTurnForHuman(OnlineSeatServices* online) {
    return online && (online->IsAway() || online->IsTimeUp());
}

// A seat that is not this device's human: its brain decides with no room around it, or where the room says this
// device decides it; otherwise it takes what arrived for it.
inline bool IsDecidedByBrain(const OnlineSeatServices* online, int uid) {
    return !online || online->BrainPlays(uid);
}

}  // namespace Tavirone
