#pragma once
// The state of one Seven Bridge game and the steps that change it, one at a time: the deal, each draw, the turn's
// melds, lay-offs, re-sorts and its discard, the claims on a discard, the one reshuffle of the discard pile, and the
// accounting of a round, a match and the game. Every move is a plain value (ActionSelect, ActionPongChow) that the
// table checks before it applies it, whoever made it: the local player, a computer or a player in a room. A move
// the table does not allow at that moment is refused and changes nothing; online a refused move ends the game as a
// lost connection does.
//
// Seat numbers run 0 to PlayerNum - 1. Hand order is the order the players see: the local player's hand sorted by
// its chosen order after every draw, everyone else's in deal order with drawn cards at the end.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/versus/match.h"
#include "games/sevenbridge/rules.h"

namespace Tavirone::SevenBridge {

// A turn decision.
struct ActionSelect {
    enum class ActionType { Discard = 0, Meld = 1, Layoff = 2, Sort = 3 };
    ActionType Action = ActionType::Discard;
    Hand Cards;                // the card discarded, or the cards melded or laid off
    int LayoffMeldIndex = -1;  // the table meld a lay-off goes onto
};

// A claim decision on the last discard.
struct ActionPongChow {
    enum class ActionType { Pong = 0, Chow = 1, Skip = 2, Unable = 3 };
    ActionType Action = ActionType::Unable;
    Hand Cards;  // with Pong and Chow: the two hand cards that make the meld with the discard
};

// The rules a game is played by.
struct Rules {
    int PlayerNum = 4;
    int MatchNum = 1;
    bool IsGoalByDiscard = true;             // a seat goes out only by discarding its last card
    bool IsJoker = false;                    // the joker is in the pack
    bool IsRestrictPongChow1stTurn = false;  // no claims in the first lap of a round
    bool IsAllowMeldAfterPongChow = false;   // a claimer may meld and lay off before it discards
    bool operator==(const Rules&) const = default;
};

struct Seat {
    Hand Cards;
    SortType Sort = SortType::Rank;
    bool KeepSorted = false;                  // the local player's hand, sorted after every draw
    bool IsNoMeldLayoff = true;               // nothing melded, laid off or claimed this round
    bool IsMeld = false;                      // a meld of its own is on the table: only then may it lay off
    int Point = 0;                            // this round, 0 or less
    std::vector<ClaimPair> PongSet, ChowSet;  // the pairs it may claim the current discard with
};

class GameInfo {
  public:
    Rules Rule;
    int Round = 0;
    int DealerUid = 0;
    int TurnUid = 0;
    int WinnerUid = -1;       // the seat that went out; -1 for a drawn round
    bool IsCloseGoal = true;  // the turn seat began its turn with all seven cards, and not by a claim
    bool IsForceDiscard = false;
    bool Is1stTurn = true;
    int TurnPlayerNum = 1;

    int Next(int uid) const { return (uid + 1) % Rule.PlayerNum; }
    bool IsNextTurn(int uid) const { return uid == Next(TurnUid); }
    void BeginRound();
    void TurnAround();
    void SetTurnForce(int uid);
};

// Whose move the table waits for next.
enum class Phase {
    BeforeRound,  // a deal is due
    DrawCard,     // the turn seat draws
    Reshuffle,    // the pool ran dry: the discard pile but its top is to be turned into a new pool
    Select,       // the turn seat melds, lays off, re-sorts or discards
    PongChow,     // the other seats answer the claim question on the discard
    Judge,        // the round is over and to be scored
    DispResult,   // its points go into the totals
    BeforeNextRound,
    GameEnd
};

struct SelectReport {
    ActionSelect::ActionType action = ActionSelect::ActionType::Discard;
    int meldIndex = -1;  // the meld made or grown
    bool goal = false;   // the hand is empty: the round is won
    bool asked = false;  // after a discard: the other seats are asked whether they claim it
};
struct ClaimReport {
    int claimer = -1;  // -1: nobody claimed and the turn passed
    ActionPongChow::ActionType action = ActionPongChow::ActionType::Skip;
    int meldIndex = -1;
    bool goal = false;
};
struct JudgeReport {
    int winnerUid = -1;
    bool isClose = false;
    std::vector<int> points;
};
struct ResultReport {
    bool matchEnded = false;
    bool gameEnded = false;
};

class Table {
  public:
    GameInfo Info;
    MatchScore Score;
    std::vector<Seat> Seats;
    Hand Pool;                 // face down; the last card is drawn next
    Hand Discard;              // face up; the last card is the top
    std::vector<Hand> Meld;    // the table melds in the order they were laid down
    int MyUid = 0;             // the local player; -1 for none
    int PoolDryUpCounter = 0;  // reshuffles in this round
    bool DrawFlag = false;     // the round ended drawn

    Phase CurrentPhase() const { return _phase; }
    int MeldNum() const { return static_cast<int>(Meld.size()); }
    int CardsInPlay() const { return Info.Rule.IsJoker ? CardsInDeck + 1 : CardsInDeck; }
    int PlayerNum() const { return Info.Rule.PlayerNum; }
    const Hand& HandOf(int seat) const { return Seats[static_cast<size_t>(seat)].Cards; }

    // Totals back to 0. `dealer` is the seat drawn at random: the dealer moves on before the first round. False
    // for a seat count or a number of matches out of range.
    bool BeginGame(const Rules& rules, int dealer, int myUid);
    // Deals the uids of `order`, seven a seat in blocks from seat 0, the rest to the pool (the last on top).
    // Refused unless a deal is due and the order is a permutation of every card in play.
    bool BeginRound(std::span<const int> order);
    // After the deal: the local hand sorted.
    void FirstSort();

    // The turn seat draws the top of the pool.
    std::optional<CardID> DrawCard();
    // The cards a reshuffle moves: the discard pile but its top.
    int ReshuffleCount() const;
    // Turns the discard pile but its top into the pool: card k of the new pool, counted from the bottom, is pile
    // card order[k]. Refused unless a reshuffle is due and `order` is a permutation of 0 to ReshuffleCount() - 1.
    // Answers the cards that went back into the pool.
    std::optional<Hand> Reshuffle(std::span<const int> order);

    // Whether `action` is a move the turn seat may make now, and the move made.
    bool IsSelectable(int seat, const ActionSelect& action) const;
    std::optional<SelectReport> Select(int seat, const ActionSelect& action);

    // The claim question: which seats are asked, whether a seat has answered, whether an answer is allowed.
    bool IsAsked(int seat) const;
    bool HasAnswered(int seat) const { return _answered[static_cast<size_t>(seat)]; }
    bool CanClaim(int seat) const;
    bool IsAnswerable(int seat, const ActionPongChow& answer) const;
    bool Answer(int seat, const ActionPongChow& answer);
    // The claim once it is decided: a pong without the joker as soon as its seat has answered when `early` (single
    // play), else once every seat has: a pong, then a chow, then nobody. Nullopt while it waits for answers.
    std::optional<ClaimReport> ResolveClaim(bool early);

    std::optional<JudgeReport> Judge();
    std::optional<ResultReport> DispResult();
    bool BeforeNextRound();

    // Every card in play once: in a hand, the pool, the discard pile or a meld.
    bool HoldsEveryCardOnce() const;
    // The last round's judgement, for the records.
    const JudgeReport& LastJudge() const { return _judge; }

  private:
    bool IsHeld(int seat, std::span<const CardID> cards) const;
    void TakeFromHand(int seat, std::span<const CardID> cards);
    void AfterTurnEnds();
    void AskClaims();

    Phase _phase = Phase::BeforeRound;
    JudgeReport _judge;
    std::array<bool, MaxPlayerNum> _answered{};
    std::array<ActionPongChow, MaxPlayerNum> _answers{};
};

// The records a game keeps, counted from the table after each round's accounting.
struct RecordCounts : MatchRecords {
    int CloseNum = 0;  // rounds the human won close
    bool operator==(const RecordCounts&) const = default;
};
void CountRound(RecordCounts& records, const Table& table, int humanUid);

}  // namespace Tavirone::SevenBridge
