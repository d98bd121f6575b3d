/*
 * Plays both seats of the race frame by frame: each BattleDo takes or starts a move, carries the
 * card in motion on, refills the layout and then answers how the seat stands. A card in motion
 * stays in its slot on the table until Lay accepts it; IsDrag, DragCard and _dragIndex tell which
 * card that is. The computer flies its card by tween and lands it when it touches a pile, while
 * the human's card follows the pointer and lands on release. A card that no longer fits goes back
 * to its slot.
 */
#include "games/speed/players.h"

#include "core/input/mouse_input.h"
#include "core/sound/sound_manager.h"
#include "core/util/math_util.h"
#include "engine/app.h"
#include "games/speed/game_draw.h"
#include "games/speed/game_info.h"
#include "games/speed/players_manager.h"

namespace Tavirone::Speed {

namespace {

constexpr float RestockTime = 0.5f;
constexpr float ReturnDelay = 0.01f;
constexpr float DropTime = 0.5f;

void Play(const char* sound) {
    SoundManager::Instance().Play(sound);
}

}  // namespace

// ---- both seats ----

CommonPlayer::CommonPlayer(const SeatServices& services, int uid, std::string name)
    : PlayerBase(uid, std::move(name)), _s(services) {}

Table& CommonPlayer::table() const {
    return _s.gi.table;
}

int CommonPlayer::RoundPoint() const {
    return table().Seats[static_cast<size_t>(Uid)].RoundPoint;
}

// Refers to the table's own list, which grows with each scored round and is emptied when a new
// game begins.
const std::vector<int>& CommonPlayer::PointProcess() const {
    return table().Seats[static_cast<size_t>(Uid)].PointProcess;
}

bool CommonPlayer::IsClear() const {
    return table().Seats[static_cast<size_t>(Uid)].IsClear();
}

bool CommonPlayer::IsSendable() const {
    return IsDrag || table().HasFit(Uid);
}

// IsDrag goes along because a card in motion may have stopped fitting. Without it a seat whose
// card is flying home could answer Stuck and help to declare a stalemate.
Standing CommonPlayer::Answer() const {
    return table().StandingOf(Uid, IsDrag);
}

// The table is indexed by Uid, the screen by DispIndex; the two must not be mixed.
Engine::Vec2 CommonPlayer::SlotPosition(int slot) const {
    return _s.gd.SlotPosition(DispIndex, slot);
}

// ---- the computer ----

ComPlayer::ComPlayer(const SeatServices& services, int uid, std::string name, int aiType, int aiLevel, int comUid)
    : CommonPlayer(services, uid, std::move(name)), AIType(aiType), AILevel(aiLevel) {
    Type = PlayerCategory::Com;
    ComUid = comUid;
    const ComTiming timing = TimingOfLevel(aiLevel);
    _actionCycle = timing.actionCycle;
    _sendSpeed = timing.sendSpeed;
}

double ComPlayer::Now() const {
    return _s.gi.GetApp().Time();
}

// The clock restarts here, so the time spent in the count-down does not count towards the
// computer's first move.
void ComPlayer::BattleBegin() {
    DragCard = nullptr;
    IsDrag = IsRestock = IsDragReverse = false;
    _selectStartTime = Now();
}

// The order matters: a card that lands in DragCardProcess empties its slot and clears IsDrag, so
// RestockField can refill the slot in the same frame and Answer sees the result.
Standing ComPlayer::BattleDo() {
    SelectCard();
    DragCardProcess();
    RestockField();
    return Answer();
}

void ComPlayer::SelectCard() {
    const ComDecision d = Decide({table(), Uid, Now(), _selectStartTime, IsDrag, IsRestock, _actionCycle});
    // Wait leaves the clock running. Any other decision restarts it, even one that sends no card,
    // so the next action is paced from now.
    if (d.kind == ComDecision::Wait) return;
    _selectStartTime = Now();
    if (d.kind != ComDecision::Send) return;
    CardData* card = _s.cm.FieldOf(Uid)[static_cast<size_t>(d.play.slot)];
    IsDrag = true;
    Play("card_send");
    DragCard = card;
    card->SetSortingLayer("Drag");
    _lapIndex = d.play.lead;
    _dragIndex = d.play.slot;
    const Engine::Vec2 to = _s.gd.LeadPosition(_lapIndex);
    _s.gi.GetApp().Tweens().Move(card->Renderer(), {to.x, to.y, 0},
                                 {.duration = _sendSpeed, .ease = Engine::Ease::OutCubic});
}

// The aimed pile is tested again in every frame, since the human may have covered it during the
// flight. While the card still fits, it lands as soon as it overlaps a lead top by the threshold;
// until then it just flies on.
void ComPlayer::DragCardProcess() {
    if (!IsDrag || IsDragReverse || !DragCard) return;
    CardData* card = DragCard;
    if (_s.cm.IsSequence(_lapIndex, *card)) {
        for (int lead = 0; lead < LeadCount; ++lead) {
            const CardData* top = _s.cm.LeadTop(lead);
            if (!top || MathUtil::Intersection(top->Bounds(), card->Bounds()) < CardsManager::ThresholdLapover)
                continue;
            // It lands on the pile it was aimed at, whichever it overlapped, and flies on to its place there.
            if (!table().Lay(Uid, _dragIndex, _lapIndex)) return;
            const Engine::Vec2 to = _s.gd.LeadPosition(_lapIndex);
            card->ToX = to.x;
            card->ToY = to.y;
            _s.cm.SetSortingOrderLead();
            _s.cm.SetSortingOrderField(Uid);
            // The move is over for the rules at first touch, not when the tween ends, so the seat
            // may choose its next card while this one settles.
            IsDrag = false;
            DragCard = nullptr;
            Play("card_move");
            return;
        }
        return;
    }
    // The pile's top has changed under it: back to its slot.
    auto& tweens = _s.gi.GetApp().Tweens();
    // The outward flight must be stopped first, or two tweens would pull the same card in
    // different directions.
    tweens.Kill(*card->Renderer());
    const Engine::Vec2 home = SlotPosition(_dragIndex);
    PlayersManager& pm = _s.pm;
    tweens.Move(
        card->Renderer(), {home.x, home.y, 0},
        {.duration = _sendSpeed, .delay = ReturnDelay, .ease = Engine::Ease::OutCubic, .onComplete = [&pm, this] {
             pm.BackComplete(*this);
         }});
    // Keeps the return from being started again in each frame. IsDrag stays true until
    // BackComplete, so the seat neither sends nor refills meanwhile and counts as playing.
    IsDragReverse = true;
}

// Waits for a card in flight and for an earlier refill still sliding. An empty stock ends it at
// once, and gaps then stay open for the rest of the round.
void ComPlayer::RestockField() {
    if (IsDrag || IsRestock || table().Seats[static_cast<size_t>(Uid)].Cards.empty()) return;
    const std::vector<int> filled = table().Restock(Uid);
    for (int slot : filled) {
        CardData* card = _s.cm.FieldOf(Uid)[static_cast<size_t>(slot)];
        IsRestock = true;
        card->SetIsHeads(true);
        Play("card_move");
        const Engine::Vec2 at = SlotPosition(slot);
        card->ToX = at.x;
        card->ToY = at.y;
        _s.gi.GetApp().Tweens().Move(
            card->Renderer(), {at.x, at.y, 0},
            {.duration = RestockTime, .ease = Engine::Ease::OutCubic, .onComplete = [this] { IsRestock = false; }});
    }
    if (!filled.empty()) _s.cm.SetSortingOrderField(Uid);
}

// ---- the human ----

ManPlayer::ManPlayer(const SeatServices& services, MouseInput& mouse, int uid, std::string name, int playerId)
    : ComPlayer(services, uid, std::move(name), 0, 0, 0), _mouse(mouse) {
    Type = PlayerCategory::Man;
    PlayerId = playerId;
}

void ManPlayer::BattleBegin() {
    DragCard = nullptr;
    IsDrag = false;
    _drag.Clear();
}

// Has to be overridden although the steps look alike: RestockField is not virtual, so the base's
// BattleDo would run the computer's refill.
Standing ManPlayer::BattleDo() {
    DetectHandDrag();
    DragAndDrop();
    RestockField();
    return Answer();
}

// Takes one card at a time, the lowest slot first if the touch would start on several. The card
// leaves its slot only on the screen; the table still holds it there.
void ManPlayer::DetectHandDrag() {
    if (IsDrag) return;
    const auto field = _s.cm.FieldOf(Uid);
    for (int slot = 0; slot < SlotCount; ++slot) {
        CardData* card = field[static_cast<size_t>(slot)];
        // A card still sliding into its slot cannot be taken; a later move of the same touch may take it.
        if (!card || _s.cm.IsAnim(*card) || !_drag.StartsOn(_mouse, *card)) continue;
        IsDrag = true;
        Play("card_drag");
        _s.cm.ReleasePointed(*card);
        DragCard = card;
        card->SetSortingLayer("Drag");
        _dragIndex = slot;
        _drag.Begin(_mouse, {card}, nullptr);
        return;
    }
}

// The lower pile number wins when the card reaches both piles and fits both. If it reaches both
// but fits only pile 1, the answer is 1.
int ManPlayer::JudgeDragCardLapLead() const {
    for (int lead = 0; lead < LeadCount; ++lead) {
        const CardData* top = _s.cm.LeadTop(lead);
        if (top && _drag.Reaches(top->Bounds(), CardsManager::ThresholdLapover) && _s.cm.IsSequence(lead, *DragCard))
            return lead;
    }
    return -1;
}

void ManPlayer::ReleaseLeadSelection() {
    for (int lead = 0; lead < LeadCount; ++lead)
        for (CardData* c : _s.cm.LeadOf(lead))
            _s.cm.ReleaseSelected(*c);
}

void ManPlayer::DragAndDrop() {
    if (!IsDrag || !DragCard) return;
    // A touch lifted over a control or taken away drops the card nowhere: it goes home.
    if (_mouse.IsLost()) {
        _drag.EndLost();
        ReleaseLeadSelection();
        Drop(-1);
        return;
    }
    // The card is moved before it is judged, so the mark on the pile and a release in this frame
    // go by where the card is now.
    _drag.Follow(_mouse, 0);
    const int target = JudgeDragCardLapLead();
    if (target < 0)
        ReleaseLeadSelection();
    else
        _s.cm.SetSelected(*_s.cm.LeadTop(target));
    if (_mouse.IsUp()) Drop(target);
}

// The drag state is cleared before anything else, so the seat is free for the next drag whether
// the table takes the card or not.
void ManPlayer::Drop(int target) {
    CardData* card = DragCard;
    IsDrag = false;
    _drag.Clear();
    DragCard = nullptr;
    Play("card_move");
    if (target >= 0) {
        // The mark must come off before Lay: afterwards LeadTop would be the card just dropped,
        // and the old top would stay selected.
        _s.cm.ReleaseSelected(*_s.cm.LeadTop(target));
        // The table has the last word: a card it refuses goes home.
        if (!table().Lay(Uid, _dragIndex, target)) target = -1;
    }
    // Run after Lay, this gives the right target in both cases: the pile for a card that was laid,
    // its own slot for one refused.
    _s.gd.SetCardCoord();
    _s.cm.SetAnimation(*card, DropTime, 0, false);
    if (target >= 0) _s.cm.SetSortingOrderLead();
    _s.cm.SetSortingOrderField(Uid);
}

// Unlike the computer's refill this waits for nothing. A dragged card still fills its slot on the
// table, so no new card is dealt under it, and the new cards cannot be taken until they have
// landed.
void ManPlayer::RestockField() {
    if (table().Seats[static_cast<size_t>(Uid)].Cards.empty()) return;
    const std::vector<int> filled = table().Restock(Uid);
    if (filled.empty()) return;
    _s.gd.SetCardCoord();
    for (int slot : filled) {
        CardData* card = _s.cm.FieldOf(Uid)[static_cast<size_t>(slot)];
        card->SetIsHeads(true);
        Play("card_move");
        _s.cm.SetAnimation(*card, RestockTime, 0, false);
    }
    _s.cm.SetSortingOrderField(Uid);
}

// The race may stop in the middle of a drag. Nothing is laid then: the table still has the card in
// its slot, so SetCardCoord gives that slot as the target for the flight home.
void ManPlayer::BattleEnd() {
    for (CardData* c : _s.cm.FieldOf(Uid))
        if (c) _s.cm.ReleasePointed(*c);
    if (!IsDrag || !DragCard) return;
    ReleaseLeadSelection();
    CardData* card = DragCard;
    IsDrag = false;
    _drag.Clear();
    DragCard = nullptr;
    _s.gd.SetCardCoord();
    _s.cm.SetAnimation(*card, DropTime, 0, false);
    _s.cm.SetSortingOrderField(Uid);
}

}  // namespace Tavirone::Speed
