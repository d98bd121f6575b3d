import QtQuick
import Tavirone.Ui
import "../patience"

PatienceScene {
    emblem: "Emblem/freecell"
    gameName: terms.t("Freecell")
    titleButtons: [
        AppButton { objectName: "gameStartButton"; width: parent.width; text: terms.t("PatienceStart") }
    ]
}
