/*
 * Turns match scores and counters into what is saved and shown: save table entries, record rows,
 * and the result table's title, message, header and points cell. MatchRecordNames supplies the
 * keys under which AddMatchRecords saves. The other functions build their text from their
 * arguments and the terms, and keep no state.
 */
#include "core/versus/match_table.h"

#include "core/util/math_util.h"

namespace Tavirone {

void AddMatchRecords(SaveTable& table, MatchRecords& r) {
    // Paired with MatchRecordNames by index, so both lists must keep the same order and length;
    // swapping two names there alone would save each counter under the other's key.
    int* fields[] = {&r.GamePlayNum, &r.GameWinNum, &r.MatchPlayNum, &r.MatchWinNum, &r.RoundPlayNum, &r.RoundWinNum};
    for (size_t i = 0; i < MatchRecordNames().size(); ++i)
        table.Int(MatchRecordNames()[i], *fields[i], 0);
}

const std::vector<std::string>& MatchRecordNames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = {"GamePlayNum", "GameWinNum",   "MatchPlayNum",
                                                   "MatchWinNum", "RoundPlayNum", "RoundWinNum"};
    return names;
}

std::vector<std::pair<std::string, std::string>> MatchRecordRows(const Engine::Terms& t, const MatchRecords& r) {
    auto rows = GameRecordRows(t, r.GamePlayNum, r.GameWinNum);
    rows.insert(rows.end(),
                {
                    {t.Text(Term::RecordMatches), std::to_string(r.MatchPlayNum)},
                    {t.Text(Term::RecordMatchWins), std::to_string(r.MatchWinNum)},
                    {t.Text(Term::RecordMatchWinRatio), MathUtil::GetRatioText(r.MatchWinNum, r.MatchPlayNum, true)},
                    {t.Text(Term::RecordRounds), std::to_string(r.RoundPlayNum)},
                    {t.Text(Term::RecordRoundWins), std::to_string(r.RoundWinNum)},
                    {t.Text(Term::RecordRoundWinRatio), MathUtil::GetRatioText(r.RoundWinNum, r.RoundPlayNum, true)},
                });
    return rows;
}

std::string MatchResultTitle(const Engine::Terms& t, int match, int round, bool isGameEnd) {
    if (isGameEnd) return t.Text(Term::GameResult);
    return MatchLabel(t, match) + "   " + RoundLabel(t, round);
}

std::string MatchResultMessage(const Engine::Terms& t, int gameWinner, int matchWinner, int myUid,
                               const std::string& gameWinnerName, const std::string& matchWinnerName, int matchWins) {
    // The game's winner is tested first because the round that ends a game also decides a match:
    // with both winners at seat 1, the match message would otherwise hide the game's.
    if (gameWinner >= 0) return gameWinner == myUid ? t.Text(Term::YouWin) : gameWinnerName + t.Text(Term::WinsTheGame);
    if (matchWinner >= 0)
        return matchWinnerName + t.Text(Term::TakesMatch) + std::to_string(matchWins) + t.Text(Term::TakesMatchLast);
    // Neither winner is a seat, so the match goes on and the text is empty.
    return {};
}

std::vector<std::string> MatchResultHeader(const Engine::Terms& t) {
    return {t.Text(Term::ResultPlayer), t.Text(Term::ResultTotal), t.Text(Term::ResultMatchWins)};
}

std::string MatchPointsText(int total, int roundPoint, bool withPlus) {
    // The choice needs its parentheses, as + binds tighter than ?: in C++.
    return std::to_string(total) + (withPlus ? "(+" : "(") + std::to_string(roundPoint) + ")";
}

}  // namespace Tavirone
