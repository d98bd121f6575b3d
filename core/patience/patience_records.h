#pragma once
// What the patience games keep between runs: deals started and deals won (one pair per level where a game has
// levels), and, where a game keeps them, the five best results with the day each was made.

#include <string>
#include <vector>

#include "core/dialogs/game_dialogs.h"
#include "core/saves/save_data_base.h"

namespace Tavirone::Patience {

// Five dated places, best first. An empty place holds 0 and "----/--/--" and sorts last. Times count as better
// when lower; scores when higher.
class TopFive {
  public:
    static constexpr int Places = 5;
    static constexpr const char* EmptyDate = "----/--/--";

    explicit TopFive(bool lowerIsBetter = true);
    // Enters a result made on `date`; answers its place, or -1 when it did not make the table. A result equal to
    // a stored one ranks before it.
    int Enter(int value, const std::string& date);
    void Clear();
    std::vector<int> values;
    std::vector<std::string> dates;

  private:
    bool _lowerIsBetter;
};

// "m:ss", shown as 99:59 from 100 minutes on.
std::string ClockText(int seconds);
// Today as "yyyy/MM/dd".
std::string TodayText();

class PatienceSaveData : public SaveDataBase {
  public:
    struct Options {
        int levels = 1;           // more than one: the counts are kept per level, as "PlayNum_<level>"
        bool bestTimes = false;   // the five best winning times
        bool bestScores = false;  // the five best scores, highest first (the score-attack games)
        bool flush = true;        // write the store to disk at every save
    };
    PatienceSaveData(std::string gameId, Options options);

    std::vector<int> PlayNum, ClearNum;
    TopFive HighScore;

    int Levels() const { return _options.levels; }
    bool HasBestTimes() const { return _options.bestTimes; }
    bool HasBestScores() const { return _options.bestScores; }
    void Save() override;
    void Load() override;
    void ResetAll();

  private:
    std::string CountName(const char* name, int level) const;
    Options _options;
};

// The records as rows: plays, wins and the ratio (per level), then the best times.
class PatienceRecordDialog : public RecordDialogBase<PatienceSaveData> {
  public:
    // The terms naming each level, when the game has levels.
    std::vector<std::string> levelTerms;
    void ReflectRecord() override;
    void ResetRecord() override;
};

}  // namespace Tavirone::Patience
