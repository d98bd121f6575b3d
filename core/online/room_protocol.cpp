/*
 * Translates between the game's values and the room properties and event payloads that travel
 * between clients. The writing functions choose keys and value types, and the reading ones ask for
 * exactly the same, so each pair must change together. Readers take all or nothing: one missing,
 * mistyped or out-of-range value makes the whole result empty. Nothing is kept between calls; seat
 * counts, deck sizes and key names come from the caller.
 */
#include "core/online/room_protocol.h"

#include <algorithm>
#include <set>

namespace Tavirone::Online {

namespace {
// The value under a key when it has the type asked for.
template <class T, class Map>
std::optional<T> Typed(const Map& map, const std::string& key) {
    auto it = map.find(key);
    // A missing key and a value of another type look the same to the caller. Nothing is converted:
    // an int32_t stored where a byte is asked for counts as absent.
    if (it == map.end() || !std::holds_alternative<T>(it->second)) return std::nullopt;
    return std::get<T>(it->second);
}
}  // namespace

std::optional<bool> PropFlag(const Rooms::Properties& props, const std::string& key) {
    return Typed<bool>(props, key);
}
std::optional<int> PropInt(const Rooms::Properties& props, const std::string& key) {
    return Typed<int32_t>(props, key);
}
std::optional<std::string> PropText(const Rooms::Properties& props, const std::string& key) {
    return Typed<std::string>(props, key);
}
// The result lies in 0 to 255, which is why the card and seat checks below test only the upper
// bound.
std::optional<int> ReadByte(const Rooms::EventPayload& payload, const std::string& key) {
    return Typed<uint8_t>(payload, key);
}
std::optional<bool> ReadFlag(const Rooms::EventPayload& payload, const std::string& key) {
    return Typed<bool>(payload, key);
}
std::optional<int> ReadInt(const Rooms::EventPayload& payload, const std::string& key) {
    return Typed<int32_t>(payload, key);
}

// Serves lobby rows and joined rooms alike. The time limit is demanded only with `joined`, because
// MakeRoomProperties does not list it for the lobby.
std::optional<RoomInfo> ReadRoomInfo(const Rooms::Properties& props, const RoomShape& shape, bool joined) {
    RoomInfo info;
    const auto game = PropText(props, RoomKey::Game);
    const auto disp = PropText(props, RoomKey::Disp);
    const auto isPrivate = PropFlag(props, RoomKey::Private);
    const auto playing = PropFlag(props, RoomKey::Playing);
    if (!game || *game != shape.gameId || !disp || !isPrivate || !playing) return std::nullopt;
    info.disp = *disp;
    info.isPrivate = *isPrivate;
    info.playing = *playing;
    if (joined) {
        const auto limit = PropFlag(props, RoomKey::LimitTime);
        if (!limit) return std::nullopt;
        info.limitTime = *limit;
    }
    // Stands for games whose rooms carry no seat key; otherwise the value read below replaces it.
    info.seatCount = shape.minSeats;
    if (shape.HasSeatKey()) {
        const auto seats = PropInt(props, RoomKey::PlayerNum);
        if (!seats || *seats < shape.minSeats || *seats > shape.maxSeats) return std::nullopt;
        info.seatCount = *seats;
    }
    if (shape.HasRoundKey()) {
        const auto rounds = PropInt(props, RoomKey::RoundNum);
        if (!rounds ||
            std::find(shape.roundChoices.begin(), shape.roundChoices.end(), *rounds) == shape.roundChoices.end())
            return std::nullopt;
        info.roundCount = *rounds;
    }
    // "nowr" is read only where the room shows it: a game without a round count writes 1 there (or writes it only
    // with the first "playing"), and a room of another build that wrote more is still its room.
    if (!shape.ShowsNowRound()) return info;
    // A shape that writes the round at creation must have it, so its absence refuses the room. For
    // other shapes the key may come later, and the room is accepted with the default round.
    if (!props.count(RoomKey::NowRound)) return shape.nowRoundAtCreation ? std::nullopt : std::optional(info);
    const auto now = PropInt(props, RoomKey::NowRound);
    // With 3 rounds, 1 to 3 pass and 4 is refused. Without a round key only 1 passes.
    const int last = shape.HasRoundKey() ? info.roundCount : 1;
    if (!now || *now < 1 || *now > last) return std::nullopt;
    info.nowRound = *now;
    return info;
}

Rooms::Properties MakeRoomProperties(const RoomShape& shape, const std::string& disp, bool isPrivate, bool limitTime,
                                     int seatCount, int roundCount, std::vector<std::string>& listed) {
    Rooms::Properties p;
    // Stores a value and, if asked, adds its key to those the lobby can see. Numbers are cast to
    // int32_t below because PropInt accepts no other type.
    auto put = [&](const char* key, Rooms::PropertyValue v, bool list) {
        p[key] = std::move(v);
        if (list) listed.push_back(key);
    };
    put(RoomKey::Game, shape.gameId, true);
    if (shape.HasSeatKey()) put(RoomKey::PlayerNum, int32_t(seatCount), true);
    if (shape.HasRoundKey()) put(RoomKey::RoundNum, int32_t(roundCount), true);
    put(RoomKey::Disp, disp, true);
    put(RoomKey::Private, isPrivate, true);
    put(RoomKey::Playing, false, true);
    put(RoomKey::LimitTime, limitTime, false);
    if (shape.nowRoundAtCreation) put(RoomKey::NowRound, int32_t(1), true);
    return p;
}

// Two seats, a person with number 2 and a computer with profile 0, become com0 false, pid0 2, com1
// true, pid1 0. Each pid is cut to a byte, so it must lie in 0 to 255.
Rooms::EventPayload EncodeSeating(const std::vector<SeatInfo>& seats) {
    Rooms::EventPayload t;
    for (size_t i = 0; i < seats.size(); ++i) {
        t["com" + std::to_string(i)] = seats[i].isCom;
        t["pid" + std::to_string(i)] = static_cast<uint8_t>(seats[i].pid);
    }
    return t;
}

std::optional<std::vector<SeatInfo>> DecodeSeating(const Rooms::EventPayload& payload, int seatCount,
                                                   const RoomShape& shape, const std::vector<std::string>& extraKeys) {
    if (seatCount < 1) return std::nullopt;
    std::vector<SeatInfo> seats(seatCount);
    std::set<int> humans;
    for (int i = 0; i < seatCount; ++i) {
        const auto com = ReadFlag(payload, "com" + std::to_string(i));
        const auto pid = ReadByte(payload, "pid" + std::to_string(i));
        if (!com || !pid) return std::nullopt;
        // The meaning of pid depends on com. For a computer it is a profile, from 0 to
        // comProfileCount - 1; for a person it is a player number, from 1 to maxPlayerNumber.
        if (*com ? *pid >= shape.comProfileCount : (*pid < 1 || *pid > shape.maxPlayerNumber)) return std::nullopt;
        // One person cannot hold two seats. Computers may share a profile, so they are not entered
        // in the set.
        if (!*com && !humans.insert(*pid).second) return std::nullopt;
        seats[i] = {*com, *pid};
    }
    for (const auto& [key, value] : payload) {
        (void)value;
        const bool isSeatKey = [&] {
            for (int i = 0; i < seatCount; ++i)
                if (key == "com" + std::to_string(i) || key == "pid" + std::to_string(i)) return true;
            return false;
        }();
        // An unknown key refuses the seating. With 4 seats "com4" is unknown, which also catches a
        // seating made for a larger table. Whatever a game adds must be named in extraKeys.
        if (!isSeatKey && std::find(extraKeys.begin(), extraKeys.end(), key) == extraKeys.end()) return std::nullopt;
    }
    return seats;
}

// The key is the position and the value the card: 7, 0, 3 becomes "0" 7, "1" 0, "2" 3.
Rooms::EventPayload EncodeDeal(const std::vector<int>& order) {
    Rooms::EventPayload t;
    for (size_t i = 0; i < order.size(); ++i)
        t[std::to_string(i)] = static_cast<uint8_t>(order[i]);
    return t;
}

std::optional<std::vector<int>> DecodeDeal(const Rooms::EventPayload& payload, int deckSize) {
    // A deal may hold fewer cards than the deck, but not none.
    if (payload.empty() || payload.size() > static_cast<size_t>(deckSize)) return std::nullopt;
    std::vector<int> order(payload.size());
    std::vector<bool> seen(deckSize, false);
    for (size_t i = 0; i < order.size(); ++i) {
        // As many positions are read as there are keys, so a gap or a foreign key always leaves
        // one position missing and the deal is refused.
        const auto uid = ReadByte(payload, std::to_string(i));
        if (!uid || *uid >= deckSize || seen[*uid]) return std::nullopt;
        seen[*uid] = true;
        order[i] = *uid;
    }
    return order;
}

// The key function must give a different name for each seat and position, or a later card
// overwrites an earlier one. A seat with no cards writes nothing and is absent when read back.
Rooms::EventPayload WriteSeatCards(const std::map<int, std::vector<int>>& seats,
                                   const std::function<std::string(int, int)>& key) {
    Rooms::EventPayload p;
    for (const auto& [seat, uids] : seats)
        for (size_t k = 0; k < uids.size(); ++k)
            p[key(seat, static_cast<int>(k))] = static_cast<uint8_t>(uids[k]);
    return p;
}

std::optional<std::map<int, std::vector<int>>> ReadSeatCards(const Rooms::EventPayload& payload, int seatCount,
                                                             int maxCards, int deckSize,
                                                             const std::function<std::string(int, int)>& key) {
    std::map<int, std::vector<int>> out;
    size_t keys = 0;
    for (int seat = 0; seat < seatCount; ++seat)
        for (int k = 0; k < maxCards; ++k) {
            const std::string name = key(seat, k);
            // A seat's cards end at the first missing position.
            if (!payload.count(name)) break;
            const auto uid = ReadByte(payload, name);
            if (!uid || *uid >= deckSize) return std::nullopt;
            out[seat].push_back(*uid);
            ++keys;
        }
    // Keys that were not visited show up here. With positions 0 and 2 but no 1, one key is counted
    // against two in the payload, and everything is refused. An empty payload passes and gives an
    // empty map.
    if (keys != payload.size()) return std::nullopt;
    return out;
}

Rooms::EventPayload WriteCards(const std::vector<int>& uids, const std::function<std::string(int)>& key) {
    Rooms::EventPayload p;
    for (size_t k = 0; k < uids.size(); ++k)
        p[key(static_cast<int>(k))] = static_cast<uint8_t>(uids[k]);
    return p;
}

// The caller must know the number of cards beforehand, and the payload must hold exactly that
// many, with no card twice. A count of 0 accepts only an empty payload and gives an empty list.
std::optional<std::vector<int>> ReadCards(const Rooms::EventPayload& payload, int count, int deckSize,
                                          const std::function<std::string(int)>& key) {
    if (count < 0 || payload.size() != static_cast<size_t>(count)) return std::nullopt;
    std::vector<int> out;
    for (int k = 0; k < count; ++k) {
        const auto uid = ReadByte(payload, key(k));
        if (!uid || *uid >= deckSize || std::find(out.begin(), out.end(), *uid) != out.end()) return std::nullopt;
        out.push_back(*uid);
    }
    return out;
}

// The first dealer travels inside the seating, so DecodeSeating accepts the payload only when
// FirstDealerKey is among its extraKeys.
void WriteFirstDealer(Rooms::EventPayload& seating, int seat) {
    seating[FirstDealerKey] = static_cast<uint8_t>(seat);
}

std::optional<int> ReadFirstDealer(const Rooms::EventPayload& seating, int seatCount) {
    const auto seat = ReadByte(seating, FirstDealerKey);
    // With 4 seats, 0 to 3 pass and 4 is refused.
    if (!seat || *seat >= seatCount) return std::nullopt;
    return *seat;
}

}  // namespace Tavirone::Online
