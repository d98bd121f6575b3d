/*
 * Carries Napoleon's moves and room rules between typed values and the key-value maps the rooms
 * exchange, and tries a move against a table. A reader rebuilds what its writer stored and gives
 * nothing unless the map holds the exact keys expected. Move readers return a one-element list of
 * SeatMove, so a parsed move and its seat travel together. Parsing comes first and knows nothing
 * of the game's state; the IsAcceptable functions then judge the parsed move against a table they
 * leave unchanged.
 */
#include "games/napoleon/events.h"

#include <algorithm>

namespace Tavirone::Napoleon {

namespace {

// Place 0 gives "c0", place 2 gives "c2". WriteChange and ReadChange both pass this function, so
// the two directions share one naming.
std::string ChangeKey(int place) {
    return "c" + std::to_string(place);
}
// Narrows without a check: 256 would wrap to 0, so callers must pass 0 to 255.
std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value);
}
std::optional<int> ReadSeat(const Rooms::EventPayload& payload, const char* key) {
    const auto seat = Online::ReadByte(payload, key);
    // The bound is exclusive: seat 4 passes, seat 5 gives nothing.
    if (!seat || *seat >= SeatCount) return std::nullopt;
    return *seat;
}
std::optional<bool> ReadFlag(const Rooms::EventPayload& payload, const char* key) {
    const auto it = payload.find(key);
    if (it == payload.end()) return std::nullopt;
    // get_if yields null when the value holds another type, so a number 0 is refused, not read as
    // false. A stored false still comes back as a filled optional.
    const bool* flag = std::get_if<bool>(&it->second);
    return flag ? std::optional<bool>(*flag) : std::nullopt;
}

}  // namespace

void WriteFirstCandidate(Rooms::EventPayload& seating, int seat) {
    seating[EventKey::FirstCandidate] = Byte(seat);
}

std::optional<int> ReadFirstCandidate(const Rooms::EventPayload& seating) {
    return ReadSeat(seating, EventKey::FirstCandidate);
}

Rooms::EventPayload WriteCandidate(int seat, const CandidateMove& move) {
    // The seat sent is the argument; the declaration's own Seat is not written.
    Rooms::EventPayload p{{EventKey::PlayerUid, Byte(seat)}, {EventKey::IsPass, move.isPass}};
    if (move.isPass) return p;
    const Declaration& d = move.declaration;
    p[EventKey::Suit] = Byte(static_cast<int>(d.CandidateSuit));
    p[EventKey::Num] = Byte(d.CandidateNum);
    p[EventKey::AdcSuit] = Byte(static_cast<int>(d.AdcSuit));
    p[EventKey::AdcRank] = Byte(static_cast<int>(d.AdcRank));
    return p;
}

std::optional<std::vector<SeatMove>> ReadCandidate(const Rooms::EventPayload& payload) {
    const auto seat = ReadSeat(payload, EventKey::PlayerUid);
    const auto isPass = ReadFlag(payload, EventKey::IsPass);
    if (!seat || !isPass) return std::nullopt;
    CandidateMove move;
    move.isPass = *isPass;
    move.declaration.Seat = *seat;
    if (move.isPass) {
        // Both keys were found above, so a size of 2 proves there is no third.
        if (payload.size() != 2) return std::nullopt;
        return std::vector<SeatMove>{{*seat, move}};
    }
    const auto suit = Online::ReadByte(payload, EventKey::Suit);
    const auto num = Online::ReadByte(payload, EventKey::Num);
    const auto adcSuit = Online::ReadByte(payload, EventKey::AdcSuit);
    const auto adcRank = Online::ReadByte(payload, EventKey::AdcRank);
    if (payload.size() != 6 || !suit || !num || !adcSuit || !adcRank) return std::nullopt;
    // Ranges are checked before the casts to enums. The lowest line any rule allows is enough
    // here; the line of the actual room is the table's to enforce.
    if (*suit > static_cast<int>(Suit::Club) || *num < Rules::CandidateLines.front() || *num > MaxCandidateNum)
        return std::nullopt;
    if (*adcSuit > static_cast<int>(Suit::Joker) || *adcRank > static_cast<int>(Rank::Joker)) return std::nullopt;
    Declaration& d = move.declaration;
    d.CandidateSuit = static_cast<Suit>(*suit);
    d.CandidateNum = *num;
    d.AdcSuit = static_cast<Suit>(*adcSuit);
    d.AdcRank = static_cast<Rank>(*adcRank);
    // Two values can each be in range and still name no card, such as the Joker's suit with a
    // queen.
    if (!CardsUtil::IsCardOfDeck(d.AdcSuit, d.AdcRank)) return std::nullopt;
    return std::vector<SeatMove>{{*seat, move}};
}

Rooms::EventPayload WriteChange(const ChangeMove& move) {
    std::vector<int> uids;
    for (CardID c : move.cards)
        uids.push_back(static_cast<int>(c));
    return Online::WriteCards(uids, ChangeKey);
}

std::optional<std::vector<SeatMove>> ReadChange(const Rooms::EventPayload& payload) {
    const auto uids = Online::ReadCards(payload, WidowSize, DeckSize, ChangeKey);
    if (!uids) return std::nullopt;
    ChangeMove move;
    // transform has no bound of its own: it relies on ReadCards giving no more than WidowSize
    // uids.
    std::transform(uids->begin(), uids->end(), move.cards.begin(), [](int uid) { return static_cast<CardID>(uid); });
    return std::vector<SeatMove>{{SeatMove::NoSeat, move}};
}

Rooms::EventPayload WriteSelect(int seat, CardID card) {
    return {{EventKey::PlayerUid, Byte(seat)}, {EventKey::CardUid, Byte(static_cast<int>(card))}};
}

std::optional<std::vector<SeatMove>> ReadSelect(const Rooms::EventPayload& payload) {
    const auto seat = ReadSeat(payload, EventKey::PlayerUid);
    const auto card = Online::ReadByte(payload, EventKey::CardUid);
    if (payload.size() != 2 || !seat || !card || *card >= DeckSize) return std::nullopt;
    return std::vector<SeatMove>{{*seat, PlayMove{static_cast<CardID>(*card)}}};
}

// The referee's own steps tried on a copy: the move fits exactly when the table would take it.
bool IsAcceptableCandidate(const Table& table, int seat, const CandidateMove& move) {
    Table trial = table;
    if (move.isPass) return trial.Pass(seat);
    // The seat argument replaces whatever seat the declaration carries, so the bid is judged for
    // the seat that made it.
    Declaration d = move.declaration;
    d.Seat = seat;
    return trial.Declare(d);
}

bool IsAcceptableChange(const Table& table, int seat, const ChangeMove& move) {
    Table trial = table;
    return trial.ChangeCards(seat, move.cards);
}

bool IsAcceptablePlay(const Table& table, int seat, const PlayMove& play) {
    // These tests only read the table, so no trial copy is made.
    return seat == table.TurnUid && table.RoundPhase == Phase::Tricks && table.IsSelectable(seat, play.card);
}

void WriteRules(const Rules& r, Rooms::Properties& into, std::vector<std::string>& listed) {
    into[RoomKey::FirstTrickSameTwo] = r.IsFirstTurnNoEffectSameTwo;
    into[RoomKey::NoCandidate] = int32_t(static_cast<int>(r.NoCandidate));
    into[RoomKey::CandidateLine] = int32_t(r.CandidateLine);
    into[RoomKey::Napoleon20] = r.IsNapoleon20Rule;
    // The listed names are appended to what the caller already collected; the two integer rules go
    // into the properties alone.
    listed.push_back(RoomKey::FirstTrickSameTwo);
    listed.push_back(RoomKey::Napoleon20);
}

std::optional<Rules> ReadRules(const Rooms::Properties& props, int roundNum, bool joined) {
    Rules r;
    const auto s1 = Online::PropFlag(props, RoomKey::FirstTrickSameTwo);
    const auto n20 = Online::PropFlag(props, RoomKey::Napoleon20);
    if (!s1 || !n20) return std::nullopt;
    r.RoundNum = roundNum;
    r.IsFirstTurnNoEffectSameTwo = *s1;
    r.IsNapoleon20Rule = *n20;
    if (joined) {
        const auto cr = Online::PropInt(props, RoomKey::NoCandidate);
        const auto cl = Online::PropInt(props, RoomKey::CandidateLine);
        // The number must be a known rule before it is cast to the enum: 3 and -1 both end here.
        if (!cr || !cl || !Rules::IsNoCandidateRule(*cr)) return std::nullopt;
        r.NoCandidate = static_cast<NoCandidateRule>(*cr);
        r.CandidateLine = *cl;
    }
    // Catches what the key checks cannot, such as a line of 14 or a game of four rounds.
    if (!r.IsValid()) return std::nullopt;
    return r;
}

std::vector<std::string> LobbyRuleIcons(const Rules& rules) {
    // A rule that is off leaves an empty string, so each icon keeps its slot.
    return {rules.IsFirstTurnNoEffectSameTwo ? "Icon/ruleFirstTwo" : "", rules.IsNapoleon20Rule ? "Icon/ruleN20" : ""};
}

std::vector<std::string> RoomRuleIcons(const Rules& rules) {
    return {rules.IsNapoleon20Rule ? "Icon/ruleN20" : "", rules.IsFirstTurnNoEffectSameTwo ? "Icon/ruleFirstTwo" : ""};
}

}  // namespace Tavirone::Napoleon
