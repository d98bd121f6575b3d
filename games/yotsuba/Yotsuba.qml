import QtQuick
import Tavirone.Ui
import "../patience"

PatienceScene {
    emblem: "Emblem/yotsuba"
    gameName: terms.t("Yotsuba")
    hasUndo: false
    titleButtons: [
        AppButton { objectName: "startGameButton"; width: parent.width; text: terms.t("PatienceStart") }
    ]
}
