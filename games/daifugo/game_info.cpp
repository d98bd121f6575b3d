/*
 * Keeps the state of a game, its round and the cards on the field, and answers which plays are
 * allowed. BeginGame() comes before BeginRound(), and ClearField() empties the field within a
 * round. FieldStairsMaxCpower holds the top power of the run on the field, or -1 for none, and
 * feeds both the legality check and the reading of the next run's joker.
 */
#include "games/daifugo/game_info.h"

#include <algorithm>

#include "core/versus/finish_order.h"
#include "engine/app.h"
#include "games/daifugo/cards_util.h"

namespace Tavirone::Daifugo {

void GameInfo::BeginGame(int playerNum) {
    PlayerNum = playerNum;
    TurnUid = 0;
    // BeginRound() counts up first, so the first round is number 1.
    Round = 0;
    FillTurnRing(playerNum);
}

void GameInfo::BeginRound() {
    IsKakumei = IsTempKakumei = IsTieDown = IsSomeoneGoal = IsIdleClear = false;
    PassCount = 0;
    ++Round;
    ClearCount = CurrentPlayerNum = PlayerNum;
    Field.clear();
    FieldSet.clear();
    TieDownJudge.clear();
    FieldStairsMaxCpower = -1;
}

// Passes over seats that have reached their goal.
void GameInfo::TurnAround(const Seats& players) {
    TurnUid = NextSeatInPlay(TurnUid, static_cast<int>(players.size()),
                             [&players](int seat) { return !players[seat]->IsGoal; });
}

void GameInfo::ClearField(const Seats& players) {
    Field.clear();
    FieldSet.clear();
    for (CommonPlayer* p : players)
        p->Fields.clear();
    PassCount = 0;
    // The temporary turn swapped the shared card order, so a second swap restores it. IsKakumei
    // stays, as it outlasts the field.
    if (IsTempKakumei) {
        IsTempKakumei = false;
        CardData::Reverse();
    }
    IsTieDown = false;
    IsSomeoneGoal = false;
    ClearCount = CurrentPlayerNum;
    FieldStairsMaxCpower = -1;
}

// Sorts the caller's list, which must not be empty. Powers 5, 6 and a joker give 7 over an old top
// of 4, but otherwise 6, the joker counting as 4. Powers 5 and 7 with a joker give 7.
int GameInfo::StairsTop(CardList& cards, int old) const {
    CardsUtil::SortByCurrentPower(cards);
    if (!CardsUtil::HasJoker(cards)) return cards.back()->Cpower();
    const int n = static_cast<int>(cards.size());
    const int base = cards.front()->Cpower();
    auto holds = [&](int p) {
        return std::any_of(cards.begin(), cards.end(),
                           [p](const CardData* c) { return !c->IsJoker() && c->Cpower() == p; });
    };
    // Right above the run it beat, the joker can only stand at the top.
    if (holds(old + 1)) return old + n;
    // The joker fills a gap inside the run, or else counts below the weakest card.
    return holds(base + n - 1) ? base + n - 1 : base + n - 2;
}

void GameInfo::UpdateStairsMaxCpower(bool madeRevolution) {
    if (Field.size() < 3) {
        FieldStairsMaxCpower = -1;
        return;
    }
    // A copy, because StairsTop() sorts its argument and Field must keep its order. After a
    // revolution the old top belongs to the reversed order, so -1 replaces it.
    CardList field = Field;
    FieldStairsMaxCpower = StairsTop(field, madeRevolution ? -1 : FieldStairsMaxCpower);
}

int GameInfo::GetStairsMaxCpower(CardList& cards) const {
    return StairsTop(cards, FieldStairsMaxCpower);
}

// Follows IsKakumei alone; IsTempKakumei does not change the answer.
Rank GameInfo::StrongestRank() const {
    return IsKakumei ? Rank::R3 : Rank::R2;
}

bool GameInfo::IsRestrictedCards(const CardList& cards) const {
    const Rank forbidden = StrongestRank();
    if (IsFoulRule1 && CardsUtil::IsTargetRankSet(cards, forbidden)) return true;
    if (IsFoulRule2 && cards.size() == 1 && cards[0]->IsJoker()) return true;
    // Eights are restricted only while the eight-cut rule is on too.
    if (IsFoulRule3 && IsEightCut && CardsUtil::IsTargetRankSet(cards, Rank::R8)) return true;
    return false;
}

bool GameInfo::IsLegal(const CardList& selection) const {
    return CardsUtil::IsLegalPlay(selection, Field, FieldSet, IsSpade3WinJoker, FieldStairsMaxCpower, IsTieDown);
}

const char* GameInfo::DaifugoClassTerm(DaifugoClass c) {
    switch (c) {
        case DaifugoClass::Daifugo:
            return "00100";
        case DaifugoClass::Fugo:
            return "00106";
        case DaifugoClass::Hinmin:
            return "00108";
        case DaifugoClass::Daihinmin:
            return "00109";
        // Heimin and any value not listed above share this term.
        default:
            return "00107";
    }
}

std::string GameInfo::DaifugoClassToString(DaifugoClass c) {
    return Engine::App::Current().Texts().Text(DaifugoClassTerm(c));
}

}  // namespace Tavirone::Daifugo
