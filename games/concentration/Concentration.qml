import QtQuick
import Tavirone.Ui

// The Concentration table: layout only; every decision is in the game's C++. The computer's plate stands at the
// top and the human's at the bottom, each wide enough for the thirteen pairs laid on its lower part; the table's
// four rows lie between them.
VersusScene {
    id: scene
    emblem: "Emblem/concentration"
    gameName: terms.t("ConcentrationTitle")

    settingsRows: DialogBody {
        SettingRow {
            label: terms.t("VersusRounds")
            SwitchRow { objectName: "roundNumSwitch"; choices: ["1", "3", "5", "10"]; buttonWidth: 110 }
        }
        SettingRow {
            label: terms.t("ConcentrationLevel")
            SwitchRow {
                objectName: "gameLevelSwitch"; buttonWidth: 164
                choices: [terms.t("ConcentrationLevel0"), terms.t("ConcentrationLevel1"), terms.t("ConcentrationLevel2")]
            }
        }
        SpeedSettingRow {}
    }

    // A seat's plate: the name, the cards it holds and its rounds won on the top line, its pairs below.
    back: [
        Repeater {
            model: 2
            PlayerPlate {
                id: plate
                objectName: "playerWindow[" + index + "]"
                width: 632; height: 168
                pointsBesideName: true
                pointsWidth: 120
                nameReserve: 120
                Row {
                    x: plate.width - 250; y: 2; width: 110; height: 32
                    spacing: 8
                    layoutDirection: Qt.RightToLeft
                    Label {
                        objectName: "pointText"
                        width: 44; height: 32
                        color: Theme.onFelt
                        font.pixelSize: 22; font.weight: Font.Bold
                        horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
                    }
                    // A small pair of cards: what the number counts.
                    Item {
                        width: 30; height: 32
                        Rectangle { x: 2; y: 6; width: 16; height: 22; radius: 3; color: "#FAF6EC"; border.color: "#8F8472"; border.width: 1; rotation: -10 }
                        Rectangle { x: 11; y: 4; width: 16; height: 22; radius: 3; color: "#FAF6EC"; border.color: "#8F8472"; border.width: 1; rotation: 8 }
                    }
                }
            }
        }
    ]

    front: [
        GameInfoBar {},
        RoundFinishText { anchors.verticalCenterOffset: 0 }
    ]
}
