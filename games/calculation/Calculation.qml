import QtQuick
import Tavirone.Ui
import "../patience"

PatienceScene {
    emblem: "Emblem/calculation"
    gameName: terms.t("Calculation")
    titleButtons: [
        AppButton { objectName: "gameStartButton"; width: parent.width; text: terms.t("PatienceStart") }
    ]
    // Under the foundations, one row each: the building order, with the card wanted next lit.
    front: [
        Column {
            x: 24
            y: 196 + 120 + 10
            spacing: 0
            Repeater {
                model: 4
                Row {
                    id: panel
                    property int foundation: index
                    property int next: 1
                    objectName: "navigationPanel" + index
                    visible: false
                    height: 30
                    spacing: 2
                    Label {
                        width: 44; height: 28
                        text: "+" + (panel.foundation + 1)
                        color: Theme.gold
                        font.pixelSize: Theme.textSmall
                        font.weight: Font.Bold
                    }
                    Repeater {
                        model: 13
                        Rectangle {
                            width: 40; height: 28
                            radius: 6
                            color: index === panel.next ? "#4DD0E1" : index < panel.next ? "#22FFFFFF" : "#E6FAF6EC"
                            Label {
                                anchors.fill: parent
                                horizontalAlignment: Text.AlignHCenter
                                font.pixelSize: Theme.textSmall
                                font.weight: index === panel.next ? Font.Bold : Font.Normal
                                color: index < panel.next ? "#99F4F1E6" : Theme.ink
                                text: {
                                    var v = ((panel.foundation + 1) * (index + 1)) % 13
                                    return ["K", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q"][v]
                                }
                            }
                        }
                    }
                }
            }
        }
    ]
}
