/*
 * Checks the shipped data against the code that reads it, and the saved settings and records. The
 * profiles, the layout, the terms and the rules pages are read from the data files, while the
 * refusals of a bad layout are tried on a text kept in the test. The record tests run on a stub
 * scene and set the table's fields by hand instead of playing rounds, so each result follows from
 * a few known values.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/terms.h"
#include "games/fiftyone/ai.h"
#include "games/fiftyone/fiftyone_test_util.h"
#include "games/fiftyone/layout.h"
#include "games/fiftyone/save_data.h"
#include "games/fiftyone/terms.h"
#include "tests/data_files.h"
#include "tests/engine_stubs.h"
#include "tests/profile_checks.h"
#include "tests/rules_pages.h"

namespace Tavirone::Fiftyone {
namespace {

using Tavirone::Testing::ReadDataFile;

TEST(FiftyoneData, FiveProfilesOneOfEachThreshold) {
    const std::set<int> types = Tavirone::Testing::CheckedProfileTypes("Fiftyone/data.json", 5);
    // A set drops duplicates, so five different types from five profiles mean that no type occurs
    // twice.
    EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4}));
    std::set<int> thresholds;
    for (int t : types)
        thresholds.insert(CallThreshold(t));
    // Types 0 to 4 give 40, 50, 45, 35 and 20 in turn; two types with the same threshold would
    // leave the set one short.
    EXPECT_EQ(thresholds, (std::set<int>{20, 35, 40, 45, 50})) << "every calling threshold is met at the table";
}

// Half a card of each size round a centre, for the overlap tests.
struct Box {
    float left, right, bottom, top;
    // The comparisons are strict, so boxes that share just an edge, such as 0 to 10 and 10 to 20,
    // do not overlap.
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};
Box CardBox(Engine::Vec2 c, float scale) {
    // Places are card centres, so half the scaled size goes to each side; y grows upward, which
    // makes the top the larger value.
    const float w = CardSize.x * scale / 2, h = CardSize.y * scale / 2;
    return {c.x - w, c.x + w, c.y - h, c.y + h};
}

// The banner, the header and the round's info bar take the top of the 640 × 1136 screen.
constexpr float InfoBarBottom = 100 + 86 + 40;

TEST(FiftyoneData, TheShippedLayoutKeepsEveryCardOnTheScreenAndApart) {
    const auto data = Engine::Json::Parse(ReadDataFile("Fiftyone/data.json"));
    DrawPosition dp;
    ASSERT_TRUE(ReadDrawPosition(data["layout"], dp));
    // The name marks the place a card belongs to: a whole hand or the whole field shares one name,
    // and the overlap test below skips pairs of equal names.
    std::vector<std::pair<std::string, Box>> boxes;
    for (int d = 0; d < MaxPlayerNum; ++d)
        for (int i = 0; i < HandCardNum; ++i)
            boxes.emplace_back("hand " + std::to_string(d), CardBox(HandCardPlace(dp, d, i), HandCardScale(d)));
    for (int i = 0; i < FieldCardNum; ++i)
        boxes.emplace_back("field", CardBox(FieldCardPlace(dp, i), 1));
    boxes.emplace_back("pool", CardBox(dp.Pool, 1));
    boxes.emplace_back("discard", CardBox(dp.Discard, 1));
    for (const auto& [what, b] : boxes) {
        // The origin is the middle of the screen, so its edges lie at 640 / 2 = 320 and 1136 / 2 =
        // 568.
        EXPECT_GE(b.left, -320) << what;
        EXPECT_LE(b.right, 320) << what;
        EXPECT_GE(b.bottom, -568) << what;
        // The bars take 100 + 86 + 40 = 226 from the top, so no card may reach above 568 - 226 =
        // 342.
        EXPECT_LE(b.top, 568 - InfoBarBottom) << what << " under the banner, the header or the info bar";
    }
    // One tap must not pick from two places: no card of one place overlaps a card of another, and the cards of a
    // row only overlap their neighbours in that row.
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].first != boxes[j].first) {
                EXPECT_FALSE(boxes[i].second.Overlaps(boxes[j].second)) << boxes[i].first << " and " << boxes[j].first;
            }
    // Cards of one row were left out of the overlap test, so the two rows that must not overlap at
    // all are checked by their intervals.
    EXPECT_GE(dp.IntervalCard[0], CardSize.x) << "the local hand's cards lie side by side, each tappable whole";
    EXPECT_GE(dp.IntervalField, CardSize.x);
    // The local seat's balloon stands in the middle of the screen, the others at the x of their
    // plate, and both at the height of the hand.
    EXPECT_EQ(BalloonPlace(dp, 0), (Engine::Vec2{0, dp.CardBase[0].y}));
    EXPECT_EQ(BalloonPlace(dp, 3), (Engine::Vec2{dp.PlayerWindow[3].x, dp.CardBase[3].y}));
    for (int d = 1; d < MaxPlayerNum; ++d) {
        // The middle is taken between the left edge of the first card and the right edge of the
        // last. The half widths cancel out, so it equals the base plus two intervals: a base of
        // -262 and an interval of 28 put the plate at -206. One unit of rounding is allowed.
        const float left = dp.CardBase[static_cast<size_t>(d)].x - CardSize.x * ComCardScale / 2;
        const float right = HandCardPlace(dp, d, HandCardNum - 1).x + CardSize.x * ComCardScale / 2;
        EXPECT_NEAR(dp.PlayerWindow[static_cast<size_t>(d)].x, (left + right) / 2, 1) << "plate centred on hand " << d;
    }
}

TEST(FiftyoneData, ALayoutMissingASeatOrAnIntervalIsRefused) {
    const std::string good =
        R"({"CardBase": [[-192,-370],[-262,200],[-262,410],[150,410],[150,200]], "IntervalCard": [96,28,28,28,28],
            "PlayerWindow": [[0,-270],[-206,118],[-206,328],[206,328],[206,118]], "Pool": [-70,0], "Discard": [70,0],
            "ScoreLabel": [[-200,-270],[-270,200],[-270,410],[270,410],[270,200]],
            "FieldBase": [-192,-170], "IntervalField": 96})";
    DrawPosition dp;
    // The unchanged text must be accepted first, so that a refusal below can be put down to the
    // one edit made.
    ASSERT_TRUE(ReadDrawPosition(Engine::Json::Parse(good), dp));
    EXPECT_EQ(HandCardPlace(dp, 2, 4), (Engine::Vec2{-262 + 4 * 28, 410}));
    EXPECT_EQ(FieldCardPlace(dp, 3), (Engine::Vec2{-192 + 3 * 96, -170}));
    EXPECT_EQ(dp.ScoreLabel[3], (Engine::Vec2{270, 410}));
    EXPECT_EQ(HandCardScale(0), 1.0f);
    EXPECT_EQ(HandCardScale(4), ComCardScale);
    struct Case {
        const char* from;
        const char* to;
        const char* why;
    };
    // Each row makes a single edit at the first match of its text. Cutting "[[-192,-370]," leaves
    // CardBase with four places for five seats, and cutting ",[270,200]]" does the same to
    // ScoreLabel.
    const Case cases[] = {
        {"[[-192,-370],", "[", "a seat is missing"},
        {"\"IntervalField\": 96", "\"IntervalField\": 0", "no interval between field cards"},
        {"[96,28", "[96,-28", "a negative interval"},
        {"\"Discard\": [70,0]", "\"Discard\": [70]", "a point of one number"},
        {"\"Pool\": [-70,0],", "", "no pool"},
        {",[270,200]]", "]", "a score label is missing"},
    };
    for (const Case& c : cases) {
        std::string text = good;
        // If the good layout is edited so that a search text no longer occurs, replace throws for
        // the position npos, and the case cannot pass unnoticed.
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        DrawPosition out;
        // 123 differs from the 96 and the 0 in the texts, so a reader that wrote this value before
        // refusing the layout would be caught.
        out.IntervalField = 123;
        EXPECT_FALSE(ReadDrawPosition(Engine::Json::Parse(text), out)) << c.why;
        EXPECT_EQ(out.IntervalField, 123) << "untouched: " << c.why;
    }
}

TEST(FiftyoneData, TermsInBothLanguagesAndRulesPages) {
    const Engine::Json terms = Engine::Json::Parse(ReadDataFile("terms/fiftyone.json"));
    for (const char* key : Term::All)
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(terms[key][lang].AsString().empty()) << key << " " << lang;
    const Engine::Json shared = Engine::Json::Parse(ReadDataFile("terms/versus.json"));
    for (const char* key : {"00046", "00047", "00048", "00049", "00051", "00052", "00061", "00105"})
        for (const char* lang : Engine::Terms::Languages)
            EXPECT_FALSE(shared[key][lang].AsString().empty()) << key << " " << lang;
    for (const std::string& page : Tavirone::Testing::CheckedRulesPages("fiftyone"))
        EXPECT_NE(page.find("52"), std::string::npos) << "the page says that 52 counts as 51";
}

// ---- the records -----------------------------------------------------------------------------------------------

class FiftyoneSaveData : public ::testing::Test {
  protected:
    // The stub must stay declared before the reference, since members are set up in this order and
    // data is bound to a part of it.
    Stubs::SceneWith<SaveData> stub;
    SaveData& data = stub.part;
};

TEST_F(FiftyoneSaveData, FirstStartRoundTripAndReset) {
    data.Load();
    EXPECT_EQ(data.PlayerNum, 4);
    EXPECT_EQ(data.RoundNum, 5);
    EXPECT_EQ(data.GameSpeed, 5);
    EXPECT_EQ(data.GamePlayNum + data.GameWinNum + data.RoundPlayNum + data.RoundWinNum + data.FiftyoneSuccessNum +
                  data.CallSuccessNum,
              0);
    data.PlayerNum = 3;
    data.RoundNum = 10;
    data.GameSpeed = 9;
    data.FiftyoneSuccessNum = 2;
    data.CallSuccessNum = 7;
    data.GameWinNum = 1;
    data.Save();
    // The fallback of -1 would show up if the value were stored under another key.
    EXPECT_EQ(data.GetInt("FiftyoneSuccessNum", -1), 2) << "the key is the value's name";
    // A second object starts with its own members, so the values it shows after Load have come
    // through the store.
    SaveData& again = stub.scene.Add<SaveData>();
    again.Load();
    EXPECT_EQ(again.PlayerNum, 3);
    EXPECT_EQ(again.RoundNum, 10);
    EXPECT_EQ(again.GameSpeed, 9);
    EXPECT_EQ(again.CallSuccessNum, 7);
    // The reset clears the counters in this object and leaves the choices of seats and rounds.
    again.ResetRecord();
    EXPECT_EQ(again.FiftyoneSuccessNum + again.CallSuccessNum + again.GameWinNum, 0);
    EXPECT_EQ(again.RoundNum, 10) << "the settings stay";
    EXPECT_EQ(again.PlayerNum, 3);
}

// A stored seat count of 6 or more once indexed past the five seats. Load keeps it as stored (the settings' switch
// opens on its first choice for a value it does not list, and only what it confirms is stored), and the table
// refuses to seat it.
TEST_F(FiftyoneSaveData, AStoredSeatCountOutOfRangeIsKeptAndNeverSeated) {
    // 9 and 6 lie above the five seats; 2 and -1 lie below the three that the next test seats
    // successfully.
    for (int stored : {9, 6, 2, -1}) {
        data.SetInt("PlayerNum", stored);
        data.Load();
        EXPECT_EQ(data.PlayerNum, stored) << "the stored value is left as it is";
        Table t;
        EXPECT_FALSE(t.BeginGame(data.PlayerNum, data.RoundNum, 0)) << stored;
        EXPECT_TRUE(t.Seats.empty());
    }
}

TEST_F(FiftyoneSaveData, RecordsRoundsDeclarationsAndTheGame) {
    Table t;
    ASSERT_TRUE(t.BeginGame(3, 3, 0));
    struct Round {
        const char* what;
        int declarer;
        int myRanking;
        int myScore;
        int gameWinner;
    };
    // A game winner of -1 means that the game goes on, so only the third round ends it, and seat 2
    // wins.
    const Round rounds[] = {
        {"my stop at 51", 0, 1, 51, -1},
        {"a computer's call that I win by my hand", 1, 1, 33, -1},
        {"my call, failed", 0, 3, 30, 2},
    };
    // Experience comes with the end of the game: nothing for the first two rounds, then 3 for a
    // lost game of three rounds.
    int expectedRewardExp[] = {0, 0, 3};
    for (size_t r = 0; r < 3; ++r) {
        t.Info.Round = static_cast<int>(r) + 1;
        // The seat whose turn it is counts as the declarer, which is how RecordRound tells my
        // declaration from a computer's.
        t.Info.TurnUid = rounds[r].declarer;
        t.Seats[0].Ranking = rounds[r].myRanking;
        t.Seats[0].Score = rounds[r].myScore;
        t.Info.GameWinnerUid = rounds[r].gameWinner;
        const GameReward reward = data.RecordRound(t);
        EXPECT_EQ(reward.Exp, expectedRewardExp[r]) << rounds[r].what;
        EXPECT_EQ(reward.Coin, 0) << rounds[r].what;
    }
    EXPECT_EQ(data.RoundPlayNum, 3);
    EXPECT_EQ(data.RoundWinNum, 2);
    // Only the first round is both declared and won by seat 0, and its 51 makes it a stop; the
    // call in the third round ends at ranking 3 and counts for nothing.
    EXPECT_EQ(data.FiftyoneSuccessNum, 1);
    EXPECT_EQ(data.CallSuccessNum, 0) << "a round won without declaring counts no declaration";
    EXPECT_EQ(data.GamePlayNum, 1);
    EXPECT_EQ(data.GameWinNum, 0);

    // My winning call in a game I win: 2 × 3 experience and a coin.
    t.Info.TurnUid = 0;
    t.Seats[0].Ranking = 1;
    // Any score below 51 that wins on my own declaration is recorded as a call, so 44 raises
    // CallSuccessNum and not the stops.
    t.Seats[0].Score = 44;
    t.Info.GameWinnerUid = 0;
    EXPECT_EQ(data.RecordRound(t), (GameReward{6, 1}));
    EXPECT_EQ(data.CallSuccessNum, 1);
    EXPECT_EQ(data.GameWinNum, 1);
}

}  // namespace
}  // namespace Tavirone::Fiftyone
