import QtQuick
import Tavirone.Ui
import "../patience"

PatienceScene {
    emblem: "Emblem/yukon"
    gameName: terms.t("Yukon")
    hasClock: true
    titleButtons: [
        AppButton { objectName: "startGameButton"; width: parent.width; text: terms.t("PatienceStart") }
    ]
    extraButtons: [
        PlayButton { objectName: "autoButton"; icon: "Icon/auto"; text: terms.t("PatienceAuto") }
    ]
}
