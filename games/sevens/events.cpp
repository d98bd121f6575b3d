/*
 * Translates Sevens' moves and rules to and from the key-value form of the rooms. Writers and
 * readers work in pairs and must agree on keys, types and the fixed values of a pass. A reader
 * answers with nothing rather than with a partly filled result, and ReadSelect judges only the
 * form of a move; IsAcceptableSelect then asks the table whether the move is legal for that seat
 * at that moment.
 */
#include "games/sevens/events.h"

#include <algorithm>

namespace Tavirone::Sevens {

Online::RoomShape MakeRoomShape(int comProfileCount) {
    Online::RoomShape shape;
    shape.gameId = "sevens";
    shape.minSeats = MinPlayerNum;
    shape.maxSeats = MaxPlayerNum;
    shape.roundChoices.assign(Rules::RoundList.begin(), Rules::RoundList.end());
    shape.nowRoundAtCreation = true;
    shape.comProfileCount = comProfileCount;
    return shape;
}

Rooms::EventPayload WriteSelect(int seat, const ActionSelect& action) {
    // A pass still fills all four keys, with card 0 and no joker, because ReadSelect wants exactly
    // four and refuses a pass that carries anything else. The action's own card and joker flag are
    // ignored in that case.
    const bool pass = action.IsPass;
    return {{EventKey::PlayerUid, static_cast<std::uint8_t>(seat)},
            {EventKey::Pass, pass},
            {EventKey::CardUid, static_cast<std::uint8_t>(pass ? 0 : static_cast<int>(action.TargetCard))},
            {EventKey::WithJoker, !pass && action.WithJoker}};
}

std::optional<std::vector<SeatMove>> ReadSelect(const Rooms::EventPayload& payload) {
    const auto seat = Online::ReadByte(payload, EventKey::PlayerUid);
    const auto pass = Online::ReadFlag(payload, EventKey::Pass);
    const auto card = Online::ReadByte(payload, EventKey::CardUid);
    const auto joker = Online::ReadFlag(payload, EventKey::WithJoker);
    // The optionals are tested before *seat is read, and the order of the chain matters for that.
    // With four distinct keys found and a size of four, no further key can be present.
    if (payload.size() != 4 || !seat || !pass || !card || !joker || *seat >= MaxPlayerNum) return std::nullopt;
    // The joker itself is never the card laid.
    if (*card >= CardsInDeck) return std::nullopt;
    // Card 0 is also accepted as a card to lay, so the pass flag alone tells the two apart.
    if (*pass && (*card != 0 || *joker)) return std::nullopt;
    const ActionSelect action = *pass ? ActionSelect::Pass() : ActionSelect::Play(static_cast<CardID>(*card), *joker);
    return std::vector<SeatMove>{{*seat, action}};
}

bool IsAcceptableSelect(const Table& table, int seat, const ActionSelect& action) {
    return table.IsLegal(seat, action);
}

void WriteRules(const Rules& r, Rooms::Properties& into, std::vector<std::string>& listed) {
    into[RoomKey::UseJoker] = r.UseJoker;
    into[RoomKey::AkSequence] = r.AkSequence;
    into[RoomKey::AkRestriction] = r.AkRestriction;
    into[RoomKey::PassLimit] = int32_t(r.PassLimit);
    for (const char* key : {RoomKey::UseJoker, RoomKey::AkSequence, RoomKey::AkRestriction, RoomKey::PassLimit})
        listed.push_back(key);
}

std::optional<Rules> ReadRules(const Rooms::Properties& props) {
    const auto players = Online::PropInt(props, Online::RoomKey::PlayerNum);
    const auto rounds = Online::PropInt(props, Online::RoomKey::RoundNum);
    const auto joker = Online::PropFlag(props, RoomKey::UseJoker);
    const auto aks = Online::PropFlag(props, RoomKey::AkSequence);
    const auto akr = Online::PropFlag(props, RoomKey::AkRestriction);
    const auto limit = Online::PropInt(props, RoomKey::PassLimit);
    if (!players || !rounds || !joker || !aks || !akr || !limit) return std::nullopt;
    Rules r;
    r.PlayerNum = *players;
    r.RoundNum = *rounds;
    r.UseJoker = *joker;
    r.AkSequence = *aks;
    r.AkRestriction = *akr;
    r.PassLimit = *limit;
    // Presence and type are not enough: a value the settings do not offer is refused here.
    if (!r.IsValid()) return std::nullopt;
    return r;
}

// The index is the place in PassLimitList, so a limit of 3 gives 2.
int PassLimitIconIndex(int passLimit) {
    const auto& list = Rules::PassLimitList;
    const auto at = std::find(list.begin(), list.end(), passLimit);
    return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

}  // namespace Tavirone::Sevens
