import QtQuick
import Tavirone.Ui
import "../patience"

PatienceScene {
    emblem: "Emblem/pokersolitaire"
    gameName: terms.t("PokerSolitaire")
    hasUndo: false
    titleButtons: [
        AppButton { objectName: "startGameButton"; width: parent.width; text: terms.t("PatienceStart") }
    ]
    back: [
        // The hands made in this game, in the order they were judged: five a column.
        Rectangle {
            objectName: "historyBoard"
            width: 620; height: 168
            radius: Theme.radius
            color: "#33000000"
            border.color: "#44FFFFFF"
            visible: false
            Grid {
                x: 14; y: 9
                columns: 2
                columnSpacing: 20
                flow: Grid.TopToBottom
                rows: 5
                Repeater {
                    model: 10
                    Item {
                        width: 286; height: 30
                        Label {
                            objectName: "pokerHandText[" + index + "]"
                            width: 212; height: 30
                            color: Theme.onFelt
                            font.pixelSize: Theme.textSmall
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.textSmallest
                            verticalAlignment: Text.AlignVCenter
                        }
                        Label {
                            objectName: "pointText[" + index + "]"
                            x: 212; width: 74; height: 30
                            color: Theme.gold
                            font.pixelSize: Theme.textSmall
                            font.weight: Font.Bold
                            horizontalAlignment: Text.AlignRight
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        },
        // The running score, under the hand card.
        Label {
            objectName: "scoreText"
            width: 150; height: 118
            visible: false
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.gold
            font.pixelSize: Theme.textHuge
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 24
            topPadding: 26
            Rectangle { anchors.fill: parent; z: -1; radius: Theme.radiusSmall; color: "#44000000" }
            Label {
                y: 4; width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.onFelt
                font.pixelSize: Theme.textSmall
                text: terms.t("PokerScore")
            }
        }
    ]
    front: [
        // The hand just made, over the framed line, fading out.
        CutInBanner { objectName: "cutinImage"; labelName: "cutinText" }
    ]
}
