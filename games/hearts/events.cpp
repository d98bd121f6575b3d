/*
 * Turns passes, plays and rules into payloads or room properties and back again. The readers judge
 * a message by itself and return nothing at the first part that does not fit, never a partial
 * result. The two IsAcceptable functions then hold a move that was read against the table it is
 * meant for.
 */
#include "games/hearts/events.h"

#include <algorithm>

namespace Tavirone::Hearts {

namespace {

// Seat 2's first card gets the key "c20". The two numbers have no separator, which works because
// seats and card positions are single digits.
std::string ChangeKey(int seat, int j) {
    return "c" + std::to_string(seat) + std::to_string(j);
}
std::uint8_t AsByte(CardID card) {
    return static_cast<std::uint8_t>(card);
}
bool Distinct(const std::array<CardID, PassCount>& cards) {
    for (int i = 0; i < PassCount; ++i)
        for (int j = i + 1; j < PassCount; ++j)
            if (cards[i] == cards[j]) return false;
    return true;
}
std::optional<CardID> ReadCard(const Rooms::EventPayload& payload, const std::string& key) {
    const auto uid = Online::ReadByte(payload, key);
    // The range is checked before the cast, so a byte of 52 or more never becomes a CardID.
    if (!uid || *uid >= CardsInDeck) return std::nullopt;
    return static_cast<CardID>(*uid);
}

}  // namespace

Rooms::EventPayload WriteChange(const std::map<int, PassMove>& seats) {
    std::map<int, std::vector<int>> uids;
    for (const auto& [seat, pass] : seats)
        for (CardID c : pass.cards)
            uids[seat].push_back(static_cast<int>(c));
    return Online::WriteSeatCards(uids, ChangeKey);
}

std::optional<std::vector<SeatMove>> ReadChange(const Rooms::EventPayload& payload) {
    const auto seats = Online::ReadSeatCards(payload, SeatCount, PassCount, CardsInDeck, ChangeKey);
    if (!seats || seats->empty()) return std::nullopt;
    std::vector<SeatMove> out;
    for (const auto& [seat, uids] : *seats) {
        // The transform below writes into an array of exactly PassCount cards, so the count has to
        // match first.
        if (uids.size() != PassCount) return std::nullopt;
        PassMove pass;
        std::transform(uids.begin(), uids.end(), pass.cards.begin(), [](int uid) { return static_cast<CardID>(uid); });
        if (!Distinct(pass.cards)) return std::nullopt;
        out.push_back({seat, pass});
    }
    return out;
}

Rooms::EventPayload WriteSelect(int seat, CardID card) {
    return {{EventKey::PlayerUid, static_cast<std::uint8_t>(seat)}, {EventKey::CardUid, AsByte(card)}};
}

std::optional<std::vector<SeatMove>> ReadSelect(const Rooms::EventPayload& payload) {
    const auto seat = Online::ReadByte(payload, EventKey::PlayerUid);
    const auto card = ReadCard(payload, EventKey::CardUid);
    // Exactly two keys are allowed: a payload with a third one is refused even if the seat and
    // card are good.
    if (payload.size() != 2 || !seat || *seat >= SeatCount || !card) return std::nullopt;
    return std::vector<SeatMove>{{*seat, PlayMove{*card}}};
}

bool IsAcceptablePass(const Table& table, int seat, const PassMove& pass) {
    // The seat is tested first because it indexes Seats below.
    if (seat < 0 || seat >= SeatCount || !table.Info.IsExistCardChange() || !Distinct(pass.cards)) return false;
    const Hand& hand = table.Seats[static_cast<size_t>(seat)].Cards;
    return std::all_of(pass.cards.begin(), pass.cards.end(), [&](CardID c) { return Tricks::Holds(hand, c); });
}

bool IsAcceptablePlay(const Table& table, int seat, const PlayMove& play) {
    return seat == table.Info.TurnUid() && table.IsSelectable(seat, play.card);
}

void WriteRules(const Rules& r, Rooms::Properties& into, std::vector<std::string>& listed) {
    into[RoomKey::Left] = r.IsChangeCardsAlwaysLeft;
    into[RoomKey::Moon] = r.IsShootTheMoon;
    into[RoomKey::Club2] = r.IsFirstLeadClub2;
    into[RoomKey::Limit] = int32_t(r.Limit);
    listed.push_back(RoomKey::Moon);
    listed.push_back(RoomKey::Limit);
}

std::optional<Rules> ReadRules(const Rooms::Properties& props, bool joined) {
    Rules r;
    const auto moon = Online::PropFlag(props, RoomKey::Moon);
    const auto limit = Online::PropInt(props, RoomKey::Limit);
    // Both listed properties are required whatever `joined` says.
    if (!moon || !limit || !Rules::IsLimit(*limit)) return std::nullopt;
    r.IsShootTheMoon = *moon;
    r.Limit = *limit;
    if (joined) {
        const auto left = Online::PropFlag(props, RoomKey::Left);
        const auto club2 = Online::PropFlag(props, RoomKey::Club2);
        if (!left || !club2) return std::nullopt;
        r.IsChangeCardsAlwaysLeft = *left;
        r.IsFirstLeadClub2 = *club2;
    }
    return r;
}

int LimitIconIndex(int limit) {
    if (!Rules::IsLimit(limit)) return -1;
    // Limits are negative tens, so -70 gives (70 - 40) / 10 = 3.
    return (-limit - 40) / 10;
}

// The icon's index is used on Rules::Limits as well, so that array must run from -40 to -100 in
// step with LimitIconIndex. A limit of -70 has index 3 and gives "Icon/ruleLimit70".
std::vector<std::string> RuleIcons(const Rules& rules) {
    const int limit = LimitIconIndex(rules.Limit);
    return {rules.IsShootTheMoon ? "Icon/ruleMoon" : "",
            limit < 0 ? "" : "Icon/ruleLimit" + std::to_string(-Rules::Limits[static_cast<size_t>(limit)])};
}

}  // namespace Tavirone::Hearts
