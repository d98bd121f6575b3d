/*
 * Builds text tables, row by row, from win counters and from the rounds of a two-seat match.
 */
#include "core/versus/level_game.h"

namespace Tavirone {

std::vector<std::vector<std::string>> LevelRecordRows(
    const std::vector<std::string>& levelNames, const std::vector<std::pair<std::string, const LevelCounter*>>& rows) {
    std::vector<std::vector<std::string>> out;
    // The empty first cell stands above the row names; the columns line up only when levelNames
    // holds LevelCount entries.
    std::vector<std::string> header{""};
    header.insert(header.end(), levelNames.begin(), levelNames.end());
    out.push_back(std::move(header));
    for (const auto& [name, counter] : rows) {
        std::vector<std::string> row{name};
        for (int l = 0; l < LevelCount; ++l)
            row.push_back(std::to_string((*counter)[l]));
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<std::vector<std::string>> LevelResultRows(const std::vector<LevelRound>& rounds, int roundNum,
                                                      int humanSeat, const LevelResultTexts& texts) {
    constexpr int MaxRows = 10;
    // The human seat must be 0 or 1, as it indexes the two-element wins below.
    const int other = humanSeat == 0 ? 1 : 0;
    std::array<int, 2> wins{};
    std::vector<std::vector<std::string>> out;
    for (int r = 0; r < std::min(roundNum, MaxRows); ++r) {
        // A round not yet played keeps its two empty cells, so the table has its full height from
        // the start.
        std::vector<std::string> row{texts.round + std::to_string(r + 1), "", ""};
        if (r < static_cast<int>(rounds.size())) {
            const LevelRound& round = rounds[static_cast<size_t>(r)];
            for (int col = 0; col < 2; ++col) {
                // The human's column comes first whichever seat it is: with humanSeat 1 and winner
                // 0, the row reads lose, then win.
                const int seat = col == 0 ? humanSeat : other;
                if (round.winner < 0)
                    row[static_cast<size_t>(col + 1)] = texts.drawn;
                else
                    row[static_cast<size_t>(col + 1)] =
                        (round.winner == seat ? texts.win : texts.lose) + round.extra[static_cast<size_t>(seat)];
            }
            // A drawn round has a negative winner and must not reach the index.
            if (round.winner == 0 || round.winner == 1) ++wins[static_cast<size_t>(round.winner)];
        }
        out.push_back(std::move(row));
    }
    out.push_back({"", std::to_string(wins[static_cast<size_t>(humanSeat)]) + texts.winsUnit,
                   std::to_string(wins[static_cast<size_t>(other)]) + texts.winsUnit});
    return out;
}

}  // namespace Tavirone
