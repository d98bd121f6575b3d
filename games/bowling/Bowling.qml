import QtQuick
import Tavirone.Ui
import "../patience"

PatienceScene {
    emblem: "Emblem/bowling"
    gameName: terms.t("Bowling")
    hasUndo: false
    titleButtons: [
        AppButton { objectName: "startGameButton"; width: parent.width; text: terms.t("PatienceStart") }
    ]
    back: [
        // The score sheet: two balls a frame (three in the tenth), a strike or spare mark over the frame's last box,
        // and the running total under them.
        Rectangle {
            objectName: "scorePanel"
            width: 620; height: 104
            radius: Theme.radiusSmall
            color: Theme.ivory
            border.color: Theme.inkSoft
            visible: false
            Row {
                x: 5; y: 4
                Repeater {
                    model: 10
                    Item {
                        id: frame
                        readonly property int frameIndex: index
                        readonly property bool tenth: index === 9
                        readonly property int balls: tenth ? 3 : 2
                        width: tenth ? 98 : 57
                        height: 96
                        Rectangle {
                            anchors.fill: parent
                            color: "transparent"
                            border.color: "#998A8370"
                        }
                        Row {
                            x: frame.tenth ? 1 : 0
                            Repeater {
                                model: frame.balls
                                Item {
                                    width: frame.tenth ? 32 : 28
                                    height: 40
                                    Rectangle {
                                        anchors.fill: parent
                                        anchors.margins: 1
                                        color: "transparent"
                                        border.color: "#668A8370"
                                        visible: frame.tenth || index === 1
                                    }
                                    Label {
                                        objectName: "pinTextArray[" + (2 * frame.frameIndex + index) + "]"
                                        anchors.fill: parent
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        color: Theme.ink
                                        font.pixelSize: Theme.textSmall
                                        font.weight: Font.DemiBold
                                    }
                                    // The tenth frame marks each of its balls.
                                    Label {
                                        objectName: frame.tenth ? "strikeSpareImageArray[" + (9 + index) + "]" : ""
                                        visible: false
                                        anchors.fill: parent
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        color: Theme.red
                                        font.pixelSize: Theme.textBody
                                        font.weight: Font.Black
                                    }
                                }
                            }
                        }
                        // Frames 1 to 9 mark their last box.
                        Label {
                            objectName: frame.tenth ? "" : "strikeSpareImageArray[" + frame.frameIndex + "]"
                            x: 28; width: 28; height: 40
                            visible: false
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: Theme.red
                            font.pixelSize: Theme.textBody
                            font.weight: Font.Black
                        }
                        Label {
                            objectName: "scoreTextArray[" + frame.frameIndex + "]"
                            y: 44
                            width: parent.width; height: 48
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: Theme.ink
                            font.pixelSize: Theme.textBody
                            font.weight: Font.Bold
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 20
                        }
                    }
                }
            }
        }
    ]
    front: [
        CutInBanner { objectName: "cutinStrike"; labelName: "cutinStrikeText"; text: terms.t("BowlingStrike") },
        CutInBanner { objectName: "cutinSpare"; labelName: "cutinSpareText"; text: terms.t("BowlingSpare") }
    ]
}
