/*
 * Chooses what a computer player gives away in the exchange and what it plays on its turn, by
 * scoring every candidate the scan lists and taking the best. Select copies the hand and the
 * field, Scan sorts both copies and fills _move with the pass and the plays found, and
 * GetIndexMaximumScore rates each entry through PossibleSet::GetScore with the weights of the
 * player's type. Those weights come from JSON, and Check refuses sets that would upset the order
 * the scoring relies on. The scan helpers share _cards, _field and _move and work with positions
 * in the sorted _cards, so they must run after Scan has sorted. ChangeCards and
 * IsOnlyPassSelectable read the player's hand directly and need no scan.
 */
#include "games/daifugo/ai.h"

#include <algorithm>
#include <limits>

#include "engine/json.h"
#include "games/daifugo/cards_util.h"

namespace Tavirone::Daifugo {

namespace {

// Number, Combination and MostPowerful are read at indices 0 to this value in Check, and GetScore
// indexes Number by the cards kept.
constexpr int MaxHand = 14;
constexpr int PassAtLeadWithForbiddenHand = -100;
constexpr int QueenPower = 11;  // the Daifugo's walk for cards to give stops here
// A run counts as unbeatable when its top is above this value, so from 13 up.
constexpr int RunTopUnbeatable = 12;

int RankIndex(const CardData* c) {
    return static_cast<int>(c->Rank);
}

// The length must be exactly N. Values are stored as they are read, so a bad element at index 3
// leaves the first three entries of out already overwritten.
template <size_t N>
bool ReadArray(const Engine::Json& j, const char* name, std::array<int, N>& out, std::string& error) {
    const auto v = j[name];
    if (!v.IsArray() || v.Size() != N) {
        error = std::string(name) + " must be an array of " + std::to_string(N) + " integers";
        return false;
    }
    for (size_t i = 0; i < N; ++i) {
        if (!v[i].IsInteger()) {
            error = std::string(name) + " holds a value that is not an integer";
            return false;
        }
        out[i] = v[i].AsInt();
    }
    return true;
}

bool ReadInt(const Engine::Json& j, const char* name, int& out, std::string& error) {
    if (!j[name].IsInteger()) {
        error = std::string(name) + " must be an integer";
        return false;
    }
    out = j[name].AsInt();
    return true;
}

}  // namespace

// Proves bounds on GetScore for hands of 1 to MaxHand cards: the worst total of a permitted
// remainder stays above 0, the score of a forbidden one, and an emptied hand beats the best total
// of a kept one. Choosing from index 0 with a strict comparison relies on this.
bool AITypes::Check(const AIParameter& p, std::string& error) {
    int worstCard = std::numeric_limits<int>::max(), bestCard = std::numeric_limits<int>::min();
    for (int i = 0; i < 14; ++i) {
        // Weighted products are compared, not raw entries, because a negative weight turns the
        // largest entry into the worst one. Both tables count, since a revolution switches between
        // them.
        for (int v : {p.CardPower[i] * p.weightCardPower, p.CardRPower[i] * p.weightCardPower}) {
            worstCard = std::min(worstCard, v);
            bestCard = std::max(bestCard, v);
        }
    }
    // Both start at 0 because GetScore adds this term only to some plays, so its absence must lie
    // within the bounds too.
    int worstMost = 0, bestMost = 0, bestCombination = std::numeric_limits<int>::min();
    for (int m = 0; m <= MaxHand; ++m) {
        worstMost = std::min(worstMost, p.MostPowerful[m] * p.weightMostPowerful);
        bestMost = std::max(bestMost, p.MostPowerful[m] * p.weightMostPowerful);
    }
    const int bestSteady = std::max({0, p.SteadilyClear, p.SteadilyClear2});
    for (int n = 1; n <= MaxHand; ++n) {
        if (p.Number[n] * p.weightNumber >= p.Number[n - 1] * p.weightNumber) {
            error = "keeping " + std::to_string(n) + " cards must score below keeping " + std::to_string(n - 1);
            return false;
        }
        // Each combination uses at least one card, so n cards form at most n of them: three cards
        // are checked with m of 1, 2 and 3.
        for (int m = 1; m <= n; ++m) {
            const int worst = p.Number[n] * p.weightNumber + p.Combination[m] * p.weightCombination + n * worstCard +
                              worstMost + std::min({0, p.SteadilyClear, p.SteadilyClear2});
            if (worst <= 0) {
                error = "a hand of " + std::to_string(n) + " cards in " + std::to_string(m) +
                        " combinations can score 0 or less";
                return false;
            }
            // Gathered over all values of m and used only after the loops, so the upper bound
            // below may pair a card count with a combination count that cannot occur together.
            // That makes the check stricter, not looser.
            bestCombination = std::max(bestCombination, p.Combination[m] * p.weightCombination);
        }
    }
    // Emptying the hand, beatable or not, must beat the best any remaining hand can do.
    const int emptyHand = p.Number[0] * p.weightNumber + p.Combination[0] * p.weightCombination +
                          std::min(0, p.MostPowerful[0] * p.weightMostPowerful) + std::min(0, p.SteadilyClear);
    for (int n = 1; n <= MaxHand; ++n) {
        // A negative bestCard counts as 0 here, which keeps this an upper bound whatever cards
        // remain.
        const int best =
            p.Number[n] * p.weightNumber + bestCombination + n * std::max(0, bestCard) + bestSteady + bestMost;
        if (emptyHand <= best) {
            error = "emptying the hand must outweigh keeping " + std::to_string(n) + " cards";
            return false;
        }
    }
    return true;
}

// Fills out in place, type by type. When type2 fails, type0 and type1 are already replaced, so out
// must not be used after a false result.
bool AITypes::CreateFromJSON(const std::string& json, AITypes& out, std::string& error) {
    std::string parseError;
    const auto root = Engine::Json::Parse(json, &parseError);
    if (!root.IsObject()) {
        error = "not a JSON object: " + parseError;
        return false;
    }
    for (int t = 0; t < Count; ++t) {
        const std::string name = "type" + std::to_string(t);
        const auto j = root[name];
        auto& p = out.types[t];
        std::string e;
        // The chain stops at the first failing read, so e keeps the message of that field.
        const bool ok =
            j.IsObject() && ReadArray(j, "CardPower", p.CardPower, e) && ReadArray(j, "CardRPower", p.CardRPower, e) &&
            ReadInt(j, "weightCardPower", p.weightCardPower, e) && ReadArray(j, "Combination", p.Combination, e) &&
            ReadInt(j, "weightCombination", p.weightCombination, e) && ReadArray(j, "Number", p.Number, e) &&
            ReadInt(j, "weightNumber", p.weightNumber, e) && ReadArray(j, "MostPowerful", p.MostPowerful, e) &&
            ReadInt(j, "weightMostPowerful", p.weightMostPowerful, e) &&
            ReadInt(j, "SteadilyClear", p.SteadilyClear, e) && ReadInt(j, "SteadilyClear2", p.SteadilyClear2, e);
        // Check runs only once every field has been read, so it does not judge half-filled
        // weights.
        if (!ok || !Check(p, e)) {
            error = name + ": " + (j.IsObject() ? e : "missing");
            return false;
        }
    }
    return true;
}

// ---- scoring ----

// What the rules forbid as a last play, and a remainder of only 2s and 8s, which can only go out on one of them.
bool PossibleSet::IsRestrictedRemainCards() const {
    const GameInfo& gi = *_gi;
    const CardList& r = RemainCards;
    if (gi.IsRestrictedCards(r)) return true;
    return gi.IsFoulRule1 && gi.IsFoulRule3 && gi.IsEightCut &&
           CardsUtil::IsTargetRankSet2(r, gi.StrongestRank(), Rank::R8);
}

// Counts greedily: long runs first, then sets and shorter runs in turn, and each card left over
// counts as one. For 5 5 5 9 no run or four is found, the triple adds 1 and the 9 adds 1, giving
// 2. The order of the loops decides the result, as a card taken by one group is gone for the next.
int PossibleSet::GetCombinationMinimum() const {
    if (RemainCards.empty()) return 0;
    CardList hand = RemainCards;
    CardsUtil::SortByCurrentPower(hand);
    int count = 0;
    // Skipped for hands below five cards. Each length is retried until it no longer fits, so ten
    // cards can give two runs of five.
    for (int length = static_cast<int>(hand.size()); length >= 5; --length)
        while (CardsUtil::DeleteStairs(hand, length))
            ++count;
    while (CardsUtil::DeleteSameRank(hand, 4))
        ++count;
    while (CardsUtil::DeleteStairs(hand, 4))
        ++count;
    while (CardsUtil::DeleteSameRank(hand, 3))
        ++count;
    while (CardsUtil::DeleteStairs(hand, 3))
        ++count;
    while (CardsUtil::DeleteSameRank(hand, 2))
        ++count;
    return count + static_cast<int>(hand.size());
}

// Looks only for the rank of the first card played, which tells whether the play leaves part of a
// set behind.
bool PossibleSet::HasSameRankCards() const {
    if (SendCards.empty()) return false;
    const Rank rank = SendCards[0]->Rank;
    return std::any_of(RemainCards.begin(), RemainCards.end(), [rank](const CardData* c) { return c->Rank == rank; });
}

// Tells whether the play is expected to stand, judged from the cards in this hand and those
// already played in gi.FieldSet.
bool PossibleSet::IsSteadilyClear() const {
    if (Pass || SendCards.empty()) return false;
    const GameInfo& gi = *_gi;
    // The run helpers get copies, so SendCards keeps its order for the tests below that read its
    // first card.
    CardList send = SendCards;
    if (CardsUtil::IsStairs(send)) {
        CardList run = SendCards;
        return gi.GetStairsMaxCpower(run) > RunTopUnbeatable;
    }
    // This and the spade three return before the count below, which would reject them for the
    // higher ranks still out.
    if (gi.IsEightCut && SendCards[0]->Rank == Rank::R8) return true;
    if (gi.IsSpade3WinJoker && SendCards.size() == 1 && SendCards[0]->CardID == CardID::S3 && gi.Field.size() == 1 &&
        gi.Field[0]->IsJoker())
        return true;
    const int played = static_cast<int>(SendCards.size());
    // A higher power can beat the play only if enough of its four cards are unseen. Against a
    // pair, three seen leave 4 - 3 = 1, too few; two seen leave 2, and the play is beatable.
    // Jokers are left out of the count.
    for (int p = SendCards[0]->Cpower() + 1; p <= 14; ++p) {
        int seen = 0;
        auto count = [&](const CardList& cards) {
            for (const CardData* c : cards)
                if (!c->IsJoker() && c->Cpower() == p) ++seen;
        };
        count(SendCards);
        count(RemainCards);
        for (const CardList& play : gi.FieldSet)
            count(play);
        if (4 - seen >= played) return false;
    }
    return true;
}

// Rates the hand that would remain, not the cards played, then adds bonuses for the play itself.
// Keeping three cards in two combinations sums three card powers and adds Combination[2] and
// Number[3], each with its weight.
int PossibleSet::GetScore(const AIParameter& w) const {
    const GameInfo& gi = *_gi;
    // Must come first: a forbidden remainder gets no other term, so its 0 stays below any
    // permitted hand that passed Check.
    if (IsRestrictedRemainCards()) return Pass && gi.Field.empty() ? PassAtLeadWithForbiddenHand : 0;
    const bool revolution = gi.IsKakumei;
    const int m = GetCombinationMinimum();
    int cardPower = 0;
    for (const CardData* c : RemainCards)
        cardPower += revolution ? w.CardRPower[RankIndex(c)] : w.CardPower[RankIndex(c)];
    int score = cardPower * w.weightCardPower;
    score += w.Combination[m] * w.weightCombination;
    score += w.Number[RemainCards.size()] * w.weightNumber;

    // An unbeatable play with one combination left earns the full bonus, since that last group can
    // follow once the table clears. With more left, the second bonus needs a field to answer and a
    // card of the played rank still in hand.
    const bool steady = IsSteadilyClear();
    if (steady && m == 1)
        score += w.SteadilyClear;
    else if (steady)
        score += HasSameRankCards() && !gi.Field.empty() ? w.SteadilyClear2 : 0;
    else if (m == 0)
        score += w.SteadilyClear;

    if (!Pass) {
        auto p = [revolution](const CardData* c) { return revolution ? c->Rpower : c->Power; };
        int top = 0;
        for (const CardData* c : SendCards)
            top = std::max(top, p(c));
        // The comparison is strict: playing a card of power 12 while keeping another of 12 does
        // not count as spending the strongest. An empty remainder does count, so MostPowerful[0]
        // applies to going out.
        const bool spendsStrongest =
            std::all_of(RemainCards.begin(), RemainCards.end(), [&](const CardData* c) { return p(c) < top; });
        if (spendsStrongest) score += w.MostPowerful[m] * w.weightMostPowerful;
    }
    return score;
}

// ---- the exchange ----

int AIBase::ChangeCards(ActionChange& action) const {
    action.ChangeCards.clear();
    CardList hand = _cp.Cards;
    // Weakest first by plain Power, so walk starts at the low end and the poorer classes give from
    // the back.
    CardsUtil::SortByPower(hand);
    auto& give = action.ChangeCards;
    auto chosen = [&](const CardData* c) { return std::find(give.begin(), give.end(), c) != give.end(); };
    // Weak cards the hand holds only once, below the Queen; 8s are kept while they cut.
    auto walk = [&](size_t wanted) {
        // Give is filled up to wanted at most. With 3 4 4 6 8 Q, eights cutting and two wanted, it
        // takes the 3, passes over both 4s and takes the 6. Stopping at the first strong card is
        // enough because the hand is sorted.
        for (const CardData* c : hand) {
            if (give.size() >= wanted) break;
            if (_gi.IsEightCut && c->Rank == Rank::R8) continue;
            if (c->Power >= QueenPower) break;
            // The count includes c itself, so 1 means no partner.
            const auto same =
                std::count_if(hand.begin(), hand.end(), [c](const CardData* o) { return o->Power == c->Power; });
            if (same == 1) give.push_back(const_cast<CardData*>(c));
        }
    };
    switch (_cp.MyClass) {
        case DaifugoClass::Daifugo:
            walk(2);
            // Fills up with the weakest cards when walk found fewer than two, now also from pairs
            // and 8s. The chosen test stops one card from being given twice.
            for (CardData* c : hand)
                if (give.size() < 2 && !chosen(c)) give.push_back(c);
            break;
        case DaifugoClass::Fugo:
            walk(1);
            if (give.empty() && !hand.empty()) give.push_back(hand.front());
            break;
        case DaifugoClass::Hinmin:
            if (!hand.empty()) give.push_back(hand.back());
            break;
        case DaifugoClass::Daihinmin:
            // The size tests let a hand of one card give just that card, and an empty hand give
            // nothing.
            if (hand.size() >= 1) give.push_back(hand[hand.size() - 1]);
            if (hand.size() >= 2) give.push_back(hand[hand.size() - 2]);
            break;
        default:
            break;
    }
    return 1;
}

// ---- the scan ----

void AIBase::Add(const std::vector<int>& positions) {
    // These lists are reused between calls, so they must be emptied before each candidate is
    // built.
    _wsend.clear();
    _wremain.clear();
    for (int p : positions)
        _wsend.push_back(_cards[p]);
    // The remainder is picked by position, so sent and kept cards together make up the whole of
    // _cards.
    for (int i = 0; i < static_cast<int>(_cards.size()); ++i)
        if (std::find(positions.begin(), positions.end(), i) == positions.end()) _wremain.push_back(_cards[i]);
    _move.emplace_back(_gi, _wsend, _wremain, false);
}

// Tries the card at p as the next member, records the run if its length fits, and recurses for
// longer ones. Members must already hold a start that is not a joker, and each push is popped
// again, so the caller gets its list back unchanged. A wanted of 0 accepts any length; otherwise
// only that exact length is recorded.
void AIBase::ExtendRun(std::vector<int>& members, int p, bool jokerUsed, int wanted) {
    const int n = static_cast<int>(_cards.size());
    const CardData* start = _cards[members[0]];
    const CardData* c = _cards[p];
    auto formed = [&] {
        if (wanted == 0 || static_cast<int>(members.size()) == wanted) Add(members);
    };
    const bool full = wanted != 0 && static_cast<int>(members.size()) >= wanted;
    if (full) return;
    // The member count gives the power needed: after a start of 5 and a 6, the next must be 5 + 2
    // = 7. A joker counts as a member too, so 5, 6, joker asks for 8 next.
    if (!c->IsJoker() && c->Suit == start->Suit && c->Cpower() == start->Cpower() + static_cast<int>(members.size())) {
        members.push_back(p);
        formed();
        for (int q = p + 1; q < n; ++q)
            ExtendRun(members, q, jokerUsed, wanted);
        members.pop_back();
    } else if (c->IsJoker() && !jokerUsed) {
        members.push_back(p);
        formed();
        for (int q = static_cast<int>(members.size()) + 1; q < n; ++q)
            ExtendRun(members, q, true, wanted);
        members.pop_back();
    }
}

void AIBase::ScanLead() {
    const int n = static_cast<int>(_cards.size());
    for (int a = 0; a < n; ++a)
        Add({a});
    auto shares = [&](int x, int y) {
        return _cards[x]->IsJoker() || _cards[y]->IsJoker() || _cards[x]->Rank == _cards[y]->Rank;
    };
    // Later cards are matched against both of the first two, because one of these may be a joker
    // and so not show the rank of the set.
    auto sharesEither = [&](int x, int a, int b) {
        return _cards[x]->IsJoker() || _cards[x]->Rank == _cards[a]->Rank || _cards[x]->Rank == _cards[b]->Rank;
    };
    // Positions always rise, so each set appears once: three fives at 0, 1 and 2 give the pairs
    // {0,1}, {0,2}, {1,2} and one triple.
    for (int a = 0; a + 1 < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            if (!shares(a, b)) continue;
            Add({a, b});
            for (int d = b + 1; d < n; ++d) {
                if (!sharesEither(d, a, b)) continue;
                Add({a, b, d});
                for (int e = d + 1; e < n; ++e) {
                    if (!sharesEither(e, a, b)) continue;
                    Add({a, b, d, e});
                    for (int g = e + 1; g < n; ++g)
                        if (sharesEither(g, a, b)) Add({a, b, d, e, g});
                }
            }
        }
    ScanRun();
}

// Serves both the lead, where any run of three or more will do, and the answer to a run, which
// needs the same length as the field.
void AIBase::ScanRun() {
    const int n = static_cast<int>(_cards.size());
    const bool lead = _field.empty();
    const int wanted = lead ? 0 : static_cast<int>(_field.size());
    if (!lead && n < wanted) return;
    for (int i = 0; i + 2 < n; ++i) {
        const CardData* start = _cards[i];
        // The start fixes the suit and the power the other members are measured from, which a
        // joker cannot supply.
        if (start->IsJoker()) continue;
        if (!lead) {
            // The lowest card must already beat the top of the field's run: against a top of 6, a
            // run may start at 7 but not at 6.
            if (start->Cpower() <= _gi.FieldStairsMaxCpower) continue;
            if (_gi.IsTieDown && !_gi.TieDownJudge.empty() && start->Suit != _gi.TieDownJudge[0]->Suit) continue;
        }
        for (int k = i + 1; k < n; ++k) {
            const CardData* c = _cards[k];
            std::vector<int> members{i, k};
            if (!c->IsJoker() && c->Suit == start->Suit && c->Cpower() == start->Cpower() + 1) {
                for (int p = k + 1; p < n; ++p)
                    ExtendRun(members, p, false, wanted);
            } else if (c->IsJoker()) {
                // The search goes back to just after the start because the joker can be sorted
                // behind the cards it joins: powers 4 and 6 of one suit with a joker become 4,
                // joker, 6. Passing true keeps that joker, or another, from being taken again.
                for (int p = i + 1; p < n; ++p)
                    ExtendRun(members, p, true, wanted);
            }
        }
    }
}

void AIBase::ScanSingle() {
    const CardData* top = _field[0];
    const bool tie = _gi.IsTieDown && !_gi.TieDownJudge.empty();
    for (int a = 0; a < static_cast<int>(_cards.size()); ++a) {
        const CardData* c = _cards[a];
        if (c->Cpower() <= top->Cpower()) continue;
        // A joker is exempt from the suit that the tie demands.
        if (tie && !c->IsJoker() && c->Suit != _gi.TieDownJudge[0]->Suit) continue;
        Add({a});
    }
    // The spade three answers a joker whatever its power, so it is added apart from the comparison
    // above.
    if (_gi.IsSpade3WinJoker && top->IsJoker())
        for (int a = 0; a < static_cast<int>(_cards.size()); ++a)
            if (_cards[a]->CardID == CardID::S3) Add({a});
}

void AIBase::ScanPair() {
    const int n = static_cast<int>(_cards.size());
    for (int i = 0; i + 1 < n; ++i) {
        // Both lists are sorted by current power, so the first card of each is its weakest, and no
        // partner at a later position can be weaker than this one.
        if (_cards[i]->Cpower() <= _field[0]->Cpower()) continue;
        for (int b = i + 1; b < n; ++b) {
            if (!(_cards[i]->IsJoker() || _cards[b]->IsJoker() || _cards[i]->Rank == _cards[b]->Rank)) continue;
            if (_gi.IsTieDown && !CardsUtil::IsSameSuit({_cards[i], _cards[b]}, _field)) continue;
            Add({i, b});
        }
    }
}

// Expects a size of 3 or 4 and a field that is not empty; anything but 3 goes on to the fourth
// card.
void AIBase::ScanSet(int size) {
    const int n = static_cast<int>(_cards.size());
    auto sharesEither = [&](int x, int a, int c) {
        return _cards[x]->IsJoker() || _cards[x]->Rank == _cards[a]->Rank || _cards[x]->Rank == _cards[c]->Rank;
    };
    auto tieOk = [&](const std::vector<int>& pos) {
        if (!_gi.IsTieDown) return true;
        CardList set;
        for (int p : pos)
            set.push_back(_cards[p]);
        return CardsUtil::IsSameSuit(set, _field);
    };
    // Leaves room for the rest of the set: with five cards and a size of 3, the first position
    // runs from 0 to 2.
    for (int a = 0; a + size - 1 < n; ++a) {
        if (_cards[a]->Cpower() <= _field[0]->Cpower()) continue;
        for (int c = a + 1; c < n; ++c) {
            if (!(_cards[a]->IsJoker() || _cards[c]->IsJoker() || _cards[a]->Rank == _cards[c]->Rank)) continue;
            for (int d = c + 1; d < n; ++d) {
                if (!sharesEither(d, a, c)) continue;
                if (size == 3) {
                    if (tieOk({a, c, d})) Add({a, c, d});
                    continue;
                }
                for (int f = d + 1; f < n; ++f)
                    if (sharesEither(f, a, c) && tieOk({a, c, d, f})) Add({a, c, d, f});
            }
        }
    }
}

void AIBase::Scan() {
    _move.clear();
    CardsUtil::SortByCurrentPower(_cards);
    CardsUtil::SortByCurrentPower(_field);
    // The pass must stay at index 0: the choice falls back to it when nothing scores above 0, and
    // skips it after an idle clear.
    _move.emplace_back(_gi, CardList{}, _cards, true);
    const size_t n = _cards.size();
    if (_field.empty()) {
        ScanLead();
        return;
    }
    CardList field = _field;
    // Tested before the switch on size, since a run of three or four cards would otherwise be
    // answered with sets.
    if (_field.size() >= 3 && CardsUtil::IsStairs(field)) {
        ScanRun();
        return;
    }
    switch (_field.size()) {
        case 1:
            ScanSingle();
            break;
        case 2:
            if (n >= 2) ScanPair();
            break;
        case 3:
            if (n >= 3) ScanSet(3);
            break;
        case 4:
            if (n >= 4) ScanSet(4);
            break;
        default:
            break;  // five of a kind leaves the pass alone
    }
}

int AIBase::GetIndexMaximumScore() const {
    // An out-of-range type is clamped to the nearest valid one, so the index always hits an entry.
    const AIParameter& w = _params->types[static_cast<size_t>(std::clamp(_type, 0, AITypes::Count - 1))];
    // After passes cleared a table with nothing on it, the leader plays its best, whatever the score: otherwise
    // hands that only score 0 would pass round the table for ever.
    if (_field.empty() && _gi.IsIdleClear && _move.size() > 1) {
        // Starts from the first play's own score, not from 0, so a play that scores 0 or less can
        // still be chosen.
        int best = 1, bestScore = _move[1].GetScore(w);
        for (size_t i = 2; i < _move.size(); ++i) {
            const int s = _move[i].GetScore(w);
            if (s > bestScore) {
                bestScore = s;
                best = static_cast<int>(i);
            }
        }
        return best;
    }
    // Only a score above 0 replaces the pass, and ties keep the earlier move: scores of 10, 40, 40
    // choose index 1.
    int best = 0, bestScore = 0;
    for (size_t i = 0; i < _move.size(); ++i) {
        const int s = _move[i].GetScore(w);
        if (s > bestScore) {
            bestScore = s;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// On a pass TargetCards stays empty. The chosen entry belongs to _move, which the next Scan
// clears.
int AIBase::Select(ActionSelect& action) {
    action.TargetCards.clear();
    _cards = _cp.Cards;
    _field = _gi.Field;
    Scan();
    const auto& chosen = _move[static_cast<size_t>(GetIndexMaximumScore())];
    action.IsPass = chosen.Pass;
    if (!chosen.Pass) action.TargetCards = chosen.SendCards;
    return 1;
}

bool AIBase::IsOnlyPassSelectable() const {
    const CardList& hand = _cp.Cards;
    if (hand.empty()) return true;
    if (_gi.Field.empty()) return false;  // any single card may lead
    const int k = static_cast<int>(_gi.Field.size());
    const int n = static_cast<int>(hand.size());
    // Also a precondition of the enumeration below, which needs k distinct positions in the hand.
    if (k > n) return true;
    // Every selection of as many cards as the field, through the same test as the human's play button.
    std::vector<int> idx(static_cast<size_t>(k));
    // Starts at the lowest combination, 0 to k - 1, and steps through the rest in rising order.
    for (int i = 0; i < k; ++i)
        idx[i] = i;
    CardList selection(static_cast<size_t>(k));
    while (true) {
        for (int i = 0; i < k; ++i)
            selection[i] = hand[idx[i]];
        if (_gi.IsLegal(selection)) return false;
        int i = k - 1;
        // Finds the rightmost position that can still grow; position i ends at n - k + i. With
        // four cards taken two at a time, {0,3} has its last at the limit, so the first is raised
        // and the next becomes {1,2}. When none can grow, every selection has failed.
        while (i >= 0 && idx[i] == n - k + i)
            --i;
        if (i < 0) return true;
        ++idx[i];
        for (int j = i + 1; j < k; ++j)
            idx[j] = idx[j - 1] + 1;
    }
}

}  // namespace Tavirone::Daifugo
