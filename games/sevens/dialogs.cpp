/*
 * Carries values between Sevens' dialogs and its data. Add binds the rule switches once; after
 * that Show writes a Rules into them and Read builds one from them, so a new rule has to be
 * handled in all three. The record and result dialogs only read: one turns saved counts into rows,
 * the other turns the table's seats into result lines.
 */
#include "games/sevens/dialogs.h"

#include "engine/app.h"
#include "games/sevens/game_info.h"
#include "games/sevens/players_manager.h"
#include "games/sevens/terms.h"

namespace Tavirone::Sevens {

void RuleSwitches::Add(Engine::Scene& scene, const std::string& prefix) {
    auto add = [&](const char* name) { return AddRuleSwitch(scene, prefix, name); };
    playerNumSwitch = add("PlayerNumSwitch");
    roundNumSwitch = add("RoundNumSwitch");
    passLimitSwitch = add("PassLimitSwitch");
    userJokerSwitch = add("UserJokerSwitch");
    akSequenceSwitch = add("AkSequenceSwitch");
    akRestrictionSwitch = add("AkRestrictionSwitch");
}

// The numeric rules go through the same lists here and in Read, so a value shown is the value read
// back. The other three are plain on/off states.
void RuleSwitches::Show(const Rules& r) const {
    ShowListValue(*playerNumSwitch, Rules::PlayerNumList, r.PlayerNum);
    ShowListValue(*roundNumSwitch, Rules::RoundList, r.RoundNum);
    ShowListValue(*passLimitSwitch, Rules::PassLimitList, r.PassLimit);
    userJokerSwitch->SetIsOn(r.UseJoker);
    akSequenceSwitch->SetIsOn(r.AkSequence);
    akRestrictionSwitch->SetIsOn(r.AkRestriction);
}

Rules RuleSwitches::Read() const {
    Rules r;
    r.PlayerNum = ReadListValue(*playerNumSwitch, Rules::PlayerNumList);
    r.RoundNum = ReadListValue(*roundNumSwitch, Rules::RoundList);
    r.PassLimit = ReadListValue(*passLimitSwitch, Rules::PassLimitList);
    r.UseJoker = userJokerSwitch->IsOn();
    r.AkSequence = akSequenceSwitch->IsOn();
    r.AkRestriction = akRestrictionSwitch->IsOn();
    return r;
}

void OnlineSettingsDialog::Start() {
    OnlineSettingsDialogBase::Start();
    auto* gi = GetScene().Get<GameInfoComponent>();
    // The lambda keeps the component's pointer, so the component has to live for as long as
    // applyRules may be called.
    applyRules = [gi](const Rules& rules) { gi->rules = rules; };
}

void RecordDialog::ReflectRecord() {
    const SaveData& s = *_saveData;
    auto& t = GetApp().Texts();
    auto rows = GameRecordRows(t, s.GamePlayNum, s.GameWinNum);
    const auto rounds = RoundRecordRows(t, {Term::RecordRounds, Term::RecordRoundWins, Term::RecordRoundWinRatio},
                                        s.RoundPlayNum, s.RoundWinNum);
    rows.insert(rows.end(), rounds.begin(), rounds.end());
    ShowRows(rows);
}

// One line a seat in seat order: this round's points and the total; at the game's end the first seat in seat
// order that holds the first place is named, or the human is told it has won.
void ProcessDialog::CreateProcess() {
    const Table& table = _gi->table;
    const GameInfo& info = table.Info;
    auto& t = GetApp().Texts();
    std::vector<ResultLine> lines;
    int winner = -1;
    for (const auto& p : _pm->Players) {
        // A player whose Uid is past the seats in play has no entry in Seats, so it must be
        // skipped before the lookup.
        if (p->Uid >= table.PlayerNum()) continue;
        const Seat& seat = table.Seats[static_cast<size_t>(p->Uid)];
        const int round = RoundEntry(seat.PointProcess, info.Round);
        lines.push_back({{p->Name, std::to_string(round), std::to_string(seat.RoundPoint)}, p->Uid == _pm->MyUid});
        if (winner < 0 && seat.TotalRanking == 1) winner = p->Uid;
    }
    // Judged apart from winner: if seats 0 and 2 share the first place and the human is seat 2,
    // mine is true although the name passed is that of seat 0.
    const bool mine = _pm->MyUid < table.PlayerNum() && table.Seats[static_cast<size_t>(_pm->MyUid)].TotalRanking == 1;
    ShowResult(info.IsGameEnd(), _gi->IsOnline(), info.Round,
               {t.Text(Tavirone::Term::ResultPlayer), t.Text(Tavirone::Term::ResultRound),
                t.Text(Tavirone::Term::ResultTotal)},
               lines, mine, winner >= 0 ? _pm->At(winner).Name : std::string());
}

}  // namespace Tavirone::Sevens
