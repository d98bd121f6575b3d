#pragma once
// Tables written as text for the tests: card names between spaces, slot 0 first, "." for a gap.

#include <string>
#include <vector>

#include "games/concentration/ai.h"
#include "games/concentration/rules.h"
#include "tests/card_text.h"

namespace Tavirone::Concentration::TestUtil {

// Up to 26 slots; those not written are gaps.
inline Field FieldOf(const std::string& text) {
    Field field{};
    size_t slot = 0, at = 0;
    while (at < text.size() && slot < SlotCount) {
        const size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        if (word.empty()) continue;
        if (word != ".") field[slot] = Testing::CardsOf(word).at(0);
        ++slot;
    }
    return field;
}

// A memory of `field` in which the slots `known` are remembered with the count `count`.
inline std::vector<FieldMemory> MemoryOf(const Field& field, const std::vector<int>& known, int count = -1) {
    std::vector<FieldMemory> memory(SlotCount);
    for (size_t i = 0; i < SlotCount; ++i)
        memory[i].isActive = field[i].has_value();
    for (int k : known) {
        auto& e = memory[static_cast<size_t>(k)];
        e.rank = RankOf(*field[static_cast<size_t>(k)]);
        e.memoryCount = count;
    }
    return memory;
}

// The uids of the 26 table cards in the order of a written table with no gaps.
inline std::vector<int> OrderOf(const Field& field) {
    std::vector<int> order;
    for (const Slot& s : field)
        order.push_back(s ? static_cast<int>(*s) : -1);
    return order;
}

}  // namespace Tavirone::Concentration::TestUtil
