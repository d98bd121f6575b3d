#include "games/concentration/ai.h"

namespace Tavirone::Concentration {

LevelMemory MemoryOfLevel(int level) {
    if (level == 0 || level == 1) return LevelMemories[static_cast<size_t>(level)];
    return LevelMemories.back();
}

void AIBase::ResetFieldMemory(int fieldNum) {
    _memory.assign(static_cast<size_t>(fieldNum), FieldMemory{});
}

void AIBase::SetFieldMemory(int index1, Rank rank1, int index2, Rank rank2, Engine::Random& rng) {
    const LevelMemory m = MemoryOfLevel(_level);
    for (const auto& [index, rank] : {std::pair{index1, rank1}, std::pair{index2, rank2}}) {
        // One draw a card, in slot order of the pick. The draw includes 1, which a certain memory keeps too.
        const bool kept = rng.Value() < m.chance || m.chance >= 1;
        if (!kept || index < 0 || index >= static_cast<int>(_memory.size())) continue;
        auto& e = _memory[static_cast<size_t>(index)];
        e.rank = rank;
        e.memoryCount = m.count;
    }
}

void AIBase::MarkTaken(int index1, int index2) {
    for (int i : {index1, index2})
        if (i >= 0 && i < static_cast<int>(_memory.size())) _memory[static_cast<size_t>(i)].isActive = false;
}

void AIBase::Observe(const Pick& pick, Engine::Random& rng) {
    SetFieldMemory(pick.index1, pick.rank1, pick.index2, pick.rank2, rng);
    if (pick.IsPair()) MarkTaken(pick.index1, pick.index2);
}

PickChoice AIBase::SelectBest(const Field& field, Engine::Random& rng) {
    Forget();
    if (const auto pair = KnownPair()) return *pair;
    const int k = LookAtUnknown(field, rng);
    if (const auto partner = PartnerOf(k)) return {k, *partner};
    return {k, BlindSecond(k, rng)};
}

void AIBase::Forget() {
    for (auto& e : _memory) {
        if (e.memoryCount <= 0) continue;
        if (--e.memoryCount == 0) {
            e.rank = Rank::Invalid;
            e.memoryCount = -1;
        }
    }
}

// The lowest first slot, and for it the lowest second. Only the second is tested for being on the table: both
// cards of a rank leave together, so a remembered card off the table never matches one still on it.
std::optional<PickChoice> AIBase::KnownPair() const {
    const int n = static_cast<int>(_memory.size());
    for (int i = 0; i + 1 < n; ++i) {
        const auto& a = _memory[static_cast<size_t>(i)];
        if (!a.IsKnown()) continue;
        for (int j = i + 1; j < n; ++j) {
            const auto& b = _memory[static_cast<size_t>(j)];
            if (b.isActive && b.IsKnown() && b.rank == a.rank) return PickChoice{i, j};
        }
    }
    return std::nullopt;
}

std::vector<int> AIBase::Unknown(int except) const {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(_memory.size()); ++i) {
        const auto& e = _memory[static_cast<size_t>(i)];
        if (i != except && e.isActive && !e.IsKnown()) out.push_back(i);
    }
    return out;
}

// While cards lie on the table some are unknown: were all known, a known pair would have been found.
int AIBase::LookAtUnknown(const Field& field, Engine::Random& rng) {
    const auto unknown = Unknown();
    if (unknown.empty()) return -1;
    const int k = unknown[static_cast<size_t>(rng.Range(0, static_cast<int>(unknown.size())))];
    if (const Slot& card = field[static_cast<size_t>(k)]) _memory[static_cast<size_t>(k)].rank = RankOf(*card);
    return k;
}

std::optional<int> AIBase::PartnerOf(int k) const {
    if (k < 0) return std::nullopt;
    const Rank rank = _memory[static_cast<size_t>(k)].rank;
    for (int j = 0; j < static_cast<int>(_memory.size()); ++j) {
        const auto& e = _memory[static_cast<size_t>(j)];
        if (j != k && e.isActive && e.IsKnown() && e.rank == rank) return j;
    }
    return std::nullopt;
}

// The partner of `k`, when not remembered, is itself an unknown card on the table, so the list is never empty.
int AIBase::BlindSecond(int k, Engine::Random& rng) const {
    const auto unknown = Unknown(k);
    if (unknown.empty()) return -1;
    return unknown[static_cast<size_t>(rng.Range(0, static_cast<int>(unknown.size())))];
}

}  // namespace Tavirone::Concentration
