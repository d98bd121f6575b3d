#pragma once
// A computer seat: it waits its thinking time and asks its brain. The human's and the remote seats derive from
// it, so the same brain plays for a human who is away and tells the human's turn whether only a pass is possible.

#include <memory>

#include "games/daifugo/ai.h"

namespace Tavirone::Daifugo {

class ComPlayer : public CommonPlayer {
  public:
    static constexpr int AltComType = 0;  // the brain of human and remote seats
    static constexpr int AltComLevel = 2;

    ComPlayer(int uid, std::string name, const GameInfo& gi, const AITypes* params, int aiType, int aiLevel, int comUid)
        : CommonPlayer(uid, std::move(name)), AIType(aiType), AILevel(aiLevel), _ai(*this, gi, params, aiType) {
        Type = PlayerCategory::Com;
        ComUid = comUid;
    }

    int AIType;
    int AILevel;  // kept with the seat; the choice does not use it

    void BeginRound() override {
        CommonPlayer::BeginRound();
        _ai.BeginRound();
    }
    void ChangeCardsBegin() override {
        for (CardData* c : Cards)
            c->IsChanged = false;
    }
    int ChangeCardsDo() override {
        _ai.ChangeCards(ChangeAction);
        for (CardData* c : ChangeAction.ChangeCards)
            c->IsChanged = true;
        if (services) {
            services->ReleaseSelectionOf(Cards);
            services->RefreshLayout();
        }
        return 1;
    }
    void ChangeCardsEnd() override {}
    void SelectBegin() override {
        if (!services) return;
        _selectStartTime = services->Now();
        _waitSecond = ThinkingSeconds(StandardThinkTable, services->GameSpeed(), services->IsOnlineMaster());
    }
    int SelectDo(ActionSelect& action) override {
        if (services && services->Now() - _selectStartTime <= _waitSecond) return 0;
        _ai.Select(action);
        if (services) {
            std::vector<int> uids;
            for (const CardData* c : action.TargetCards)
                uids.push_back(c->Uid);
            services->SendSelect(Uid, action.IsPass, uids);
            services->ReleaseSelectionOf(Cards);
        }
        return 1;
    }
    void SelectEnd() override {}

    AIBase& Brain() { return _ai; }

  protected:
    double _selectStartTime = 0;
    double _waitSecond = 0;
    AIBase _ai;
};

}  // namespace Tavirone::Daifugo
