import QtQuick
import Tavirone.Ui

// Sevens' seat count and rules as rows of a settings dialog: the single-play dialog's, and with a `prefix` the
// room-creation dialog's own copy.
RuleColumn {
    id: rows
    SettingRow { label: terms.t("SevensPlayers"); SwitchRow { objectName: rows.named("playerNumSwitch"); choices: ["4", "5", "6", "7"]; buttonWidth: 110 } }
    SettingRow { label: terms.t("SevensRounds"); SwitchRow { objectName: rows.named("roundNumSwitch"); choices: ["3", "5", "7", "10"]; buttonWidth: 110 } }
    SettingRow { label: terms.t("01801"); SwitchRow { objectName: rows.named("passLimitSwitch"); choices: ["1", "2", "3", "4", "5"]; buttonWidth: 88 } }
    SettingRow { label: terms.t("SevensRuleJoker"); SwitchRow { objectName: rows.named("userJokerSwitch"); choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 150 } }
    SettingRow { label: terms.t("SevensRuleAkSequence"); SwitchRow { objectName: rows.named("akSequenceSwitch"); choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 150 } }
    SettingRow { label: terms.t("SevensRuleAkRestriction"); SwitchRow { objectName: rows.named("akRestrictionSwitch"); choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 150 } }
}
