import QtQuick
import Tavirone.Ui

// The first rows of the settings of a game of matches against one chosen opponent: the matches needed to win
// ("winConditionSwitch") and the opponent ("comLevelSwitch", the game's choices, the last one random).
RuleColumn {
    id: rows
    property string matchLabel
    property string opponentLabel
    property var matchChoices: ["1", "2", "3", "5"]
    property var opponentChoices: []
    SettingRow { label: rows.matchLabel; SwitchRow { objectName: rows.named("winConditionSwitch"); choices: rows.matchChoices; buttonWidth: 110 } }
    SettingRow { label: rows.opponentLabel; SwitchRow { objectName: rows.named("comLevelSwitch"); choices: rows.opponentChoices; columns: 3; buttonWidth: 160 } }
}
