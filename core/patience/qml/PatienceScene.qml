import QtQuick
import Tavirone.Ui

// The frame of the patience games: the game scene with the deal-again and undo buttons under the thumb, the
// play clock for the games that time a deal, and the deal-again question.
GameScene {
    id: scene
    property bool hasClock: false
    property alias extraButtons: extraRow.data

    playButtons: [
        Rectangle {
            visible: scene.hasClock
            // Shown with the clock itself, which the game shows only during a deal.
            opacity: clock.visible ? 1 : 0
            width: 128; height: 84
            radius: Theme.radius
            color: "#33000000"
            border.color: "#55FFFFFF"
            Label {
                id: clock
                objectName: "timeText"
                visible: false
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                color: Theme.onFelt
                font.pixelSize: Theme.textLarge
                font.weight: Font.Bold
                font.family: "monospace"
                text: "0:00"
            }
        },
        PlayButton { objectName: "refreshButton"; icon: "Icon/refresh"; text: terms.t("PatienceDeal") },
        PlayButton { objectName: "undoButton"; icon: "Icon/undo"; text: terms.t("PatienceUndo") },
        Row { id: extraRow; spacing: 12 }
    ]
    dialogs: [ RefreshDialog {} ]
}
