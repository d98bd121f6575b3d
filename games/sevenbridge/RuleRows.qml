import QtQuick
import Tavirone.Ui

// Seven Bridge's seat count and rules as rows of a settings dialog: the single-play dialog's, and with a `prefix`
// the room-creation dialog's own copy.
RuleColumn {
    id: rows
    SettingRow { label: terms.t("SevenBridgePlayerNum"); SwitchRow { objectName: rows.named("playerNumSwitch"); choices: ["2", "3", "4"]; buttonWidth: 110 } }
    SettingRow { label: terms.t("SevenBridgeGoalByDiscard"); SwitchRow { objectName: rows.named("goalByDiscardSwitch"); choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 150 } }
    SettingRow { label: terms.t("SevenBridgeJoker"); SwitchRow { objectName: rows.named("jokerSwitch"); choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 150 } }
    SettingRow { label: terms.t("SevenBridgeRestrictFirstLap"); SwitchRow { objectName: rows.named("restrictPongChowSwitch"); choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 150 } }
    SettingRow { label: terms.t("SevenBridgeMeldAfterClaim"); SwitchRow { objectName: rows.named("allowMeldSwitch"); choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 150 } }
}
