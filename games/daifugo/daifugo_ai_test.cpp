#include <fstream>
#include <sstream>

#include "games/daifugo/ai.h"
#include "games/daifugo/cards_util.h"
#include "games/daifugo/com_player.h"
#include "games/daifugo/daifugo_test_util.h"
#include "games/daifugo/referee.h"

namespace Tavirone::Daifugo {
namespace {

using namespace Testing;

const AITypes& Weights() {
    return ShippedWeights();
}

// Four (or more) computer seats on one table.
class Table : public DaifugoTest {
  protected:
    void Seat(int n = 4) {
        for (int i = 0; i < n; ++i) {
            owned.push_back(std::make_unique<ComPlayer>(i, "p" + std::to_string(i), gi, &Weights(), 0, 2, i));
            seats.push_back(owned.back().get());
        }
        gi.BeginGame(n);
        gi.BeginRound();
        referee.BeginRound();
    }
    std::vector<std::string> CandidateNames(ComPlayer& p) {
        ActionSelect a;
        p.Brain().Select(a);
        std::vector<std::string> names;
        for (const auto& m : p.Brain().Candidates())
            names.push_back(m.Pass ? "pass" : Names(m.SendCards));
        return names;
    }
    // Plays brain against brain until the round ends; false when it does not within `turns`.
    bool PlayOut(int turns) {
        ActionSelect action;
        for (int t = 0; t < turns; ++t) {
            CommonPlayer& p = *seats[static_cast<size_t>(gi.TurnUid)];
            p.SelectBegin();
            p.SelectDo(action);
            referee.Put(p, action);
            const auto r = referee.Judge(p, action.IsPass);
            CardList discard;
            if (r.clearFlag) referee.ClearTable(discard);
            if (referee.IsRoundOver()) return true;
            referee.PassTurn(r);
        }
        return false;
    }
    GameInfo gi;
    std::vector<std::unique_ptr<ComPlayer>> owned;
    Seats seats;
    Referee referee{gi, seats};
};

bool Contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST_F(Table, TheShippedWeightsPassTheirCheckAndBadOnesDoNot) {
    Weights();
    AIParameter flat = Weights().types[0];
    std::string error;
    flat.Number[5] = flat.Number[4];  // keeping a card as good as shedding it
    EXPECT_FALSE(AITypes::Check(flat, error));
    AIParameter low = Weights().types[0];
    low.Number.fill(100);
    low.Number[0] = 5000;
    for (int n = 1; n < 15; ++n)
        low.Number[n] = 100 - n;
    EXPECT_FALSE(AITypes::Check(low, error)) << "an ordinary hand can score below 0";
    AIParameter greedy = Weights().types[0];
    greedy.Number[0] = 1000;
    EXPECT_FALSE(AITypes::Check(greedy, error)) << "an empty hand must outweigh all";
    AITypes out;
    EXPECT_FALSE(AITypes::CreateFromJSON(R"({"type0": {"CardPower": [1, 2]}})", out, error));
}

TEST_F(Table, CandidatesOnASingleUnderTieDown) {
    Seat();
    seats[0]->Cards = Hand("H7 S9 Joker D10");
    gi.Field = Hand("S5");
    gi.FieldSet = {Hand("S4"), Hand("S5")};
    gi.IsTieDown = true;
    gi.TieDownJudge = Hand("S5");
    const auto names = CandidateNames(*owned[0]);
    EXPECT_EQ(names[0], "pass");
    EXPECT_TRUE(Contains(names, "S9"));
    EXPECT_TRUE(Contains(names, "Joker"));
    EXPECT_FALSE(Contains(names, "H7"));
    EXPECT_FALSE(Contains(names, "D10"));
}

TEST_F(Table, OnlyTheSpadeThreeAnswersTheJoker) {
    Seat();
    seats[0]->Cards = Hand("S3 H4 D2 CA");
    gi.IsSpade3WinJoker = true;
    gi.Field = Hand("Joker");
    gi.FieldSet = {gi.Field};
    EXPECT_EQ(CandidateNames(*owned[0]), (std::vector<std::string>{"pass", "S3"}));
}

TEST_F(Table, RunsWithTheJokerAtALead) {
    Seat();
    seats[0]->Cards = Hand("S5 S7 Joker");
    EXPECT_TRUE(Contains(CandidateNames(*owned[0]), "S5 Joker S7"));
    // The joker's continuation starts at the hand position after the members, not after the joker.
    seats[0]->Cards = Hand("S3 S4 S6 Joker");
    auto names = CandidateNames(*owned[0]);
    EXPECT_TRUE(Contains(names, "S3 S4 Joker"));
    EXPECT_FALSE(Contains(names, "S3 S4 Joker S6"));
}

TEST_F(Table, PassIsChosenWhenNothingScoresAboveZero) {
    Seat();
    seats[0]->Cards = Hand("H2 C2");
    gi.Field = Hand("S5");
    gi.FieldSet = {gi.Field};
    ActionSelect a;
    owned[0]->Brain().Select(a);
    EXPECT_TRUE(a.IsPass);
    for (const auto& m : owned[0]->Brain().Candidates())
        EXPECT_EQ(m.GetScore(Weights().types[0]), 0);
    PossibleSet passAtLead(gi, {}, Hand("H2 C2"), true);
    gi.Field.clear();
    EXPECT_EQ(passAtLead.GetScore(Weights().types[0]), -100);
}

TEST_F(Table, CombinationCountAndUnbeatablePlays) {
    Seat();
    EXPECT_EQ(PossibleSet(gi, Hand("S8"), Hand("S3 S4 S5 H5 D5 C9 Joker"), false).GetCombinationMinimum(), 5);
    EXPECT_EQ(PossibleSet(gi, Hand("S8"), Hand("S3 S4 S5 S6 S7 H7"), false).GetCombinationMinimum(), 2);
    gi.FieldSet = {Hand("S2"), Hand("H2")};
    EXPECT_TRUE(PossibleSet(gi, Hand("SA"), Hand("D2 C2 S4"), false).IsSteadilyClear());
    EXPECT_FALSE(PossibleSet(gi, Hand("SA"), Hand("D2 S4"), false).IsSteadilyClear());
}

TEST_F(Table, ExchangeChoicesByClass) {
    Seat();
    ComPlayer& p = *owned[0];
    p.Cards = Hand("S3 H3 D4 C4 H8 S9 DJ CQ SK HA S2");
    p.MyClass = DaifugoClass::Daifugo;
    p.ChangeCardsDo();
    EXPECT_EQ(Names(p.ChangeAction.ChangeCards), "S9 DJ");
    gi.IsEightCut = false;
    p.ChangeCardsDo();
    EXPECT_EQ(Names(p.ChangeAction.ChangeCards), "H8 S9");
    p.MyClass = DaifugoClass::Fugo;
    p.Cards = Hand("S5 H5 D9 C9");
    p.ChangeCardsDo();
    EXPECT_EQ(Names(p.ChangeAction.ChangeCards), "S5");
    p.MyClass = DaifugoClass::Hinmin;
    p.Cards = Hand("Joker S2 H2");
    p.ChangeCardsDo();
    EXPECT_EQ(Names(p.ChangeAction.ChangeCards), "Joker");
    p.MyClass = DaifugoClass::Daihinmin;
    p.ChangeCardsDo();
    EXPECT_EQ(Names(p.ChangeAction.ChangeCards), "Joker H2");
}

TEST_F(Table, TheLastTwoNeverPassForEverOnAnEmptyTable) {
    // After a revolution each holds a 3 and an 8: whatever either leads leaves a forbidden card, so every play
    // scores 0. Once passes have cleared the idle table, the leader must play.
    Seat();
    seats[0]->IsGoal = seats[1]->IsGoal = true;
    gi.CurrentPlayerNum = gi.ClearCount = 2;
    gi.IsKakumei = true;
    CardData::Reverse();
    seats[2]->Cards = Hand("S3 S8");
    seats[3]->Cards = Hand("H3 H8");
    gi.TurnUid = 2;
    EXPECT_TRUE(PlayOut(50));
}

TEST_F(Table, MiyakoOchiThatLeavesNobodyEndsTheRoundAndPlacesEveryone) {
    Seat();
    gi.IsMiyakoOchi = true;
    seats[0]->MyClass = DaifugoClass::Daifugo;
    seats[0]->Cards = Hand("S5 S6");
    // Seats 1 and 2 go out on 2s (fouls), then seat 3 goes out first in order and the Daifugo falls.
    const char* outs[] = {"S2", "H2", "C9"};
    for (int s = 1; s <= 3; ++s) {
        seats[s]->Cards = Hand(outs[s - 1]);
        gi.ClearField(seats);
        referee.Put(*seats[s], {false, Hand(outs[s - 1])});
        referee.Judge(*seats[s], false);
    }
    EXPECT_TRUE(referee.IsRoundOver());
    referee.CompleteRanking();
    EXPECT_EQ(seats[3]->Ranking, 0);
    EXPECT_EQ(seats[2]->Ranking, 1);  // the later foul stands above the first
    EXPECT_EQ(seats[1]->Ranking, 2);
    EXPECT_EQ(seats[0]->Ranking, 3);  // the fallen Daifugo is last
}

TEST_F(Table, TheHumanMayPlayWhatTheBrainsScanMisses) {
    // Tied down on spades and clubs, with C7 and the joker on the table: SK CK follows the suits of the play
    // before the joker's, so passing is not the only move.
    Seat();
    seats[0]->Cards = Hand("SK CK H4");
    gi.FieldSet = {Hand("S5 C5"), Hand("S6 C6"), Hand("C7 Joker")};
    gi.Field = gi.FieldSet.back();
    gi.IsTieDown = true;
    gi.TieDownJudge = Hand("S6 C6");
    EXPECT_TRUE(gi.IsLegal(Hand("SK CK")));
    EXPECT_FALSE(owned[0]->Brain().IsOnlyPassSelectable());
    seats[0]->Cards = Hand("S4 C4 HK DK");
    EXPECT_TRUE(owned[0]->Brain().IsOnlyPassSelectable());
}

}  // namespace
}  // namespace Tavirone::Daifugo
