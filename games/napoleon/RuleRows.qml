import QtQuick
import Tavirone.Ui

// Napoleon's five rules as rows of a settings dialog.
RuleColumn {
    id: rows
    SettingRow {
        label: terms.t("NapoleonRuleRounds")
        SwitchRow { objectName: rows.named("roundNumSwitch"); choices: ["3", "5", "7", "10"]; buttonWidth: 118 }
    }
    SettingRow {
        label: terms.t("NapoleonRuleLine")
        SwitchRow { objectName: rows.named("candidateLineSwitch"); choices: ["12", "13"]; buttonWidth: 150 }
    }
    SettingRow {
        label: terms.t("NapoleonRuleNoCandidate")
        DropDown { objectName: rows.named("noCandidateDropdown"); width: parent.width }
    }
    SettingRow { label: terms.t("NapoleonRuleTwenty"); SwitchRow { objectName: rows.named("napoleon20WinSwitch"); choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 150 } }
    SettingRow { label: terms.t("NapoleonRuleFirstTwo"); SwitchRow { objectName: rows.named("firstTurnSameTwoSwitch"); choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 150 } }
}
