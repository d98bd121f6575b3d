/*
 * Keeps a patience game's counts and its five best results, and turns them into the rows of the
 * record dialog. The flow changes PlayNum, ClearNum and HighScore in memory; Save writes them to
 * the store under names that Load builds in the same way, and ReflectRecord reads the memory copy.
 * Values and dates in TopFive are parallel lists that must always change together.
 */
#include "core/patience/patience_records.h"

#include <cstdio>

#include "core/util/math_util.h"
#include "engine/app.h"

namespace Tavirone::Patience {

namespace Term {
inline constexpr const char* Plays = "PatiencePlays";
inline constexpr const char* Wins = "PatienceWins";
inline constexpr const char* WinRatio = "PatienceWinRatio";
inline constexpr const char* BestTimes = "PatienceBestTimes";
}  // namespace Term

TopFive::TopFive(bool lowerIsBetter) : values(Places, 0), dates(Places, EmptyDate), _lowerIsBetter(lowerIsBetter) {}

// The place is the number of filled entries strictly better than the new one. With times 60, 75,
// 90, 0, 0, entering 75 finds only 60 better, takes place 1 and gives 60, 75, 75, 90, 0. This
// relies on the list being sorted already, with empty places last. Five better entries give place
// 5, which is off the table.
int TopFive::Enter(int value, const std::string& date) {
    int place = 0;
    for (int v : values)
        if (v != 0 && (_lowerIsBetter ? v < value : v > value)) ++place;
    if (place >= Places) return -1;
    values.insert(values.begin() + place, value);
    // Dropping the last entry keeps the size at Places, which the loops over the table index
    // without a check.
    values.pop_back();
    dates.insert(dates.begin() + place, date);
    dates.pop_back();
    return place;
}

void TopFive::Clear() {
    values.assign(Places, 0);
    dates.assign(Places, EmptyDate);
}

std::string ClockText(int seconds) {
    int m = seconds / 60, s = seconds % 60;
    // Both parts are capped together: 75 seconds give 1:15, while 6000 would give 100:00 and
    // becomes 99:59.
    if (m >= 100) m = 99, s = 59;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", m, s);
    return text;
}

std::string TodayText() {
    const auto now = Engine::App::Current().Date().Now();
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", now.Year, now.Month, now.Day);
    return text;
}

// The lists are sized from the parameter because _options is declared last and so is not yet
// initialised when they are built. The table ranks low values first unless the game keeps scores.
PatienceSaveData::PatienceSaveData(std::string gameId, Options options)
    : SaveDataBase(std::move(gameId)),
      PlayNum(options.levels, 0),
      ClearNum(options.levels, 0),
      HighScore(!options.bestScores),
      _options(options) {}

// The table's entries: times under "HighScoreTime_<place>", scores under "HighScore_<place>", each with its date.
static std::string PlaceName(bool scores, int place) {
    return std::string(scores ? "HighScore_" : "HighScoreTime_") + std::to_string(place);
}

// A game with one level uses the plain "PlayNum"; with three levels the last is "PlayNum_2". Going
// from one level to several therefore changes the names, and counts stored under the old name are
// no longer read.
std::string PatienceSaveData::CountName(const char* name, int level) const {
    return _options.levels > 1 ? std::string(name) + "_" + std::to_string(level) : std::string(name);
}

void PatienceSaveData::Save() {
    for (int i = 0; i < _options.levels; ++i) {
        SetInt(CountName("PlayNum", i), PlayNum[i]);
        SetInt(CountName("ClearNum", i), ClearNum[i]);
    }
    if (_options.bestTimes || _options.bestScores)
        for (int i = 0; i < TopFive::Places; ++i) {
            SetInt(PlaceName(_options.bestScores, i), HighScore.values[i]);
            SetString("HighScoreDate_" + std::to_string(i), HighScore.dates[i]);
        }
    // Without the flush option the values are handed to the store but this method does not force
    // them to disk.
    if (_options.flush) Flush();
}

void PatienceSaveData::Load() {
    for (int i = 0; i < _options.levels; ++i) {
        PlayNum[i] = GetInt(CountName("PlayNum", i), 0);
        ClearNum[i] = GetInt(CountName("ClearNum", i), 0);
    }
    if (_options.bestTimes || _options.bestScores)
        for (int i = 0; i < TopFive::Places; ++i) {
            // Places are taken as stored, without sorting, so Enter depends on Save having written
            // them in order.
            HighScore.values[i] = GetInt(PlaceName(_options.bestScores, i), 0);
            HighScore.dates[i] = GetString("HighScoreDate_" + std::to_string(i), TopFive::EmptyDate);
        }
}

// Changes memory only; the stored values stay until the next Save.
void PatienceSaveData::ResetAll() {
    PlayNum.assign(_options.levels, 0);
    ClearNum.assign(_options.levels, 0);
    HighScore.Clear();
}

void PatienceRecordDialog::ReflectRecord() {
    // The save data is looked up on first use and kept; if the scene has none yet, the next call
    // tries again.
    if (!_saveData) _saveData = GetScene().Get<PatienceSaveData>();
    if (!_saveData) return;
    auto& texts = GetApp().Texts();
    std::vector<std::pair<std::string, std::string>> rows;
    for (int level = 0; level < _saveData->Levels(); ++level) {
        const std::string prefix =
            level < static_cast<int>(levelTerms.size()) ? texts.Text(levelTerms[level]) + " · " : std::string();
        const int plays = _saveData->PlayNum[level], wins = _saveData->ClearNum[level];
        rows.emplace_back(prefix + texts.Text(Term::Plays), std::to_string(plays));
        rows.emplace_back(prefix + texts.Text(Term::Wins), std::to_string(wins));
        rows.emplace_back(prefix + texts.Text(Term::WinRatio), MathUtil::GetRatioText(wins, plays, true));
    }
    if (_saveData->HasBestTimes()) {
        rows.emplace_back(texts.Text(Term::BestTimes), "");
        const auto& best = _saveData->HighScore;
        for (int i = 0; i < TopFive::Places; ++i) {
            const int t = best.values[i];
            // An empty place holds 0 and is shown as a dash, not as a time of 0:00.
            rows.emplace_back(std::to_string(i + 1) + ".  " + best.dates[i], t < 1 ? "-" : ClockText(t));
        }
    }
    ShowRows(rows);
}

void PatienceRecordDialog::ResetRecord() {
    if (_saveData) _saveData->ResetAll();
}

}  // namespace Tavirone::Patience
