/*
 * Times a computer seat's bid and play and stores what its mind answers. Begin stamps the clock
 * and takes a wait from the current speed; the matching Do answers 0 until more than that wait has
 * passed, and only then asks the mind. The double-nil decision is kept for the bid phase, which
 * depends on it.
 */
#include "games/spades/players.h"

namespace Tavirone::Spades {

ComPlayer::ComPlayer(const Table& table, int uid, int aiType, int aiLevel, int comUid, std::function<double()> now,
                     std::function<int()> gameSpeed, std::string name)
    : PlayerBase(uid, std::move(name)),
      _aiType(aiType),
      _aiLevel(aiLevel),
      _ai(table, uid, aiType),
      _now(std::move(now)),
      _gameSpeed(std::move(gameSpeed)) {
    ComUid = comUid;
}

void ComPlayer::BeginGame() {
    _ai.BeginGame();
}

void ComPlayer::BeginRound() {
    _isDoubleNil = false;
    _bid = -1;
    _ai.BeginRound();
}

int ComPlayer::SelectDoubleNilDo() {
    _isDoubleNil = _ai.SelectDoubleNil();
    return 1;
}

void ComPlayer::SelectBidBegin() {
    _selectStartTime = _now();
    _waitSecond = ThinkingSeconds(BidThinkTable, _gameSpeed());
}

int ComPlayer::SelectBidDo() {
    // The declaration already fixes the bid, so neither the wait nor the mind is used. BeginRound
    // has to clear the flag first, or last round's declaration would bid again.
    if (_isDoubleNil) {
        _bid = NilBid;
        return 1;
    }
    if (_now() - _selectStartTime <= _waitSecond) return 0;
    _bid = _ai.SelectBid();
    return 1;
}

void ComPlayer::SelectBegin() {
    _selectStartTime = _now();
    _waitSecond = ThinkingSeconds(PlayThinkTable, _gameSpeed());
}

int ComPlayer::SelectDo(ActionSelect& action) {
    if (_now() - _selectStartTime <= _waitSecond) return 0;
    action.action = ActionSelect::ActionType::Lead;
    action.hand = _ai.Select();
    return 1;
}

}  // namespace Tavirone::Spades
