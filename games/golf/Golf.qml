import QtQuick
import Tavirone.Ui
import "../patience"

PatienceScene {
    id: golf
    emblem: "Emblem/golf"
    gameName: terms.t("Golf")
    titleButtons: [
        AppButton { objectName: "startGameButton"; width: parent.width; text: terms.t("PatienceStart") }
    ]
    // How many cards are left in the stock, beside it.
    front: [
        Rectangle {
            x: 31
            y: parent.height - 262
            width: 88; height: 60
            radius: Theme.radiusSmall
            color: remain.visible ? "#44000000" : "transparent"
            Label {
                id: remain
                objectName: "remainText"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                color: Theme.onFelt
                font.pixelSize: Theme.textLarge
                font.weight: Font.Bold
                visible: false
            }
        }
    ]
}
