#pragma once
// The computer player's brain. It lists every combination the hand can put on the table, the pass first, scores
// each by the hand it leaves behind with the weights of its type, and plays the best; a pass wins unless some play
// scores above 0. What it leaves is judged by how strong and how few its cards are, in how few combinations they
// can be played out, whether the play can be beaten, and whether it spends the hand's strongest card.

#include <array>
#include <string>
#include <vector>

#include "games/daifugo/game_info.h"

namespace Tavirone::Daifugo {

// One set of weights. Arrays indexed by rank go Ace 0 … King 12, joker 13; the others by a count 0 … 14.
struct AIParameter {
    std::array<int, 14> CardPower{};
    std::array<int, 14> CardRPower{};
    int weightCardPower = 1;
    std::array<int, 15> Combination{};
    int weightCombination = 1;
    std::array<int, 15> Number{};
    int weightNumber = 1;
    std::array<int, 15> MostPowerful{};
    int weightMostPowerful = 1;
    int SteadilyClear = 0;
    int SteadilyClear2 = 0;
};

// The six computer styles, type 0 to 5.
struct AITypes {
    static constexpr int Count = 6;
    std::array<AIParameter, Count> types{};

    // Reads {"type0": {...}, … "type5": {...}}. False, with the reason, when a set is missing, an array is short,
    // or the weights could not play sensibly: an ordinary remaining hand must score above 0, shedding a card must
    // usually beat keeping it, and emptying the hand must outweigh everything else.
    static bool CreateFromJSON(const std::string& json, AITypes& out, std::string& error);
    static bool Check(const AIParameter& p, std::string& error);
};

// One candidate: what it plays and what it leaves.
class PossibleSet {
  public:
    PossibleSet(const GameInfo& gi, const CardList& send, const CardList& remain, bool pass)
        : SendCards(send), RemainCards(remain), Pass(pass), _gi(&gi) {}

    CardList SendCards;
    CardList RemainCards;
    bool Pass = false;

    int GetScore(const AIParameter& w) const;
    int GetCombinationMinimum() const;
    bool IsSteadilyClear() const;
    bool IsRestrictedRemainCards() const;

  private:
    bool HasSameRankCards() const;
    const GameInfo* _gi;
};

class AIBase {
  public:
    AIBase(CommonPlayer& seat, const GameInfo& gi, const AITypes* params, int aiType)
        : _cp(seat), _gi(gi), _params(params), _type(aiType) {}

    void BeginRound() {}
    int ChangeCards(ActionChange& action) const;
    int Select(ActionSelect& action);
    // Whether no selection of the hand is a legal play on the table.
    bool IsOnlyPassSelectable() const;

    // The candidates of the last scan, the pass first.
    const std::vector<PossibleSet>& Candidates() const { return _move; }
    void Scan();
    int GetIndexMaximumScore() const;
    int AIType() const { return _type; }

  private:
    void Add(const std::vector<int>& positions);
    void ScanLead();
    void ScanSingle();
    void ScanPair();
    void ScanRun();
    void ScanSet(int size);
    void ExtendRun(std::vector<int>& members, int p, bool jokerUsed, int wanted);

    CommonPlayer& _cp;
    const GameInfo& _gi;
    const AITypes* _params;
    int _type;
    CardList _cards, _field;
    CardList _wsend, _wremain;
    std::vector<PossibleSet> _move;
};

}  // namespace Tavirone::Daifugo
