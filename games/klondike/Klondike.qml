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
        PlayButton { objectName: "autoButton"; icon: "Icon/auto"; text: terms.t("PatienceAuto") }
    ]
}
