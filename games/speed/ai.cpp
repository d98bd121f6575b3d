#include "games/speed/ai.h"

namespace Tavirone::Speed {

ComTiming TimingOfLevel(int aiLevel) {
    switch (aiLevel) {
        case 0:
            return {2.33f, 1.2f};
        case 1:
            return {1.33f, 1.0f};
        case 2:
            return {0.33f, 0.8f};
        default:
            return {};
    }
}

namespace {

// A card of its own is flying or being dealt into the layout: nothing new starts.
std::optional<ComDecision> BusyWithACard(const ComView& v) {
    if (v.isFlying || v.isRestocking) return ComDecision{ComDecision::Wait, {}, "BusyWithACard"};
    return std::nullopt;
}

// The last look was too recent.
std::optional<ComDecision> CycleNotOver(const ComView& v) {
    if (v.now - v.lastSearch < static_cast<double>(v.actionCycle))
        return ComDecision{ComDecision::Wait, {}, "CycleNotOver"};
    return std::nullopt;
}

// Along the layout, slot 0 first, pile 0 before pile 1: the first card that fits flies; with none the look is spent.
std::optional<ComDecision> FirstFitInSlotOrder(const ComView& v) {
    if (const auto play = v.table.FirstFit(v.seat)) return ComDecision{ComDecision::Send, *play, "FirstFitInSlotOrder"};
    return ComDecision{ComDecision::NothingFound, {}, "FirstFitInSlotOrder"};
}

}  // namespace

const std::array<ComTactic, 3>& ComTactics() {
    static const std::array<ComTactic, 3> tactics{{
        {"BusyWithACard", &BusyWithACard},
        {"CycleNotOver", &CycleNotOver},
        {"FirstFitInSlotOrder", &FirstFitInSlotOrder},
    }};
    return tactics;
}

ComDecision Decide(const ComView& view) {
    for (const ComTactic& t : ComTactics())
        if (auto d = t.decide(view)) return *d;
    return {};
}

}  // namespace Tavirone::Speed
