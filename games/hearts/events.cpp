#include "games/hearts/events.h"

#include <algorithm>
#include <bitset>

namespace Tavirone::Hearts {

namespace {

std::optional<int> Byte(const EventTable& t, const std::string& key) {
    auto it = t.find(key);
    if (it == t.end() || !std::holds_alternative<std::uint8_t>(it->second)) return std::nullopt;
    return std::get<std::uint8_t>(it->second);
}
std::optional<bool> Flag(const EventTable& t, const std::string& key) {
    auto it = t.find(key);
    if (it == t.end() || !std::holds_alternative<bool>(it->second)) return std::nullopt;
    return std::get<bool>(it->second);
}
std::uint8_t AsByte(int v) {
    return static_cast<std::uint8_t>(v);
}
std::string ChangeKey(int seat, int j) {
    return "c" + std::to_string(seat) + std::to_string(j);
}
bool Distinct(const std::array<CardID, PassCount>& cards) {
    for (int i = 0; i < PassCount; ++i)
        for (int j = i + 1; j < PassCount; ++j)
            if (cards[i] == cards[j]) return false;
    return true;
}

}  // namespace

EventTable EncodeInit(const InitInfo& info) {
    EventTable t;
    for (int i = 0; i < SeatCount; ++i) {
        t["com" + std::to_string(i)] = info.Players[i].isCom;
        t["pid" + std::to_string(i)] = AsByte(info.Players[i].pid);
    }
    t["duid"] = AsByte(info.DealerUid);
    return t;
}

std::optional<InitInfo> DecodeInit(const EventTable& t, int comProfileCount) {
    if (t.size() != 2 * SeatCount + 1) return std::nullopt;
    InitInfo info;
    for (int i = 0; i < SeatCount; ++i) {
        const auto com = Flag(t, "com" + std::to_string(i));
        const auto pid = Byte(t, "pid" + std::to_string(i));
        if (!com || !pid) return std::nullopt;
        if (*com ? *pid >= comProfileCount : *pid < 1) return std::nullopt;
        info.Players[i] = {*com, *pid};
    }
    // Every human sits once.
    for (int i = 0; i < SeatCount; ++i)
        for (int j = i + 1; j < SeatCount; ++j)
            if (!info.Players[i].isCom && !info.Players[j].isCom && info.Players[i].pid == info.Players[j].pid)
                return std::nullopt;
    const auto dealer = Byte(t, "duid");
    if (!dealer || *dealer >= SeatCount) return std::nullopt;
    info.DealerUid = *dealer;
    return info;
}

EventTable EncodeDeal(const std::vector<int>& order) {
    EventTable t;
    for (size_t i = 0; i < order.size(); ++i)
        t[std::to_string(i)] = AsByte(order[i]);
    return t;
}

std::optional<std::vector<int>> DecodeDeal(const EventTable& t) {
    if (t.size() != CardsInDeck) return std::nullopt;
    std::vector<int> order;
    std::bitset<CardsInDeck> seen;
    for (int i = 0; i < CardsInDeck; ++i) {
        const auto uid = Byte(t, std::to_string(i));
        if (!uid || *uid >= CardsInDeck || seen.test(*uid)) return std::nullopt;
        seen.set(*uid);
        order.push_back(*uid);
    }
    return order;
}

EventTable EncodeChange(const ChangeInfo& info) {
    EventTable t;
    for (const auto& [seat, cards] : info.Cards)
        for (int j = 0; j < PassCount; ++j)
            t[ChangeKey(seat, j)] = AsByte(static_cast<int>(cards[j]));
    return t;
}

std::optional<ChangeInfo> DecodeChange(const EventTable& t) {
    ChangeInfo info;
    size_t used = 0;
    for (int seat = 0; seat < SeatCount; ++seat) {
        std::array<CardID, PassCount> cards{};
        int present = 0;
        for (int j = 0; j < PassCount; ++j) {
            const auto uid = Byte(t, ChangeKey(seat, j));
            if (!uid) continue;
            if (*uid >= CardsInDeck) return std::nullopt;
            cards[j] = static_cast<CardID>(*uid);
            ++present;
        }
        if (present == 0) continue;
        if (present != PassCount || !Distinct(cards)) return std::nullopt;
        info.Cards[seat] = cards;
        used += PassCount;
    }
    // A key of no seat, or of the wrong type, makes the table unreadable.
    if (used != t.size() || info.Cards.empty()) return std::nullopt;
    return info;
}

EventTable EncodeSelect(const SelectInfo& info) {
    return {{"puid", AsByte(info.PlayerUid)}, {"cuid", AsByte(static_cast<int>(info.Card))}};
}

std::optional<SelectInfo> DecodeSelect(const EventTable& t) {
    const auto seat = Byte(t, "puid");
    const auto uid = Byte(t, "cuid");
    if (t.size() != 2 || !seat || !uid || *seat >= SeatCount || *uid >= CardsInDeck) return std::nullopt;
    return SelectInfo{*seat, static_cast<CardID>(*uid)};
}

bool IsAcceptablePass(const Table& table, int seat, const std::array<CardID, PassCount>& cards) {
    if (seat < 0 || seat >= SeatCount || !table.Info.IsExistCardChange() || !Distinct(cards)) return false;
    const Hand& hand = table.Seats[seat].Cards;
    return std::all_of(cards.begin(), cards.end(), [&](CardID c) { return Tricks::Holds(hand, c); });
}

bool IsAcceptablePlay(const Table& table, const SelectInfo& play) {
    return play.PlayerUid == table.Info.TurnUid() && table.IsSelectable(play.PlayerUid, play.Card);
}

void EncodeRules(const Rules& r, Properties& into) {
    into[RoomKey::Left] = r.IsChangeCardsAlwaysLeft;
    into[RoomKey::Moon] = r.IsShootTheMoon;
    into[RoomKey::Club2] = r.IsFirstLeadClub2;
    into[RoomKey::Limit] = r.Limit;
}

std::optional<Rules> DecodeRules(const Properties& p) {
    auto flag = [&](const char* key) -> std::optional<bool> {
        auto it = p.find(key);
        if (it == p.end() || !std::holds_alternative<bool>(it->second)) return std::nullopt;
        return std::get<bool>(it->second);
    };
    const auto left = flag(RoomKey::Left), moon = flag(RoomKey::Moon), club2 = flag(RoomKey::Club2);
    auto limit = p.find(RoomKey::Limit);
    if (!left || !moon || !club2 || limit == p.end() || !std::holds_alternative<int>(limit->second))
        return std::nullopt;
    const int value = std::get<int>(limit->second);
    if (!Rules::IsLimit(value)) return std::nullopt;
    return Rules{*left, *moon, *club2, value};
}

int LimitIconIndex(int limit) {
    if (!Rules::IsLimit(limit)) return -1;
    return (-limit - 40) / 10;
}

}  // namespace Tavirone::Hearts
