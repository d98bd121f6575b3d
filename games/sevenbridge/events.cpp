/*
 * Turns a turn's decision and a claim answer into room payloads and back, and checks the form of a
 * deal's order. Each writer has a reader that must change with it, because the reader counts the
 * payload's entries and refuses the whole move on one surplus key or one bad value. Nothing here
 * changes the table; whether a well-formed move is allowed is asked of Table in the last two
 * functions.
 */
#include "games/sevenbridge/events.h"

#include <algorithm>
#include <string>

namespace Tavirone::SevenBridge {

namespace {

std::string CardKey(int k) {
    return EventKey::CardPrefix + std::to_string(k);
}

// A card's place in the hand becomes its key, so the order survives the trip: cards 5 and 17
// travel as c0 = 5 and c1 = 17.
void WriteCards(Rooms::EventPayload& p, const Hand& cards) {
    for (size_t k = 0; k < cards.size(); ++k)
        p[CardKey(static_cast<int>(k))] = static_cast<std::uint8_t>(cards[k]);
}

// `count` distinct cards of the pack under c0 … c(count - 1).
std::optional<Hand> ReadCards(const Rooms::EventPayload& p, int count) {
    Hand out;
    for (int k = 0; k < count; ++k) {
        const auto uid = Online::ReadByte(p, CardKey(k));
        // The joker passes here whether or not the game is played with it; that is not a question
        // of form.
        if (!uid || *uid > static_cast<int>(CardID::Joker)) return std::nullopt;
        const auto card = static_cast<CardID>(*uid);
        if (HoldsCard(out, card)) return std::nullopt;
        out.push_back(card);
    }
    return out;
}

}  // namespace

Online::RoomShape MakeRoomShape(int comProfileCount) {
    Online::RoomShape shape;
    shape.gameId = "sevenbridge";
    shape.minSeats = MinPlayerNum;
    shape.maxSeats = MaxPlayerNum;
    shape.comProfileCount = comProfileCount;
    return shape;
}

bool IsValidDeal(const std::vector<int>& order, int cardsInPlay) {
    const int n = static_cast<int>(order.size());
    // A reshuffle turns over at most the discards of one pool, less the top: the pool of two seats but one.
    const int reshuffleMax = cardsInPlay - MinPlayerNum * DealCardNum - 1;
    // With 52 cards in play and two hands of seven, a reshuffle may hold at most 52 - 14 - 1 = 37
    // positions, so lengths 38 to 51 are refused, as is an empty order.
    if (n == 0 || (n != cardsInPlay && n > reshuffleMax)) return false;
    // A full deal is any order of the cards in play; a shorter one must be positions, not cards.
    const int bound = n == cardsInPlay ? cardsInPlay : n;
    // In both cases the bound equals n, and n different values below n must be a permutation. So
    // {2, 0, 1} passes, {0, 0, 1} fails on the repeat and {0, 1, 3} on the range.
    std::vector<bool> seen(static_cast<size_t>(bound), false);
    for (int v : order) {
        if (v < 0 || v >= bound || seen[static_cast<size_t>(v)]) return false;
        seen[static_cast<size_t>(v)] = true;
    }
    return true;
}

Rooms::EventPayload WriteSelect(int seat, const ActionSelect& action) {
    Rooms::EventPayload p{{EventKey::PlayerUid, static_cast<std::uint8_t>(seat)},
                          {EventKey::Action, static_cast<std::uint8_t>(action.Action)},
                          {EventKey::CardNum, static_cast<std::uint8_t>(action.Cards.size())},
                          {EventKey::LayoffMeldIndex, int32_t(action.LayoffMeldIndex)}};
    WriteCards(p, action.Cards);
    return p;
}

std::optional<std::vector<SeatMove>> ReadSelect(const Rooms::EventPayload& p) {
    using Act = ActionSelect::ActionType;
    const auto seat = Online::ReadByte(p, EventKey::PlayerUid);
    const auto act = Online::ReadByte(p, EventKey::Action);
    const auto num = Online::ReadByte(p, EventKey::CardNum);
    const auto lmi = Online::ReadInt(p, EventKey::LayoffMeldIndex);
    // Presence is tested before the ranges, so no empty value is dereferenced.
    if (!seat || !act || !num || !lmi || *seat >= MaxPlayerNum || *act > static_cast<int>(Act::Sort))
        return std::nullopt;
    // Four fixed entries and one a card: a discard has exactly 5, the largest meld 12.
    if (p.size() != static_cast<size_t>(4 + *num) || *num > MoveCardsMax) return std::nullopt;
    const auto action = static_cast<Act>(*act);
    const bool counted = action == Act::Sort ? *num == 0 : action == Act::Discard ? *num == 1 : *num >= 1;
    // A lay-off's index is only checked against the table's places, not against the melds that lie
    // there now.
    const bool indexed = action == Act::Layoff ? *lmi >= 0 && *lmi < MeldMax : *lmi == -1;
    if (!counted || !indexed) return std::nullopt;
    const auto cards = ReadCards(p, *num);
    if (!cards) return std::nullopt;
    ActionSelect a{action, *cards, *lmi};
    return std::vector<SeatMove>{{*seat, a}};
}

// No card count is sent, since the answer itself tells it: four entries for a pong or a chow, two
// otherwise.
Rooms::EventPayload WritePongChow(int seat, const ActionPongChow& answer) {
    Rooms::EventPayload p{{EventKey::PlayerUid, static_cast<std::uint8_t>(seat)},
                          {EventKey::Action, static_cast<std::uint8_t>(answer.Action)}};
    WriteCards(p, answer.Cards);
    return p;
}

std::optional<std::vector<SeatMove>> ReadPongChow(const Rooms::EventPayload& p) {
    using Claim = ActionPongChow::ActionType;
    const auto seat = Online::ReadByte(p, EventKey::PlayerUid);
    const auto act = Online::ReadByte(p, EventKey::Action);
    if (!seat || !act || *seat >= MaxPlayerNum || *act > static_cast<int>(Claim::Unable)) return std::nullopt;
    const auto action = static_cast<Claim>(*act);
    // The two cards are those from the claimer's hand; the claimed discard is not in the payload.
    const int count = action == Claim::Pong || action == Claim::Chow ? 2 : 0;
    if (p.size() != static_cast<size_t>(2 + count)) return std::nullopt;
    const auto cards = ReadCards(p, count);
    if (!cards) return std::nullopt;
    ActionPongChow a{action, *cards};
    return std::vector<SeatMove>{{*seat, a}};
}

bool IsAcceptableSelect(const Table& table, int seat, const ActionSelect& action) {
    return table.IsSelectable(seat, action);
}

bool IsAcceptablePongChow(const Table& table, int seat, const ActionPongChow& answer) {
    return table.IsAnswerable(seat, answer);
}

}  // namespace Tavirone::SevenBridge
