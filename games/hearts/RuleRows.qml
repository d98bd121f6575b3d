import QtQuick
import Tavirone.Ui

// Hearts' four rules as rows of a settings dialog.
RuleColumn {
    id: rows
    SettingRow {
        label: terms.t("HeartsRuleLimit")
        SwitchRow { objectName: rows.named("limitSwitch"); choices: ["-40", "-50", "-60", "-70", "-80", "-90", "-100"]; buttonWidth: 118; columns: 4 }
    }
    SettingRow { label: terms.t("HeartsRuleMoon"); SwitchRow { objectName: rows.named("shootTheMoonSwitch"); choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 150 } }
    SettingRow { label: terms.t("HeartsRuleClub2"); SwitchRow { objectName: rows.named("club2Switch"); choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 150 } }
    SettingRow { label: terms.t("HeartsRuleAlwaysLeft"); SwitchRow { objectName: rows.named("changeWaySwitch"); choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 150 } }
}
