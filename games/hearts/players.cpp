/*
 * Answers the flow's polling for computer and remote seats: 0 means ask again next frame, 1 means
 * the decision is in the record. ComPlayer gets its pass from its AI at once and its play after a
 * wait. NetPlayer takes what the room has received for the seat, and uses the ComPlayer path where
 * IsDecidedByBrain says so.
 */
#include "games/hearts/players.h"

namespace Tavirone::Hearts {

ComPlayer::ComPlayer(const Table& table, int uid, int aiType, int aiLevel, std::function<double()> now,
                     std::function<float()> thinkSeconds, std::string name, OnlineSeats* online)
    : CommonPlayer(table, uid, std::move(name)),
      _online(online),
      _aiType(aiType),
      _aiLevel(aiLevel),
      _ai(table, uid, aiType),
      _now(std::move(now)),
      _thinkSeconds(std::move(thinkSeconds)) {}

int ComPlayer::ChangeCardsDo() {
    ChangeAction.Action = ActionSelect::ActionType::Lead;
    ChangeAction.ChangeCards = _ai.ChangeCards();
    return 1;
}

void ComPlayer::SelectBegin() {
    _selectStartTime = _now();
    _waitSecond = _thinkSeconds();
}

CardID ComPlayer::DecidePlay() {
    const CardID card = _ai.Select();
    if (_online) _online->SendPlay(Uid, card);
    return card;
}

int ComPlayer::SelectDo(ActionSelect& action) {
    // Needs this turn's SelectBegin, which sets both the start and the wait. With a wait of 0 it
    // still answers 0 until the clock has moved past the start.
    if (_now() - _selectStartTime <= _waitSecond) return 0;
    action.Action = ActionSelect::ActionType::Lead;
    action.TargetCard = DecidePlay();
    return 1;
}

int NetPlayer::ChangeCardsDo() {
    if (IsDecidedByBrain(_online, Uid)) return ComPlayer::ChangeCardsDo();
    const auto pass = _online->TakePass(Uid);
    if (!pass) return 0;
    ChangeAction.Action = ActionSelect::ActionType::Lead;
    ChangeAction.ChangeCards.assign(pass->cards.begin(), pass->cards.end());
    return 1;
}

int NetPlayer::SelectDo(ActionSelect& action) {
    // Asked on each call, so a seat can go over to the brain in the middle of a turn; the wait
    // then counts from the start of that turn.
    if (IsDecidedByBrain(_online, Uid)) return ComPlayer::SelectDo(action);
    const auto play = _online->TakePlay(Uid);
    if (!play) return 0;
    action.Action = ActionSelect::ActionType::Lead;
    action.TargetCard = play->card;
    return 1;
}

}  // namespace Tavirone::Hearts
