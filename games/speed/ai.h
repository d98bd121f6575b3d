#pragma once
// The computer's play in Speed: it has no plan beyond its pace. At its level's cycle it looks along its layout, slot
// 0 first and pile 0 before pile 1, and flies the first card that fits; while a card of its own is flying or its
// layout is being refilled it waits, and a look that finds nothing waits a whole cycle again. The decision is a list
// of small named tactics asked in order; the first that answers decides.

#include <array>
#include <optional>
#include <string_view>

#include "games/speed/rules.h"

namespace Tavirone::Speed {

// The pace of a computer level: the least time between two looks, and a flight's length to a pile and back.
struct ComTiming {
    float actionCycle = 0;
    float sendSpeed = 0;
};
// Levels 0, 1, 2; any other level has no pace at all (both 0).
ComTiming TimingOfLevel(int aiLevel);

// What the computer knows when a frame asks it to act.
struct ComView {
    const Table& table;
    int seat = 1;
    double now = 0;
    double lastSearch = 0;  // the time of the last look, or of the battle's start
    bool isFlying = false;  // a card of its own is on its way to a pile or back
    bool isRestocking = false;
    float actionCycle = 0;
};

struct ComDecision {
    enum Kind { Wait, NothingFound, Send } kind = Wait;
    Table::Play play;  // for Send
    std::string_view tactic;
};

// Each tactic answers or passes to the next.
struct ComTactic {
    std::string_view name;
    std::optional<ComDecision> (*decide)(const ComView&);
};

// The tactics, in the order they are asked.
const std::array<ComTactic, 3>& ComTactics();
// The decision of the frame: wait, a look that found nothing (the cycle starts again), or a card to fly.
ComDecision Decide(const ComView& view);

}  // namespace Tavirone::Speed
