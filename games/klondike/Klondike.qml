import QtQuick
import Tavirone.Ui
import "../patience"

PatienceScene {
    emblem: "Emblem/klondike"
    gameName: terms.t("Klondike")
    hasClock: true
    titleButtons: [
        AppButton { objectName: "flip1StartButton"; width: parent.width; text: terms.t("KlondikeTurnOne") },
        AppButton { objectName: "flip3StartButton"; width: parent.width; text: terms.t("KlondikeTurnThree") }
    ]
    extraButtons: [
        AppButton {
            objectName: "autoButton"
            width: 150
            icon: "Icon/auto"
            text: terms.t("PatienceAuto")
            primary: false
            fill: "#33000000"
        }
    ]
}
