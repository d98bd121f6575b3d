/*
 * Fills and reads the game's dialogs: rule settings, records, round results and the human's
 * declaration. Many lists are tied to enums or to a switch by position alone, so their order is
 * part of the logic. For a declaration the game info calls onDeclare, Open offers what still
 * outbids the table, and the button turns the chosen rows into a Declaration handed back through
 * Answer. The dialogs keep no game state of their own; they read the table each time they are
 * shown.
 */
#include "games/napoleon/dialogs.h"

#include <algorithm>

#include "core/util/math_util.h"
#include "engine/app.h"
#include "games/napoleon/game_info.h"
#include "games/napoleon/players_manager.h"
#include "games/napoleon/terms.h"

namespace Tavirone::Napoleon {

namespace {

// Read looks the rule up here by the row chosen, while Show uses the enum value itself as the row.
// Enum, this array and the option texts must therefore keep the same order, or a saved rule comes
// back as another one.
constexpr std::array<NoCandidateRule, 3> NoCandidateRules = {NoCandidateRule::ReDeal, NoCandidateRule::Almighty,
                                                             NoCandidateRule::SameJ};

std::vector<std::string> NoCandidateOptions(const Engine::Terms& t) {
    return {t.Text(Term::NoCandidateReDeal), t.Text(Term::NoCandidateAlmighty), t.Text(Term::NoCandidateSameJ)};
}

// Any suit other than the three named cases, the Joker's included, gets the name of spades.
const char* SuitTerm(Suit s) {
    switch (s) {
        case Suit::Heart:
            return Term::SuitHeart;
        case Suit::Diamond:
            return Term::SuitDiamond;
        case Suit::Club:
            return Term::SuitClub;
        default:
            return Term::SuitSpade;
    }
}

// The rank list: index = Rank, the Ace to the King.
std::vector<std::string> RankNames() {
    return {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
}

}  // namespace

void RuleSwitches::Show(const Rules& rules) const {
    ShowListValue(*roundNumSwitch, Rules::RoundNums, rules.RoundNum);
    napoleon20WinSwitch->SetIsOn(rules.IsNapoleon20Rule);
    noCandidateDropdown.SetIndex(static_cast<int>(rules.NoCandidate));
    ShowListValue(*candidateLineSwitch, Rules::CandidateLines, rules.CandidateLine);
    firstTurnSameTwoSwitch->SetIsOn(rules.IsFirstTurnNoEffectSameTwo);
}

Rules RuleSwitches::Read() const {
    Rules r;
    r.RoundNum = ReadListValue(*roundNumSwitch, Rules::RoundNums);
    r.IsNapoleon20Rule = napoleon20WinSwitch->IsOn();
    // The clamp keeps the lookup inside the array. An index of -1 from a list with nothing chosen
    // would read as the first rule, a new deal.
    r.NoCandidate = NoCandidateRules[static_cast<size_t>(std::clamp(noCandidateDropdown.Index(), 0, 2))];
    r.CandidateLine = ReadListValue(*candidateLineSwitch, Rules::CandidateLines);
    r.IsFirstTurnNoEffectSameTwo = firstTurnSameTwoSwitch->IsOn();
    return r;
}

// ---- single play ----

void SingleSettingsDialog::SetUp() {
    RuleSettingsDialog::SetUp();
    noCandidateDropdown = Find<Engine::DropDownControl>("noCandidateDropdown");
    noCandidateDropdown.SetOptions(NoCandidateOptions(GetApp().Texts()));
}

// ---- a room's rules ----

void OnlineSettingsDialog::SetUp() {
    RuleOnlineSettingsDialog::SetUp();
    noCandidateDropdown = Find<Engine::DropDownControl>("onlineNoCandidateDropdown");
    noCandidateDropdown.SetOptions(NoCandidateOptions(GetApp().Texts()));
}

void OnlineSettingsDialog::Start() {
    OnlineSettingsDialogBase::Start();
    auto* gi = GetScene().Get<GameInfoComponent>();
    // The callback holds the pointer found here and replaces the table's whole rule set, so the
    // game info has to live as long as the callback can be called.
    applyRules = [gi](const Rules& rules) { gi->table.GameRules = rules; };
}

// ---- records and results ----

void RecordDialog::ReflectRecord() {
    const SaveData& s = *_saveData;
    auto& t = GetApp().Texts();
    auto ratio = [](int wins, int plays) { return MathUtil::GetRatioText(wins, plays, true); };
    // The average of a round: the finished games' points over every round counted.
    const std::string average = MathUtil::GetRatioText(s.TotalPoint, s.RoundTotalNum, false);
    // Builds a row label from three texts: the role, a joining text and what is counted. The nine
    // role rows below use it, so a translation needs only the parts.
    auto role = [&t](const char* roleTerm, const char* what) {
        return t.Text(roleTerm) + t.Text(Term::RecordJoin) + t.Text(what);
    };
    // The rows shared with other games come first and the ones for this game are added behind
    // them.
    auto rows = GameRecordRows(t, s.GamePlayNum, s.GameWinNum);
    rows.insert(rows.end(), {
                                {t.Text(Term::RecordPointAverage), average},
                                {t.Text(Term::RecordRounds), std::to_string(s.RoundTotalNum)},
                                {t.Text(Term::RecordRoundWins), std::to_string(s.RoundWinNum)},
                                {t.Text(Term::RecordRoundWinRatio), ratio(s.RoundWinNum, s.RoundTotalNum)},
                                {role(Term::Napoleon, Term::RecordPlayed), std::to_string(s.NapoleonNum)},
                                {role(Term::Napoleon, Term::RecordWon), std::to_string(s.NapoleonWin)},
                                {role(Term::Napoleon, Term::RecordWinRatio), ratio(s.NapoleonWin, s.NapoleonNum)},
                                {role(Term::Adjutant, Term::RecordPlayed), std::to_string(s.AdcNum)},
                                {role(Term::Adjutant, Term::RecordWon), std::to_string(s.AdcWin)},
                                {role(Term::Adjutant, Term::RecordWinRatio), ratio(s.AdcWin, s.AdcNum)},
                                {role(Term::Allied, Term::RecordPlayed), std::to_string(s.AlliedNum)},
                                {role(Term::Allied, Term::RecordWon), std::to_string(s.AlliedWin)},
                                {role(Term::Allied, Term::RecordWinRatio), ratio(s.AlliedWin, s.AlliedNum)},
                            });
    ShowRows(rows);
}

// In seat order; the adjutant is named here whether or not his card was seen.
void ProcessDialog::CreateProcess() {
    const Table& table = _gi->table;
    auto& t = GetApp().Texts();
    std::vector<ResultLine> lines;
    std::string winner;
    bool isMyWin = false;
    for (const auto& p : _pm->Players) {
        const Seat& seat = table.Seats[static_cast<size_t>(p->Uid)];
        // Points are stored per round from index 0, so round 3 reads index 2, and only once three
        // entries exist. Before the first round, or while the current one has no entry yet, the
        // column shows 0.
        const int round = table.Round >= 1 && static_cast<int>(seat.PointProcess.size()) >= table.Round
                              ? seat.PointProcess[static_cast<size_t>(table.Round - 1)]
                              : 0;
        // Napoleon is tested first, so a seat that has both marks is shown as the Napoleon.
        const char* role = seat.IsNapoleon ? Term::Napoleon : seat.IsAdc ? Term::Adjutant : Term::Allied;
        lines.push_back(
            {{p->Name, t.Text(role), std::to_string(round), std::to_string(seat.RoundPoint)}, p->Uid == _pm->MyUid});
        if (seat.TotalRanking == 1) {
            winner = p->Name;
            isMyWin = p->Uid == _pm->MyUid;
        }
    }
    // The winner's name is passed along with a separate flag for the end of the game, because this
    // table is also shown between rounds, when a first place is not yet final.
    ShowResult(table.IsGameEnd(), _gi->IsOnlineMode(), table.Round,
               {t.Text(Tavirone::Term::ResultPlayer), t.Text(Term::ResultRole), t.Text(Tavirone::Term::ResultRound),
                t.Text(Tavirone::Term::ResultTotal)},
               lines, isMyWin, winner);
}

// ---- the declaration ----

void CandidateDialog::Start() {
    _gi = GetScene().Get<GameInfoComponent>();
    _gi->onDeclare = [this] {
        SoundManager::Instance().Play("button3");
        Open();
    };
    // The game info may ask for the dialog to close when it is not showing; the test makes that
    // call do nothing.
    _gi->closeDeclaration = [this] {
        if (IsOpen()) Close();
    };
}

void CandidateDialog::SetUp() {
    _suitDropdown = Find<Engine::DropDownControl>("suitDropdown");
    _numDropdown = Find<Engine::DropDownControl>("numDropdown");
    _adcDropdown = Find<Engine::DropDownControl>("adcDropdown");
    _adcSuitDropdown = Find<Engine::DropDownControl>("adcSuitDropdown");
    _adcRankDropdown = Find<Engine::DropDownControl>("adcRankDropdown");
    Bind("declareButton", [this] { OnClickCandidateButton(); });
    _cancelButton = Bind("cancelButton", [this] { OnClickCancelButton(); });
    const auto& t = GetApp().Texts();
    // The positions here are the case numbers in OnClickCandidateButton: 0 the almighty, 1 and 2
    // the Jacks, 3 the Joker, 4 another card. Open also uses the seat's adjutant effect as a
    // position, so the effects must start in the same order.
    _adcDropdown.SetOptions({t.Text(Term::Almighty), t.Text(Term::TrumpJack), t.Text(Term::ReverseJack),
                             t.Text(Term::Joker), t.Text(Term::AdcOther)});
    // The chosen row is later cast straight to a Suit, so this must stay in the order of the enum.
    // The ranks work the same way, with the ace at 0.
    _adcSuitDropdown.SetOptions(SuitNames({Suit::Spade, Suit::Heart, Suit::Diamond, Suit::Club}));
    _adcRankDropdown.SetOptions(RankNames());
    _suitDropdown.OnChanged([this](int) { OnChangeCandidateSuit(); });
    _adcDropdown.OnChanged([this](int) { OnChangeAdc(); });
}

std::vector<std::string> CandidateDialog::SuitNames(const std::vector<Suit>& suits) const {
    std::vector<std::string> out;
    for (Suit s : suits)
        out.push_back(GetApp().Texts().Text(SuitTerm(s)));
    return out;
}

Suit CandidateDialog::ChosenSuit() const {
    const int i = _suitDropdown.Index();
    // With no valid row chosen, spades stand in, so callers always get a real suit.
    return i >= 0 && i < static_cast<int>(_suits.size()) ? _suits[static_cast<size_t>(i)] : Suit::Spade;
}

void CandidateDialog::Open() {
    const Table& table = _gi->table;
    // A negative turn means no seat is to act, and there is nobody to declare for.
    if (table.TurnUid < 0) return;
    const Seat& seat = table.Seats[static_cast<size_t>(table.TurnUid)];
    _suits.clear();
    // Once the bid is at twenty, the number cannot rise and only a stronger suit can outbid it,
    // which is one earlier in the enum. Over twenty hearts only spades are offered; over fourteen
    // hearts all four suits are, each with its own lowest number.
    const bool top = table.IsExistCandidate && table.NowCandidateNum >= MaxCandidateNum;
    for (Suit s : {Suit::Spade, Suit::Heart, Suit::Diamond, Suit::Club})
        if (!top || s < table.NowCandidateSuit) _suits.push_back(s);
    // Twenty spades leave no suit that outbids, so the dialog stays closed.
    if (_suits.empty()) return;
    Make();  // the rows, the first time
    _suitDropdown.SetOptions(SuitNames(_suits));
    int preset = 0;
    // The seat's former suit is chosen again only below twenty, when all four suits are listed and
    // the search must find it. In the shortened list it could be missing, and the position would
    // lie past the end.
    if (!top && seat.OneCandidate)
        preset = static_cast<int>(std::find(_suits.begin(), _suits.end(), seat.CandidateSuit) - _suits.begin());
    _suitDropdown.SetIndex(preset);
    // The numbers depend on the suit, so they are rebuilt here directly and do not rely on the
    // list reporting a change.
    OnChangeCandidateSuit();
    if (seat.OneCandidate) {
        // Effects from the fifth on have no row of their own and fall under the row for another
        // card. The suit and rank lists are not set in this branch and keep what they last showed.
        _adcDropdown.SetIndex(std::min(static_cast<int>(seat.AdcEffect), OtherAdc));
    } else {
        _adcDropdown.SetIndex(0);
        _adcSuitDropdown.SetIndex(0);
        _adcRankDropdown.SetIndex(0);
    }
    OnChangeAdc();
    // A forced bid cannot be declined, so the cancel button is disabled for it.
    _cancelButton.SetInteractable(!_gi->ForceCandidateFlag);
    DialogBase::Open();
}

// The numbers that outbid the table in the chosen suit, up to twenty.
void CandidateDialog::OnChangeCandidateSuit() {
    const int from = _gi->table.GetCandidateMinNum(ChosenSuit());
    _nums.clear();
    // Counting starts at the table's minimum but never below the lowest line the rules allow. With
    // hearts at 14 on the table, spades list 14 to 20 and diamonds 15 to 20. A minimum above
    // twenty leaves the list empty.
    for (int n = std::max(from, Rules::CandidateLines.front()); n <= MaxCandidateNum; ++n)
        _nums.push_back(n);
    std::vector<std::string> options;
    const std::string counter = GetApp().Texts().Text(Term::Cards);
    for (int n : _nums)
        options.push_back(std::to_string(n) + counter);
    _numDropdown.SetOptions(options);
    // The first row is the cheapest bid, so changing the suit goes back to the least that outbids.
    _numDropdown.SetIndex(0);
}

void CandidateDialog::OnChangeAdc() {
    const bool other = _adcDropdown.Index() == OtherAdc;
    _adcSuitDropdown.SetProperty("enabled", other);
    _adcRankDropdown.SetProperty("enabled", other);
}

void CandidateDialog::OnClickCandidateButton() {
    const int n = _numDropdown.Index();
    // Without a valid number there is nothing to declare: the click is ignored and the dialog
    // stays open.
    if (_nums.empty() || n < 0 || n >= static_cast<int>(_nums.size())) return;
    Declaration d;
    d.Seat = _gi->table.TurnUid;
    d.CandidateSuit = ChosenSuit();
    d.CandidateNum = _nums[static_cast<size_t>(n)];
    // Turns the kind of adjutant into a card, using the trump just chosen. With hearts, row 1
    // gives the Jack of hearts and row 2 the Jack of diamonds; with spades, row 2 gives the Jack
    // of clubs.
    switch (_adcDropdown.Index()) {
        case 1:
            d.AdcSuit = d.CandidateSuit;
            d.AdcRank = Rank::Jack;
            break;
        case 2:
            d.AdcSuit = CardsUtil::GetReverseSuit(d.CandidateSuit);
            d.AdcRank = Rank::Jack;
            break;
        case 3:
            d.AdcSuit = Suit::Joker;
            d.AdcRank = Rank::Joker;
            break;
        case OtherAdc:
            // The clamps keep both casts within real suits and ranks, so each pair names one of
            // the 52 plain cards. The Joker has its own row and cannot be reached from here.
            d.AdcSuit = static_cast<Suit>(std::clamp(_adcSuitDropdown.Index(), 0, 3));
            d.AdcRank = static_cast<Rank>(std::clamp(_adcRankDropdown.Index(), 0, 12));
            break;
        // Covers row 0 and also a list with nothing chosen, so a declaration always names a card.
        default:
            d.AdcSuit = Suit::Spade;
            d.AdcRank = Rank::Ace;
    }
    SoundManager::Instance().Play("button3");
    _gi->Answer(d);
    Close();
}

void CandidateDialog::OnClickCancelButton() {
    // Repeats the rule behind the disabled button, so a forced bid stays open however this is
    // called. Otherwise cancelling only closes the dialog and sends no declaration.
    if (_gi->ForceCandidateFlag) return;
    SoundManager::Instance().Play("button_cancel");
    Close();
}

}  // namespace Tavirone::Napoleon
