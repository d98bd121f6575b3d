import QtQuick
import Tavirone.Ui

// The matches a seat must win and the choice of opponent of a game of matches against the computer, as the first
// rows of its settings: "winConditionSwitch" and "comLevelSwitch", one button a choice. A game names its
// opponents and adds its own rows after them.
RuleColumn {
    id: rows
    property var matchChoices: ["1", "2", "3", "5"]
    property var opponentChoices: []
    property int opponentWidth: 200
    property int opponentColumns: 2
    SettingRow { label: terms.t("VersusMatchesToWin"); SwitchRow { objectName: rows.named("winConditionSwitch"); choices: rows.matchChoices; buttonWidth: 110 } }
    SettingRow { label: terms.t("VersusOpponent"); SwitchRow { objectName: rows.named("comLevelSwitch"); choices: rows.opponentChoices; buttonWidth: rows.opponentWidth; columns: rows.opponentColumns } }
}
