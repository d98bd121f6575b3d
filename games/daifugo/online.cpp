/*
 * Translates the room's rules and the two kinds of move into payloads and back, and tests arriving
 * moves against the game. Each writer and its reader must agree on keys and types. An arriving
 * move passes two gates: the decoders judge its form without knowing the game, then IsExchangeFit
 * and IsPlayFit hold it against the hand and the table. NetPlayer turns what passed into cards of
 * its own hand. A refusal gives nothing or false, never a partly read result.
 */
#include "games/daifugo/online.h"

#include <algorithm>
#include <functional>

#include "games/daifugo/cards_manager.h"

namespace Tavirone::Daifugo {

namespace {

constexpr int MaxSeats = 6;
constexpr int DeckSize = CardsManager::PackSize;

// Seat 3's second card is "c31". The two numbers stand side by side without a separator, so the
// key is unambiguous only while both have one digit, as MaxSeats and ExchangeCardsMax ensure.
std::string ExchangeKey(int seat, int k) {
    return "c" + std::to_string(seat) + std::to_string(k);
}
// "c10" here is the eleventh card of a play but seat 1's first card in an exchange; the two key
// forms must not be mixed in one event.
std::string CardKey(int k) {
    return "c" + std::to_string(k);
}
// A uid outside the deck is treated like a missing one, so callers have a single failure to
// handle.
std::optional<int> ReadCard(const Rooms::EventPayload& payload, const std::string& key) {
    auto uid = Online::ReadByte(payload, key);
    if (uid && *uid >= DeckSize) return std::nullopt;
    return uid;
}
bool IsTieDownChoice(int td) {
    return td == 2 || td == 3 || td == -1;
}

}  // namespace

// ---- the room's rules ----

void WriteRuleProperties(const Rules& rules, Rooms::Properties& props, std::vector<std::string>& listed) {
    // All five are written even when off, because ReadRuleProperties refuses a room that lacks
    // one. A new rule has to be added here, to the list below and to the reader.
    props[RuleKey::EightCut] = rules.IsEightCut;
    props[RuleKey::ElevenBack] = rules.IsElevenBack;
    props[RuleKey::MiyakoOchi] = rules.IsMiyakoOchi;
    props[RuleKey::TieDown] = int32_t(rules.TieDownCount);
    props[RuleKey::Spade3] = rules.IsSpade3WinJoker;
    for (const char* key :
         {RuleKey::EightCut, RuleKey::ElevenBack, RuleKey::MiyakoOchi, RuleKey::TieDown, RuleKey::Spade3})
        listed.push_back(key);
}

std::optional<Rules> ReadRuleProperties(const Rooms::Properties& props, int roundCount) {
    const auto ec = Online::PropFlag(props, RuleKey::EightCut);
    const auto eb = Online::PropFlag(props, RuleKey::ElevenBack);
    const auto mo = Online::PropFlag(props, RuleKey::MiyakoOchi);
    const auto s3 = Online::PropFlag(props, RuleKey::Spade3);
    const auto td = Online::PropInt(props, RuleKey::TieDown);
    // One bad entry refuses the whole set; a tie-down of 0 or 1, for example, fails although it is
    // a proper number.
    if (!ec || !eb || !mo || !s3 || !td || !IsTieDownChoice(*td)) return std::nullopt;
    // They get that value from the defaults in Rules, so changing a default there changes online
    // games as well.
    Rules rules;  // the three foul rules are always on online
    rules.RoundNum = roundCount;
    rules.IsEightCut = *ec;
    rules.IsElevenBack = *eb;
    rules.IsMiyakoOchi = *mo;
    rules.TieDownCount = *td;
    rules.IsSpade3WinJoker = *s3;
    return rules;
}

// Five entries come back whatever the rules are, so an icon keeps its slot when the ones before it
// are off.
std::vector<std::string> RuleIcons(const Rules& rules) {
    const char* tieDown = rules.TieDownCount == 2   ? RuleIcon::TieDown2
                          : rules.TieDownCount == 3 ? RuleIcon::TieDown3
                                                    : "";
    return {rules.IsEightCut ? RuleIcon::EightCut : "", tieDown, rules.IsElevenBack ? RuleIcon::ElevenBack : "",
            rules.IsMiyakoOchi ? RuleIcon::MiyakoOchi : "", rules.IsSpade3WinJoker ? RuleIcon::Spade3 : ""};
}

// ---- the moves ----

Rooms::EventPayload EncodeExchange(const std::vector<std::pair<int, std::vector<int>>>& seats) {
    return Online::WriteSeatCards({seats.begin(), seats.end()}, ExchangeKey);
}

std::optional<std::vector<SeatMove>> DecodeExchange(const Rooms::EventPayload& payload) {
    const auto seats = Online::ReadSeatCards(payload, MaxSeats, ExchangeCardsMax, DeckSize, ExchangeKey);
    // An exchange that names no seat is refused too. Otherwise each seat becomes a move of its
    // own, so one event can serve several waiting seats.
    if (!seats || seats->empty()) return std::nullopt;
    std::vector<SeatMove> out;
    for (const auto& [seat, uids] : *seats)
        out.push_back({seat, ExchangeMove{uids}});
    return out;
}

// Seat 2 playing cards 14 and 27 gives puid 2, pass false, num 2, c0 = 14 and c1 = 27. A pass
// writes num 0 and no card keys, whatever uids holds.
Rooms::EventPayload EncodeSelect(int seat, bool isPass, const std::vector<int>& uids) {
    Rooms::EventPayload p;
    p["puid"] = static_cast<uint8_t>(seat);
    p["pass"] = isPass;
    p["num"] = static_cast<uint8_t>(isPass ? 0 : uids.size());
    if (!isPass)
        for (size_t k = 0; k < uids.size(); ++k)
            p[CardKey(static_cast<int>(k))] = static_cast<uint8_t>(uids[k]);
    return p;
}

std::optional<std::vector<SeatMove>> DecodeSelect(const Rooms::EventPayload& payload) {
    const auto seat = Online::ReadByte(payload, "puid");
    const auto isPass = Online::ReadFlag(payload, "pass");
    const auto num = Online::ReadByte(payload, "num");
    if (!seat || !isPass || !num || *seat >= MaxSeats || *num > SelectCardUidsMax) return std::nullopt;
    // A pass must have no cards and a play at least one. The size test refuses extra keys: two
    // cards mean exactly 3 + 2 = 5 entries, and the loop then makes sure that the two are c0 and
    // c1.
    if (*isPass != (*num == 0) || payload.size() != 3 + static_cast<size_t>(*num)) return std::nullopt;
    PlayMove move{*isPass, {}};
    for (int k = 0; k < *num; ++k) {
        const auto uid = ReadCard(payload, CardKey(k));
        if (!uid) return std::nullopt;
        move.uids.push_back(*uid);
    }
    return std::vector<SeatMove>{{*seat, std::move(move)}};
}

// ---- checks when a move is applied ----

std::optional<CardList> HeldCards(const CommonPlayer& seat, const std::vector<int>& uids) {
    CardList cards;
    for (int uid : uids) {
        auto it =
            std::find_if(seat.Cards.begin(), seat.Cards.end(), [uid](const CardData* c) { return c->Uid == uid; });
        // With uids 7, 7 the second finds its card already taken and the whole list is refused. An
        // empty list yields an empty hand part, not a failure, so callers check the size
        // themselves.
        if (it == seat.Cards.end() || std::find(cards.begin(), cards.end(), *it) != cards.end()) return std::nullopt;
        cards.push_back(*it);
    }
    return cards;
}

bool IsExchangeFit(const CommonPlayer& seat, const std::vector<int>& uids) {
    const auto cards = HeldCards(seat, uids);
    if (!cards) return false;
    switch (seat.MyClass) {
        case DaifugoClass::Daifugo:
            return cards->size() == 2;
        case DaifugoClass::Fugo:
            return cards->size() == 1;
        case DaifugoClass::Hinmin:
        case DaifugoClass::Daihinmin: {
            const size_t wanted = seat.MyClass == DaifugoClass::Daihinmin ? 2 : 1;
            if (cards->size() != wanted || seat.Cards.size() < wanted) return false;
            // The strongest: the powers given are the highest of the hand.
            std::vector<int> hand, given;
            for (const CardData* c : seat.Cards)
                hand.push_back(c->Power);
            for (const CardData* c : *cards)
                given.push_back(c->Power);
            // Compares powers, not uids, so equal cards are interchangeable: from a hand with
            // powers 13, 12, 12, 5 the 13 and either 12 fit, while 13 and 5 do not.
            std::sort(hand.begin(), hand.end(), std::greater<>());
            std::sort(given.begin(), given.end(), std::greater<>());
            return std::equal(given.begin(), given.end(), hand.begin());
        }
        case DaifugoClass::Heimin:
            break;
    }
    return false;
}

bool IsPlayFit(const GameInfo& table, const CommonPlayer& seat, const PlayMove& move) {
    // A pass that carries cards is refused, and an empty play is turned away before IsLegal sees
    // it.
    if (move.isPass) return move.uids.empty();
    const auto cards = HeldCards(seat, move.uids);
    return cards && !cards->empty() && table.IsLegal(*cards);
}

// ---- the seat played elsewhere ----

int NetPlayer::ChangeCardsDo() {
    // Returns 1 once decided and 0 to be asked again. Who decides is looked up at each call, so a
    // seat still waiting can go over to the computer in the middle of the exchange.
    if (MyClass == DaifugoClass::Heimin) return 1;
    if (IsDecidedByBrain(services, Uid)) return ComPlayer::ChangeCardsDo();
    const auto move = services->TakeExchange(*this);
    if (!move) return 0;
    // Dereferenced without a test because TakeExchange checks each move with IsExchangeFit, which
    // fails when HeldCards does.
    ChangeAction.ChangeCards = *HeldCards(*this, move->uids);
    for (CardData* c : ChangeAction.ChangeCards)
        c->IsChanged = true;
    services->RefreshLayout();
    return 1;
}

int NetPlayer::SelectDo(ActionSelect& action) {
    if (IsDecidedByBrain(services, Uid)) return ComPlayer::SelectDo(action);
    const auto move = services->TakePlay(*this);
    // While nothing has arrived, action is left untouched and may still hold the previous turn's
    // choice, so it counts only after a 1.
    if (!move) return 0;
    action.IsPass = move->isPass;
    action.TargetCards = move->isPass ? CardList{} : *HeldCards(*this, move->uids);
    return 1;
}

}  // namespace Tavirone::Daifugo
