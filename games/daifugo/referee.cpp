/*
 * Applies the rules of a round to the shared GameInfo and the seats. Each turn runs Put, then
 * Judge, which reads the Field, FieldSet and PassCount that Put left; a set clearFlag calls for
 * ClearTable, and PassTurn moves on unless the same seat leads again. Judge changes state as well
 * as reporting it, so it must run once per turn. FinishOrder counts places from 1 and a seat's
 * Ranking from 0, hence the subtraction wherever one becomes the other.
 */
#include "games/daifugo/referee.h"

#include <algorithm>

#include "engine/log.h"
#include "games/daifugo/cards_util.h"

namespace Tavirone::Daifugo {

namespace {

// Judge tests only the number of cards, so a play of four or more sets off a revolution whatever
// its shape.
constexpr size_t RevolutionSize = 4;

bool IsLoneJoker(const CardList& cards) {
    return cards.size() == 1 && cards[0]->IsJoker();
}

}  // namespace

// With three seats and startSeat 2 the cards go to seats 2, 0, 1, 2 and so on. The start is used
// before any wrapping, so it must already be a valid index.
void Deal(const CardList& all, const std::vector<int>& order, const Seats& seats, int startSeat) {
    const int n = static_cast<int>(seats.size());
    int seat = startSeat;
    for (int index : order) {
        seats[static_cast<size_t>(seat)]->Cards.push_back(all[static_cast<size_t>(index)]);
        seat = (seat + 1) % n;
    }
}

void Referee::BeginRound() {
    _finish.BeginRound(static_cast<int>(_players.size()));
}

void Referee::Put(CommonPlayer& player, const ActionSelect& action) {
    if (action.IsPass) {
        ++_gi.PassCount;
        return;
    }
    _gi.Field.clear();
    for (CardData* c : action.TargetCards) {
        _gi.Field.push_back(c);
        player.RemoveFromHand(c);
    }
    // Sorted before the two copies are made, so the seat's record and FieldSet hold the play in
    // the same order as Field.
    CardsUtil::SortByPower(_gi.Field);
    player.Fields.push_back(_gi.Field);
    _gi.FieldSet.push_back(_gi.Field);
    // Any play restarts the count, so only passes in a row can clear the table.
    _gi.PassCount = 0;
    _gi.IsIdleClear = false;
}

JudgeResult Referee::Judge(CommonPlayer& player, bool wasPass) {
    JudgeResult r;
    GameInfo& gi = _gi;
    if (wasPass) {
        // With a ClearCount of 4 the third pass in a row clears the table. The clear is idle when
        // no play was lying there.
        if (gi.PassCount >= gi.ClearCount - 1) {
            r.clearFlag = true;
            gi.IsIdleClear = gi.FieldSet.empty();
        }
        return r;
    }
    const CardList& field = gi.Field;
    if (field.size() >= RevolutionSize) {
        gi.IsKakumei = !gi.IsKakumei;
        CardData::Reverse();
        r.kakumei = true;
        ++player.KakumeiLead;
        r.sounds.push_back("kakumei");
        Engine::Log::Info("革命!!");
    }
    // Four jacks reverse the order twice in one play, once as a revolution and once here.
    if (gi.IsElevenBack && field[0]->Rank == Rank::Jack && CardsUtil::IsSameRank(field)) {
        gi.IsTempKakumei = true;
        CardData::Reverse();
        r.elevenBack = true;
        r.sounds.push_back("elevenback");
        Engine::Log::Info("イレブンバック");
    }
    if (!CardsUtil::HasJoker(field) && !gi.IsTieDown) {
        const auto& set = gi.FieldSet;
        const size_t k = set.size();
        bool tie = false;
        // A tie-down needs the newest two or three plays to match in suit, as TieDownCount says;
        // with other values it never arises. The size checks keep the indexes inside FieldSet.
        if (gi.TieDownCount == 2 && k >= 2) tie = CardsUtil::IsSameSuit(set[k - 1], set[k - 2]);
        if (gi.TieDownCount == 3 && k >= 3)
            tie = CardsUtil::IsSameSuit(set[k - 1], set[k - 2]) && CardsUtil::IsSameSuit(set[k - 1], set[k - 3]) &&
                  CardsUtil::IsSameSuit(set[k - 2], set[k - 3]);
        if (tie) {
            gi.IsTieDown = true;
            r.tieDown = true;
            r.sounds.push_back("tiedown");
            Engine::Log::Info("縛り発生");
        }
    }
    if (gi.IsTieDown) {
        const auto& set = gi.FieldSet;
        // A joker hides the suit it stands for, so the play before it serves as the pattern. This
        // is redone after each play while the tie-down lasts.
        gi.TieDownJudge = CardsUtil::HasJoker(set.back()) && set.size() >= 2 ? set[set.size() - 2] : set.back();
        CardsUtil::SortBySuit(gi.TieDownJudge);
    }
    gi.UpdateStairsMaxCpower(r.kakumei);

    if (!player.Cards.empty()) {
        // ClearCount lags behind after a seat goes out. Of four seats one leaves: CurrentPlayerNum
        // is 3 but ClearCount stays 4, so all three others must pass to clear. Once one of them
        // plays and stays in, it drops to 3 and the two remaining passes suffice.
        if (gi.IsSomeoneGoal) {
            gi.ClearCount = gi.CurrentPlayerNum;
            gi.IsSomeoneGoal = false;
        }
    } else {
        r.wentOut = true;
        player.IsGoal = true;
        if (gi.IsRestrictedCards(field)) {
            _finish.Foul(player.Uid);
            player.IsFoul = true;
            // Provisional; CompleteRanking gives the real place at the end. It also keeps a foul
            // from setting off the miyako-ochi test below.
            player.Ranking = -1;
            r.foul = true;
            r.sounds.push_back("foul");
            Engine::Log::Info("上がり禁止札を出した");
        } else {
            player.Ranking = _finish.Goal(player.Uid) - 1;
            r.sounds.push_back("goal");
            Engine::Log::Info("あがり");
        }
        if (gi.IsSomeoneGoal) gi.ClearCount = gi.CurrentPlayerNum;
        if (gi.IsMiyakoOchi && player.Ranking == 0) {
            for (CommonPlayer* p : _players) {
                // A Daifugo who went out first already has IsGoal set and so does not fall.
                if (p->MyClass != DaifugoClass::Daifugo || p->IsGoal) continue;
                p->IsGoal = true;
                p->IsMiyakoOchi = true;
                p->Ranking = _finish.Fall(p->Uid) - 1;
                --gi.CurrentPlayerNum;
                gi.ClearCount = gi.CurrentPlayerNum;
                r.fallenUid = p->Uid;
                r.sounds.push_back("foul");
                Engine::Log::Info("都落ち");
                break;
            }
        }
        --gi.CurrentPlayerNum;
        gi.IsSomeoneGoal = true;
    }
    if (gi.IsEightCut && field[0]->Rank == Rank::R8 && CardsUtil::IsSameRank(field)) {
        r.eightCut = r.clearFlag = true;
        // A seat without cards cannot lead again, so the turn moves on even though its play
        // cleared the table.
        r.samePlayerTurn = !r.wentOut;
        r.sounds.push_back("eightcut");
        Engine::Log::Info("8切り");
    }
    const auto& set = gi.FieldSet;
    if (gi.IsSpade3WinJoker && set.size() >= 2 && IsLoneJoker(set[set.size() - 2]) && field.size() == 1 &&
        field[0]->CardID == CardID::S3) {
        r.spade3 = r.clearFlag = true;
        r.samePlayerTurn = !r.wentOut;
        Engine::Log::Info("スペ3");
    }
    if (r.kakumei) r.queue.push_back(JudgeType::Kakumei);
    // An eight-cut clears the table at once, so the banners for eleven-back and tie-down are
    // dropped.
    if (r.eightCut) {
        r.queue.push_back(JudgeType::EightCut);
    } else {
        if (r.elevenBack) r.queue.push_back(JudgeType::ElevenBack);
        if (r.tieDown) r.queue.push_back(JudgeType::TieDown);
    }
    if (r.spade3) r.queue.push_back(JudgeType::Spade3);
    return r;
}

void Referee::ClearTable(CardList& discard) {
    for (const CardList& play : _gi.FieldSet)
        discard.insert(discard.end(), play.begin(), play.end());
    _gi.ClearField(_players);
}

void Referee::PassTurn(const JudgeResult& result) {
    if (!result.samePlayerTurn) _gi.TurnAround(_players);
}

// If no seat matches, TurnUid keeps its earlier value.
void Referee::ChooseFirstTurn() {
    const bool first = _gi.Round == 1;
    for (const CommonPlayer* p : _players) {
        const bool pick = first ? std::any_of(p->Cards.begin(), p->Cards.end(),
                                              [](const CardData* c) { return c->CardID == CardID::D3; })
                                : p->MyClass == DaifugoClass::Daihinmin;
        if (pick) {
            _gi.TurnUid = p->Uid;
            return;
        }
    }
}

void Referee::ScoreRound() {
    // Must come first, as points and class are both computed from Ranking. With five seats the
    // places earn 2, 1, 0, -1, -2; with three, 2, 1, -2, because second place is tested before
    // second last.
    CompleteRanking();
    const int n = static_cast<int>(_players.size());
    for (CommonPlayer* p : _players) {
        p->AddPoint(n);
        p->UpdateMyClass(n);
    }
}

void Referee::CompleteRanking() {
    // The first to foul has the lowest place free, later fouls the places above it, a fallen Daifugo the very
    // last, and whoever is left stands just above them all; the fouls are placed even when nobody is left.
    _finish.PlaceLast();
    for (CommonPlayer* p : _players)
        p->Ranking = _finish[p->Uid].Ranking - 1;
}

// Null also when no seat holds the partner class: three seats have no Hinmin, so the Fugo has
// nobody to give to.
CommonPlayer* Referee::GetPlayerSendTo(const CommonPlayer& player) const {
    DaifugoClass to;
    switch (player.MyClass) {
        case DaifugoClass::Daifugo:
            to = DaifugoClass::Daihinmin;
            break;
        case DaifugoClass::Fugo:
            to = DaifugoClass::Hinmin;
            break;
        case DaifugoClass::Hinmin:
            to = DaifugoClass::Fugo;
            break;
        case DaifugoClass::Daihinmin:
            to = DaifugoClass::Daifugo;
            break;
        default:
            return nullptr;
    }
    for (CommonPlayer* p : _players)
        if (p->MyClass == to) return p;
    return nullptr;
}

void Referee::Exchange() {
    for (CommonPlayer* giver : _players) {
        if (giver->MyClass == DaifugoClass::Heimin) continue;
        CommonPlayer* to = GetPlayerSendTo(*giver);
        if (!to) continue;
        // Walks the choice and not the hand, which changes during the loop. As the choices were
        // made beforehand, a card just received is not handed on.
        for (CardData* c : giver->ChangeAction.ChangeCards) {
            to->Cards.push_back(c);
            giver->RemoveFromHand(c);
        }
    }
}

}  // namespace Tavirone::Daifugo
