// The computer's candidates against a search written out the slow way, its scores, and its choice in fixed
// positions.

#include <gtest/gtest.h>

#include <algorithm>

#include "games/casino/ai.h"
#include "games/casino/casino_test_util.h"

namespace Tavirone::Casino {
namespace {

using namespace Testing;

// ---- the slow way: every ordering of every sub-list -------------------------------------------------------------

// Depth-first over every remaining card, earlier ones included, each level on a copy without the card tried.
bool SlowAmountTo(int x, const CardList& cards, CardList& set) {
    // A failed search leaves `set` as it was before its caller pushed, so a caller must start with
    // an empty list. With x = 5 and the values 2, 4, 3 it pushes 2, passes over 4 because only 3
    // is left to make up, then ends on 3 with the group 2, 3.
    for (size_t i = 0; i < cards.size(); ++i) {
        CardList rest = cards;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        // A card above what is left can never fit, since every card adds to the sum; it is passed
        // over before it is pushed, so nothing has to be undone.
        if (Point(cards[i]) > x) continue;
        set.push_back(cards[i]);
        if (Point(cards[i]) == x) return true;
        if (SlowAmountTo(x - Point(cards[i]), rest, set)) return true;
    }
    // The card removed here is the one the caller pushed just before this call. In the outermost
    // call each trial has already been undone by the level below, so the list is empty and there
    // is nothing to pop.
    if (!set.empty()) set.pop_back();
    return false;
}

// Takes the first group that adds up, removes it and repeats, without ever going back to try
// another group. The answer therefore depends on the order of `rest`, and both callers sort first.
// For a six and the values 1, 2, 3, 3, 4, 5 the first group is 1, 2, 3; the remaining 3, 4, 5 hold
// no six, so the answer is false although 1+5, 2+4, 3+3 would divide them. An empty list counts as
// split.
bool SlowSplit(CardID card, CardList rest) {
    while (!rest.empty()) {
        CardList group;
        if (!SlowAmountTo(Point(card), rest, group)) return false;
        // The group came out of `rest` and no card occurs twice in a deck, so each find succeeds
        // and removes exactly the card that was used.
        for (CardID g : group)
            rest.erase(std::find(rest.begin(), rest.end(), g));
    }
    return true;
}

// Cards worth as much as the hand card are each a whole group, so they are set aside before the
// others are split. A list made only of such cards leaves nothing to split and is taken.
bool SlowTakeBuild(CardID card, CardList fields) {
    CardsUtil::SortByRank(fields);
    CardList rest;
    for (CardID c : fields)
        if (Point(c) != Point(card)) rest.push_back(c);
    return SlowSplit(card, rest);
}

// The rule for one pile. Where IsTakeLayoffField accepts the sorted pile, its first card alone
// decides, whatever the cards add up to; any other pile must split into groups. Sorting has to
// come before both steps, as both depend on the order.
bool SlowTakeOne(CardID card, CardList field) {
    CardsUtil::SortByRank(field);
    if (CardsUtil::IsTakeLayoffField(field)) return Point(field[0]) == Point(card);
    return SlowSplit(card, field);
}

// Builds a candidate by counting real cards, the hand card included. C4 taking C2 and D2 gives
// three cards and no spade. `next` is the hand card kept back to take a build, passed only for
// lay-offs. One card can raise several counts: S2 is both a spade and the little casino.
AIPattern Counted(ActionType action, CardID hand, std::vector<int> slots, const std::array<CardList, FieldMax>& f,
                  std::optional<CardID> next = std::nullopt) {
    AIPattern p;
    p.action = action;
    p.hand = hand;
    p.fieldIndices = std::move(slots);
    CardList home{hand};
    for (int s : p.fieldIndices)
        home.insert(home.end(), f[s].begin(), f[s].end());
    if (next) home.push_back(*next);
    for (CardID c : home) {
        ++p.getCardNum;
        p.getAceNum += RankOf(c) == Rank::Ace;
        p.getSpadeNum += SuitOf(c) == Suit::Spade;
        p.bigCasinoNum += c == CardID::D10;
        p.littleCasinoNum += c == CardID::S2;
    }
    return p;
}

// The order of the result is part of what is tested: piles by place and then hand card, next the
// singles of one rank by hand card, last the groups by hand card and then by list.
std::vector<AIPattern> SlowTakes(const CardList& hand, const std::array<CardList, FieldMax>& f) {
    std::vector<AIPattern> out;
    std::vector<int> singles;
    for (int s = 0; s < FieldMax; ++s) {
        if (f[s].size() == 1) singles.push_back(s);
        if (f[s].size() < 2) continue;
        for (CardID h : hand)
            if (CardsUtil::IsTakeBuild1Field(h, f[s])) out.push_back(Counted(ActionType::TakeBuild, h, {s}, f));
    }
    for (CardID h : hand) {
        std::vector<int> same;
        // Ranks are compared here, not sums, so this pass also serves the picture cards, which the
        // group pass below leaves out.
        for (int s : singles)
            if (RankOf(f[s][0]) == RankOf(h)) same.push_back(s);
        if (!same.empty()) out.push_back(Counted(ActionType::TakeBuild, h, same, f));
    }
    if (singles.empty()) return out;
    std::vector<std::vector<int>> lists;
    // A single card alone is already covered by the rank pass, so only lists of two or more are
    // kept. Two singles of the hand card's own rank still appear twice, once from each pass, and
    // the mind's list must show the same pair.
    for (auto& l : CardsUtil::Combination(singles))
        if (l.size() >= 2) lists.push_back(l);
    for (CardID h : hand) {
        if (Point(h) > 10) continue;
        for (const auto& l : lists) {
            CardList cards;
            for (int s : l)
                cards.push_back(f[s][0]);
            if (CardsUtil::IsTakeBuild(h, cards)) out.push_back(Counted(ActionType::TakeBuild, h, l, f));
        }
    }
    return out;
}

// Ordered by hand card, then by place. GetNextUseCardLayoff gives an index into the whole hand,
// and the card found there is counted as brought home too: H4 laid on D4 with C4 held back counts
// three cards.
std::vector<AIPattern> SlowLayoffs(const CardList& hand, const std::array<CardList, FieldMax>& f) {
    std::vector<AIPattern> out;
    for (CardID h : hand)
        for (int s = 0; s < FieldMax; ++s)
            if (!f[s].empty() && CardsUtil::IsLayoff(h, f[s], hand))
                out.push_back(Counted(ActionType::Layoff, h, {s}, f,
                                      hand[static_cast<size_t>(CardsUtil::GetNextUseCardLayoff(h, f[s], hand))]));
    return out;
}

// What the five counts of a discard's first best follow-up are.
AIPattern SlowDiscard(const CardList& hand, size_t i, std::array<CardList, FieldMax> f, const Weights& w) {
    CardList rest = hand;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
    // The discard goes to the first empty place, where the follow-up moves can already use it. If
    // no place is empty, the table stays as it was.
    for (auto& slot : f)
        if (slot.empty()) {
            slot.push_back(hand[i]);
            break;
        }
    // Takes come before lay-offs, as the indices in `best` follow this order and the front one
    // decides between equal scores.
    auto follow = SlowTakes(rest, f);
    const auto lay = SlowLayoffs(rest, f);
    follow.insert(follow.end(), lay.begin(), lay.end());
    AIPattern p;
    p.action = ActionType::Discard;
    p.hand = hand[i];
    p.discard_ev = GetDiscardEvaluateValue(hand[i]);
    // With no follow-up, as after the last hand card, the five counts stay 0 and only `discard_ev`
    // tells one discard from another.
    if (!follow.empty()) {
        std::vector<int> best;
        SetEvaluateValue(follow, w, best);
        const AIPattern& b = follow[static_cast<size_t>(best.front())];
        // Only the counts are carried over. The action and the hand card stay those of the
        // discard, so it can be scored with the discard's own weights.
        p.getCardNum = b.getCardNum;
        p.getAceNum = b.getAceNum;
        p.getSpadeNum = b.getSpadeNum;
        p.bigCasinoNum = b.bigCasinoNum;
        p.littleCasinoNum = b.littleCasinoNum;
    }
    return p;
}

// Writes a candidate as text so that a mismatch can be read. C7 taking S7 and H7 at places 0 and 1
// ends in "C7 [0 1 ] 3/0/1/0/0": cards, aces, spades, big casino, little casino. The score and
// `discard_ev` are not in it, so a test that cares about them must compare them separately.
std::string Describe(const AIPattern& p) {
    std::string s = std::to_string(static_cast<int>(p.action)) + " " + CardName(p.hand) + " [";
    for (int i : p.fieldIndices)
        s += std::to_string(i) + " ";
    return s + "] " + std::to_string(p.getCardNum) + "/" + std::to_string(p.getAceNum) + "/" +
           std::to_string(p.getSpadeNum) + "/" + std::to_string(p.bigCasinoNum) + "/" +
           std::to_string(p.littleCasinoNum);
}

std::vector<std::string> Described(const std::vector<AIPattern>& list) {
    std::vector<std::string> out;
    for (const auto& p : list)
        out.push_back(Describe(p));
    return out;
}

// A table of single cards, mostly low, some piles and some gaps; a hand of up to four from the rest.
struct Position {
    CardList hand;
    std::array<CardList, FieldMax> field;
};

// The same seed gives the same position, so the seed in a failure message is enough to rebuild it.
// Changing the number or order of the draws changes every position.
Position RandomPosition(uint32_t seed, int maxSingles) {
    Engine::Random rng(seed);
    CardList deck;
    for (int i : rng.ShuffledIndices(CardsInDeck))
        deck.push_back(static_cast<CardID>(i));
    // Low cards first, so that many groups add up.
    std::stable_partition(deck.begin(), deck.end(), [&](CardID c) { return Point(c) <= 6 && rng.Value() < 0.7f; });
    Position p;
    const int singles = rng.Range(0, maxSingles + 1);
    // The upper bound of Range is not included: this gives up to two piles, and each pile below
    // gets two or three cards.
    const int piles = rng.Range(0, 3);
    size_t next = 0;
    int placed = 0;
    // Piles fill the first places used and singles follow. About one place in seven is skipped as
    // a gap, so the places can run out before all the cards planned are laid.
    for (int s = 0; s < FieldMax && placed < singles + piles; ++s) {
        if (rng.Value() < 0.15f) continue;
        const int n = placed < piles ? rng.Range(2, 4) : 1;
        for (int k = 0; k < n; ++k)
            p.field[s].push_back(deck[next++]);
        ++placed;
    }
    const int handSize = rng.Range(1, 5);
    // Hand cards from the far end: a mix of values.
    for (int k = 0; k < handSize; ++k)
        p.hand.push_back(deck[deck.size() - 1 - static_cast<size_t>(k) * 3]);
    return p;
}

TEST(CasinoBrain, GroupSearchFindsWhatTryingEveryOrderingFinds) {
    int splits = 0;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        Engine::Random rng(seed);
        const CardID hand = static_cast<CardID>(rng.Range(1, 10) + 13);  // a heart, two to ten
        const int x = Point(hand);
        const size_t size = static_cast<size_t>(rng.Range(1, 9));
        CardList cards;
        // Cards above the hand card's value are left out, so that a list fails for its sums and
        // not for one card that could never fit.
        for (int i : rng.ShuffledIndices(CardsInDeck))
            if (IsNumberCard(static_cast<CardID>(i)) && Point(static_cast<CardID>(i)) <= x && cards.size() < size)
                cards.push_back(static_cast<CardID>(i));
        CardsUtil::SortByRank(cards);
        // The groups must match card for card, not only the answer, because the group found first
        // decides what is left to split. After a failed search the slow list is empty, so the fast
        // one must be empty as well.
        CardList fast, slow;
        EXPECT_EQ(CardsUtil::IsAmountTo(x, cards, fast), SlowAmountTo(x, cards, slow)) << "seed " << seed;
        EXPECT_EQ(fast, slow) << "seed " << seed;
        const bool takes = CardsUtil::IsTakeBuild(hand, cards);
        EXPECT_EQ(takes, SlowTakeBuild(hand, cards)) << "seed " << seed;
        EXPECT_EQ(CardsUtil::IsTakeBuild1Field(hand, cards), SlowTakeOne(hand, cards)) << "seed " << seed;
        // Counts the accepted lists of three or more cards. Without the check at the end, the test
        // could pass on lists that are nearly all refused.
        splits += takes && cards.size() >= 3;
    }
    EXPECT_GT(splits, 100) << "many lists split into several groups";
}

TEST(CasinoBrain, ListsExactlyTheCandidatesOfTryingEveryGroupInTheSameOrder) {
    size_t takes = 0, groups = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const Position p = RandomPosition(seed, 12);
        const auto fast = DetectTakeBuild(p.hand, p.field);
        const auto slow = SlowTakes(p.hand, p.field);
        // Compares whole lists, so a missing, extra or misplaced candidate fails. It stops at the
        // first bad seed, as later ones would mostly repeat the same difference.
        ASSERT_EQ(Described(fast), Described(slow)) << "seed " << seed;
        EXPECT_EQ(Described(DetectLayoff(p.hand, p.field)), Described(SlowLayoffs(p.hand, p.field))) << "seed " << seed;
        takes += fast.size();
        groups += static_cast<size_t>(
            std::count_if(fast.begin(), fast.end(), [](const AIPattern& a) { return a.fieldIndices.size() >= 2; }));
    }
    EXPECT_GT(groups, 1000u) << "the positions reach the group search";
    RecordProperty("takes", static_cast<int>(takes));
}

// The tables a player who only trails leaves: 13 to 16 single cards, mostly low, the last free places open or not,
// against four hand cards; every one of up to 65,535 sub-lists is tried the slow way.
TEST(CasinoBrain, ListsTheSameCandidatesOnTablesOfUpToSixteenSingleCards) {
    size_t groups = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        Engine::Random rng(seed + 5000);
        CardList low, high;
        for (int i : rng.ShuffledIndices(CardsInDeck))
            (Point(static_cast<CardID>(i)) <= 5 ? low : high).push_back(static_cast<CardID>(i));
        Position p;
        // Gives 14, 15, 16 and 13 places in turn, each size three times over the twelve seeds.
        const int singles = 13 + static_cast<int>(seed % 4);
        // Every fourth place gets a high card. The table uses `high` only up to index 15 and the
        // hand takes its last four cards, so the two cannot overlap.
        for (int s = 0; s < singles; ++s)
            p.field[static_cast<size_t>(s)].push_back(s % 4 == 3 ? high[static_cast<size_t>(s)]
                                                                 : low[static_cast<size_t>(s)]);
        for (size_t k = 0; k < 4; ++k)
            p.hand.push_back(high[high.size() - 1 - k]);
        const auto fast = DetectTakeBuild(p.hand, p.field);
        ASSERT_EQ(Described(fast), Described(SlowTakes(p.hand, p.field))) << "seed " << seed;
        EXPECT_EQ(Described(DetectLayoff(p.hand, p.field)), Described(SlowLayoffs(p.hand, p.field))) << "seed " << seed;
        groups += static_cast<size_t>(
            std::count_if(fast.begin(), fast.end(), [](const AIPattern& a) { return a.fieldIndices.size() >= 3; }));
    }
    EXPECT_GT(groups, 100u) << "the tables reach groups of three and more";
}

TEST(CasinoBrain, ADiscardCarriesItsFirstBestFollowUp) {
    // The follow-up a discard carries is the best one under the given weights, so both scoring
    // levels are needed; the beginner's weights are all 0 and would rank nothing.
    const Weights levels[] = {Weights::ForLevel(AILevel::Intermediate), Weights::ForLevel(AILevel::Advanced)};
    for (uint32_t seed = 1; seed <= 120; ++seed) {
        const Position p = RandomPosition(seed + 1000, 8);
        for (const Weights& w : levels) {
            const auto fast = DetectDiscard(p.hand, p.field, w);
            ASSERT_EQ(fast.size(), p.hand.size());
            // There is one discard for each hand card, in hand order, which is why the same index
            // serves the hand and the result.
            for (size_t i = 0; i < p.hand.size(); ++i) {
                EXPECT_EQ(Describe(fast[i]), Describe(SlowDiscard(p.hand, i, p.field, w))) << "seed " << seed;
                EXPECT_EQ(fast[i].discard_ev, GetDiscardEvaluateValue(p.hand[i]));
            }
        }
    }
}

// Crowded tables of low single cards and hands with two cards of one value, where the mind skips most groups.
Position CrowdedPosition(uint32_t seed) {
    Engine::Random rng(seed);
    CardList low, high;
    for (int i : rng.ShuffledIndices(CardsInDeck)) {
        const CardID c = static_cast<CardID>(i);
        (Point(c) <= 6 ? low : high).push_back(c);
    }
    Position p;
    const int singles = rng.Range(10, 14);
    // From the sixth card on, a card sometimes moves one place further. If card 5 goes to place 6
    // and card 6 stays there, place 5 is a gap and place 6 holds two cards, so the tables also
    // have a few gaps and piles.
    for (int s = 0; s < singles; ++s)
        p.field[static_cast<size_t>(s + (s >= 5 && rng.Value() < 0.3f))].push_back(low[static_cast<size_t>(s)]);
    // Two of one value, then two more.
    const CardID first = high[0];
    p.hand.push_back(first);
    for (CardID c : high)
        if (c != first && Point(c) == Point(first)) {
            p.hand.push_back(c);
            break;
        }
    // At this point the last card of the hand is the partner just found. If that is also
    // `high[1]`, the next card is used, so no card is dealt twice.
    p.hand.push_back(high[1] == p.hand.back() ? high[2] : high[1]);
    // The table takes at most the first 13 low cards, so the last one is still free.
    p.hand.push_back(low.back());
    return p;
}

TEST(CasinoBrain, SkippingGroupsChangesNeitherTheFollowUpsNorTheChoice) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        const Position p = CrowdedPosition(seed);
        for (int level : {1, 2}) {
            const Weights w = Weights::ForLevel(static_cast<AILevel>(level));
            // Rebuilds the whole list the mind chooses from: takes, then lay-offs, then discards.
            // The order matters, because the draw below picks by position among the equal best.
            auto all = SlowTakes(p.hand, p.field);
            const auto lay = SlowLayoffs(p.hand, p.field);
            all.insert(all.end(), lay.begin(), lay.end());
            for (size_t i = 0; i < p.hand.size(); ++i) {
                all.push_back(SlowDiscard(p.hand, i, p.field, w));
                EXPECT_EQ(Describe(DetectDiscard(p.hand, p.field, w)[i]), Describe(all.back())) << "seed " << seed;
            }
            std::vector<int> best;
            SetEvaluateValue(all, w, best);
            Table t = At("S6", "", "", 1);
            t.Seats[1].Cards = p.hand;
            t.Field = p.field;
            for (uint32_t draw = 1; draw <= 3; ++draw) {
                // Two generators with the same seed give the same draw. The moves agree only if
                // the mind draws once, over a best list of the same length and order, so a group
                // wrongly skipped or listed shows up here.
                Engine::Random slowRng(draw), rng(draw);
                const AIPattern& expected = all[static_cast<size_t>(
                    best[static_cast<size_t>(slowRng.Range(0, static_cast<int>(best.size())))])];
                const ActionSelect a = Brain::ForLevel(level)->Select(t, 1, rng);
                EXPECT_EQ(a.action, expected.action) << "seed " << seed << " level " << level;
                EXPECT_EQ(a.hand, expected.hand) << "seed " << seed << " level " << level;
                // SlowDiscard names no places, so places are compared only for takes and lay-offs.
                if (a.action != ActionType::Discard) {
                    EXPECT_EQ(a.fieldIndices, expected.fieldIndices) << "seed " << seed << " level " << level;
                }
            }
        }
    }
}

TEST(CasinoBrain, DiscardValuesAndWorkedScores) {
    struct Case {
        const char* card;
        float value;
    };
    for (const Case c : {Case{"S2", 0.2f},
                         {"D10", 0.0f},
                         {"HA", 0.4f},
                         {"SA", 0.4f},
                         {"S3", 0.8f},
                         {"S10", 0.45f},
                         {"SQ", 0.9f},
                         {"H2", 0.95f},
                         {"C10", 0.55f},
                         {"DK", 1.0f}})
        EXPECT_NEAR(GetDiscardEvaluateValue(One(c.card)), c.value, 1e-6) << c.card;

    const Weights adv = Weights::ForLevel(AILevel::Advanced);
    AIPattern take;
    take.action = ActionType::TakeBuild;
    take.getCardNum = 2;
    take.getSpadeNum = 1;
    // Two cards and one spade: 2/20 + 1/13 is about 0.177, and a fifth of that is about 0.035.
    EXPECT_NEAR(Evaluate(take, adv), (2.0 / 20 + 1.0 / 13) / 5, 1e-6);
    AIPattern discard;
    discard.action = ActionType::Discard;
    discard.discard_ev = 1.0f;
    // A discard with no follow-up, even of the card given up most readily, scores well below the
    // plain take above.
    EXPECT_NEAR(Evaluate(discard, adv), 0.01, 1e-6);
    const Weights mid = Weights::ForLevel(AILevel::Intermediate);
    // The spade set above is still counted in `take`; the intermediate score of 3/20 = 0.15 shows
    // that it adds nothing at this level.
    take.getCardNum = 3;
    EXPECT_NEAR(Evaluate(take, mid), 3.0 / 20, 1e-6) << "only the cards count";
    AIPattern layoff = take;
    layoff.action = ActionType::Layoff;
    EXPECT_NEAR(Evaluate(layoff, mid), 3.0 / 20, 1e-6);
}

// ---- the choice in fixed positions -------------------------------------------------------------------------------

struct Choice {
    int level;
    const char* hand;
    const char* places;
    int owed;  // the place the computer owes, -1 for none
    ActionType action;
    const char* card;
    std::vector<int> slots;
    const char* name;
};

constexpr ActionType Take = ActionType::TakeBuild, Build = ActionType::Layoff, Trail = ActionType::Discard;

TEST(CasinoBrain, ChoosesInFixedPositions) {
    // Some sums behind the table. C4 takes both twos for three cards, against two for the ace. HA
    // laid on S3 H4 makes eight for D8 and brings home four cards, while C7 would bring three. D10
    // sweeps 3, 9, 7 and 1 as 3+7 and 9+1.
    const Choice cases[] = {
        {0, "H5 D10", "S5", -1, Take, "H5", {0}, "no build for a lone five: it takes"},
        {0, "H4 C6 D10", "S4", -1, Build, "C6", {0}, "the beginner builds before it takes"},
        {0, "C7 D2 H3", "S9 | S3 H4 | HA", 1, Take, "C7", {1}, "the beginner takes what it owes, not builds"},
        {1, "C4 HA", "SA | C2 | D2", -1, Take, "C4", {1, 2}, "counting cards, two twos beat an ace"},
        {2, "C4 HA", "SA | C2 | D2", -1, Take, "HA", {0}, "aces and spades outweigh a card more"},
        {1, "C7 HA D8", "S9 | - | S3 H4", 2, Take, "C7", {2}, "the intermediate takes what it owes"},
        {2, "C7 HA D8", "S9 | - | S3 H4", 2, Build, "HA", {2}, "the advanced builds again for more"},
        {2, "D10 H3", "S3 | H9 | C7 | DA", -1, Take, "D10", {0, 1, 2, 3}, "the big casino sweeps the table"},
        {1, "HK SK", "S2 | H3 | D4", -1, Trail, "HK", {}, "two kings, nothing to take: the heart goes"},
        {2, "HK SK", "S2 | H3 | D4", -1, Trail, "HK", {}, "two kings, nothing to take: the heart goes"},
        {2, "C9 HQ", "S5 | H6 | D7 | S8", -1, Trail, "HQ", {}, "nothing to take: the card least worth keeping"},
        {1, "D10", "S2 | H3 | D4", -1, Trail, "D10", {}, "a last ten of diamonds scores nothing and still goes"},
        {2, "D10", "S2 | H3 | D4", -1, Trail, "D10", {}, "a last ten of diamonds scores nothing and still goes"},
    };
    for (const auto& c : cases) {
        Table t = At("S6", c.hand, c.places, 1);
        t.Seats[1].ForceGetFieldIndex = c.owed;
        auto brain = Brain::ForLevel(c.level);
        // Each position has one right answer, so the draw must not change it; several seeds would
        // show a tie that should not be there.
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            Engine::Random rng(seed);
            const ActionSelect a = brain->Select(t, 1, rng);
            EXPECT_TRUE(t.IsLegal(1, a)) << c.name;
            EXPECT_EQ(a.action, c.action) << c.name;
            EXPECT_EQ(CardName(a.hand), c.card) << c.name;
            if (a.action != ActionType::Discard) {
                EXPECT_EQ(a.fieldIndices, c.slots) << c.name;
            }
        }
    }
}

TEST(CasinoBrain, TwoSevensAreOneTakeTwiceAndEqualBestMovesAreDrawnEvenly) {
    // The rank pass and the group pass both find places 0 and 1. The repeat is kept on purpose in
    // the expected list: both entries hold three cards with one spade.
    const auto takes = DetectTakeBuild(C("C7"), Places("S7 | H7"));
    ASSERT_EQ(takes.size(), 2u) << "the sevens of the rank, then the group of two places";
    EXPECT_EQ(Describe(takes[0]), Describe(takes[1]));

    // Either four builds on the single four for the other: equal scores.
    const Table t = At("S6", "H4 C4", "D4", 1);
    for (int level : {1, 2}) {
        auto brain = Brain::ForLevel(level);
        int hearts = 0;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            Engine::Random rng(seed);
            const ActionSelect a = brain->Select(t, 1, rng);
            ASSERT_EQ(a.action, ActionType::Layoff);
            hearts += a.hand == CardID::H4;
        }
        // An even draw gives about 200 of 400 with a spread of 10, so these limits lie five
        // spreads away. The seeds are fixed, so the result does not vary from run to run.
        EXPECT_GT(hearts, 150) << level;
        EXPECT_LT(hearts, 250) << level;
    }
}

// Here the judge is the table's own IsLegal and not the slow search, and the beginner is covered
// too, whose random tactics the comparisons above leave out.
TEST(CasinoBrain, EveryLevelMakesOnlyLegalMovesOnCrowdedTables) {
    for (int level = 0; level <= 2; ++level) {
        auto brain = Brain::ForLevel(level);
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            const Position p = RandomPosition(seed + 5000, 16);
            if (p.hand.empty()) continue;
            Table t = At("S6", "", "", 1);
            t.Seats[1].Cards = p.hand;
            t.Field = p.field;
            Engine::Random rng(seed);
            const ActionSelect a = brain->Select(t, 1, rng);
            EXPECT_TRUE(t.IsLegal(1, a)) << "level " << level << " seed " << seed;
        }
    }
    // The levels run from 0 to 2, so 3 must give no mind rather than fall back to another level.
    EXPECT_EQ(Brain::ForLevel(3), nullptr);
}

}  // namespace
}  // namespace Tavirone::Casino
