/*
 * Runs a seat's pick of two cards as small steps counted by `_turnCardNum`, and scores both seats
 * when a round ends. The computer settles its two slots in SelectBegin and turns them on a timer,
 * while the human's slots come from taps as the frames pass. SelectBegin must open each pick,
 * because it resets the count that SelectDo advances.
 */
#include "games/concentration/players.h"

namespace Tavirone::Concentration {

ComPlayer::ComPlayer(SeatServices& services, int uid, std::string name, int aiType, int aiLevel, int comUid,
                     int comLevel)
    : CommonPlayer(services, uid, std::move(name)), AIType(aiType), AILevel(aiLevel), _ai(comLevel) {
    Type = PlayerCategory::Com;
    ComUid = comUid;
}

void ComPlayer::SelectBegin() {
    _selectStartTime = _services.Now();
    _waitSecond = GetWaitTime();
    _turnCardNum = 0;
    // Both slots are fixed before either card is turned, so the first card's face plays no part in
    // choosing the second.
    const PickChoice c = _ai.SelectBest(_services.GetTable().GetField(), _services.Rng());
    _index1 = c.first;
    _index2 = c.second;
}

// A think time before each card.
int ComPlayer::SelectDo() {
    if (_services.Now() - _selectStartTime <= _waitSecond) return 0;
    if (_turnCardNum == 0) {
        // A refused turn leaves the count and the clock alone, so the same slot is tried again on
        // the next frame.
        if (!_services.TurnUp(Uid, _index1)) return 0;
        _turnCardNum = 1;
        _selectStartTime = _services.Now();
        return 0;
    }
    if (_turnCardNum == 1) {
        if (!_services.TurnUp(Uid, _index2)) return 0;
        _turnCardNum = 2;
        return 1;
    }
    return 0;
}

ManPlayer::ManPlayer(SeatServices& services, int uid, std::string name, int playerId)
    : ComPlayer(services, uid, std::move(name), AltComType, AltComLevel, 0, 0) {
    PlayerId = playerId;
    Type = PlayerCategory::Man;
}

void ManPlayer::SelectBegin() {
    _turnCardNum = 0;
    _services.ShowPickPrompt(true);
}

// At most one card a frame, on the frame a touch begins.
int ManPlayer::SelectDo() {
    const int slot = _services.TappedSlot();
    if (slot < 0 || !_services.TurnUp(Uid, slot)) return 0;
    if (++_turnCardNum < 2) return 0;
    _services.ShowPickPrompt(false);
    return 1;
}

// Runs once the table is empty and before the next Lay, which clears the taken cards counted here.
// With 16 cards to 10, seat 0 gains a win.
void ScoreRound(const Table& table, GameInfo& info, CommonPlayer& seat0, CommonPlayer& seat1) {
    const std::array<CommonPlayer*, SeatCount> seats{&seat0, &seat1};
    for (CommonPlayer* p : seats) {
        const int cards = static_cast<int>(table.Taken(p->Uid).size());
        p->Point = cards;
        p->PointProcess.push_back(cards);
        p->RoundPoint += cards;
    }
    info.WinnerUid = table.RoundWinner();
    // The winner's uid indexes the array, so `seat0` must be the player with uid 0.
    if (info.WinnerUid >= 0) ++seats[static_cast<size_t>(info.WinnerUid)]->WinNum;
    if (info.IsGameEnd())
        info.GameWinnerUid = GameWinner({seat0.WinNum, seat1.WinNum}, {seat0.RoundPoint, seat1.RoundPoint});
}

}  // namespace Tavirone::Concentration
