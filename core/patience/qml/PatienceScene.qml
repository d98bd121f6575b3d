import QtQuick
import Tavirone.Ui

// The frame of the patience games: the game scene with the deal-again and undo buttons under the thumb, the
// play clock for the games that time a deal, and the deal-again question. The bar is placed by explicit
// positions, so its buttons stand where they belong from the first frame.
GameScene {
    id: scene
    property bool hasClock: false
    property bool hasUndo: true
    property alias extraButtons: extraRow.data
    readonly property int step: 128 + 12

    playButtons: [
        Item {
            height: 84
            width: (scene.hasClock ? scene.step : 0) + (scene.hasUndo ? 2 : 1) * scene.step + extraRow.width
                   - (extraRow.width > 0 ? 0 : 12)
            Rectangle {
                x: 0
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
            }
            PlayButton {
                id: refresh
                objectName: "refreshButton"
                x: scene.hasClock ? scene.step : 0
                icon: "Icon/refresh"
                text: terms.t("PatienceDeal")
            }
            PlayButton {
                id: undo
                objectName: "undoButton"
                visible: scene.hasUndo
                x: refresh.x + scene.step
                icon: "Icon/undo"
                text: terms.t("PatienceUndo")
            }
            Item {
                id: extraRow
                x: refresh.x + (scene.hasUndo ? 2 : 1) * scene.step
                height: 84
                width: childrenRect.width
            }
        }
    ]
    dialogs: [ RefreshDialog {} ]
}
