import QtQuick
import Tavirone.Ui
import "../patience"

PatienceScene {
    emblem: "Emblem/couple"
    gameName: terms.t("Couple")
    hasUndo: false
    titleButtons: [
        AppButton { objectName: "startGameButton"; width: parent.width; text: terms.t("PatienceStart") }
    ]
}
