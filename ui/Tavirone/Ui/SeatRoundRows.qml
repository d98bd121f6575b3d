import QtQuick
import Tavirone.Ui

// The seat count and the number of rounds of a game against the computer, as the first rows of its settings:
// "playerNumSwitch" and "roundNumSwitch", one button a choice. A game adds its own rows after them.
RuleColumn {
    id: rows
    property var seatChoices: ["4", "5"]
    property var roundChoices: ["3", "5", "7", "10"]
    SettingRow { label: terms.t("VersusPlayers"); SwitchRow { objectName: rows.named("playerNumSwitch"); choices: rows.seatChoices; buttonWidth: 120 } }
    SettingRow { label: terms.t("VersusRounds"); SwitchRow { objectName: rows.named("roundNumSwitch"); choices: rows.roundChoices; buttonWidth: 110 } }
}
