import QtQuick
import Tavirone.Ui

// The declaration's rows: the trump, the number of picture cards and the adjutant card, by kind or as another
// card by suit and rank.
DialogBody {
    Row {
        width: parent.width
        spacing: 12
        SettingRow { width: (parent.width - 12) / 2; label: terms.t("NapoleonDialogTrump"); DropDown { objectName: "suitDropdown"; width: parent.width } }
        SettingRow { width: (parent.width - 12) / 2; label: terms.t("NapoleonDialogNumber"); DropDown { objectName: "numDropdown"; width: parent.width } }
    }
    SettingRow { label: terms.t("NapoleonDialogAdjutant"); DropDown { objectName: "adcDropdown"; width: parent.width } }
    Row {
        width: parent.width
        spacing: 12
        SettingRow { width: (parent.width - 12) / 2; label: terms.t("NapoleonDialogSuit"); DropDown { objectName: "adcSuitDropdown"; width: parent.width } }
        SettingRow { width: (parent.width - 12) / 2; label: terms.t("NapoleonDialogRank"); DropDown { objectName: "adcRankDropdown"; width: parent.width } }
    }
    footer: [
        SecondaryButton { objectName: "cancelButton"; width: 220; text: terms.t("NapoleonCancel") },
        AppButton { objectName: "declareButton"; width: 220; text: terms.t("NapoleonDeclare") }
    ]
}
