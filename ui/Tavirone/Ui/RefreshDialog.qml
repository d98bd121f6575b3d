import QtQuick
import Tavirone.Ui

// New deal, or the same deal again.
DialogFrame {
    objectName: "refreshDialog"
    title: terms.t("NewDealTitle")
    AppButton { objectName: "newGameButton"; width: parent.width; text: terms.t("NewDeal") }
    AppButton { objectName: "sameGameButton"; width: parent.width; text: terms.t("SameDeal") }
    footer: [ SecondaryButton { objectName: "cancelButton"; width: 240; text: terms.t("Cancel") } ]
}
