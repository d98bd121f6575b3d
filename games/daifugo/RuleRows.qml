import QtQuick
import Tavirone.Ui

// Daifugo's seat count and rules as rows of a settings dialog: the single-play dialog's, and with a `prefix` the
// room-creation dialog's own copy.
RuleColumn {
    id: rows
    SettingRow { label: terms.t("DaifugoPlayers"); SwitchRow { objectName: rows.named("playerNumSwitch"); choices: ["4", "5", "6"]; buttonWidth: 120 } }
    SettingRow { label: terms.t("DaifugoRounds"); SwitchRow { objectName: rows.named("roundNumSwitch"); choices: ["3", "5", "7", "10"]; buttonWidth: 110 } }
    SettingRow {
        label: terms.t("DaifugoTieDown")
        SwitchRow { objectName: rows.named("tieDownCountSwitch"); choices: [terms.t("DaifugoTieDown2"), terms.t("DaifugoTieDown3"), terms.t("Off")]; buttonWidth: 150 }
    }
    SettingRow { label: terms.t("DaifugoEightCut"); SwitchRow { objectName: rows.named("eightCutSwitch"); choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 150 } }
    SettingRow { label: terms.t("DaifugoElevenBack"); SwitchRow { objectName: rows.named("elevenBackSwitch"); choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 150 } }
    SettingRow { label: terms.t("DaifugoMiyakoOchi"); SwitchRow { objectName: rows.named("miyakoochiSwitch"); choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 150 } }
    SettingRow { label: terms.t("DaifugoSpade3"); SwitchRow { objectName: rows.named("spade3Switch"); choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 150 } }
}
