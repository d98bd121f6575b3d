import QtQuick
import Tavirone.Ui

// The Dobon table: layout only; every decision is in the game's C++. Screen seat 0 is the human at the bottom,
// its plate at the foot between its buttons and its hand just above; the others run round the table in the
// direction of play: the left side, upper left, upper right, the right side. The buttons of play and the signs
// are placed by the C++ in table units, beside the seats they belong to.
VersusScene {
    id: scene
    emblem: "Emblem/dobon"
    gameName: terms.t("DobonTitle")

    settingsRows: DialogBody {
        SeatRoundRows {}
        SettingRow {
            label: terms.t("DobonAutoDeclare")
            SwitchRow { objectName: "autoDeclareSwitch"; choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 150 }
        }
        SpeedSettingRow {}
    }

    dialogs: [
        DialogFrame {
            objectName: "selectSuitDialog"
            title: terms.t("DobonSelectSuit")
            panelWidth: 520
            Grid {
                columns: 2; spacing: 16
                anchors.horizontalCenter: parent.horizontalCenter
                Repeater {
                    model: [["suitSpadeButton", "\u2660", Theme.ink], ["suitHeartButton", "\u2665", Theme.red],
                            ["suitDiamondButton", "\u2666", Theme.red], ["suitClubButton", "\u2663", Theme.ink]]
                    AppButton {
                        objectName: modelData[0]; text: modelData[1]; width: 200; height: 120
                        primary: false; fill: Theme.ivoryDeep; ink: modelData[2]; label.font.pixelSize: 72
                    }
                }
            }
        }
    ]

    back: [
        Repeater {
            model: 5
            PlayerPlate { objectName: "playerWindow[" + index + "]"; pointsBesideName: true; width: index === 0 ? 240 : 176; height: 56 }
        }
    ]

    front: [
        GameInfoBar {},
        // The direction of play: clockwise round the screen, or against it after a Jack.
        Label {
            objectName: "arrowsNormal"; text: "\u21BB"; visible: false
            width: 90; height: 90; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            color: Theme.gold; font.pixelSize: 72; font.weight: Font.Bold
        },
        Label {
            objectName: "arrowsReverse"; text: "\u21BA"; visible: false
            width: 90; height: 90; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            color: "#FF8A80"; font.pixelSize: 72; font.weight: Font.Bold
        },
        // The suit named after an 8, in a frame beside the discard pile.
        Rectangle {
            objectName: "eightSuitImage"
            property string controlKind: "text"
            property string text: ""
            property int kind: -1
            visible: false
            width: 96; height: 96; radius: 14
            color: "#F4F1E6"; border.width: 4; border.color: Theme.gold
            Label {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                text: parent.text
                color: parent.kind === 1 || parent.kind === 2 ? Theme.red : Theme.ink
                font.pixelSize: 64
            }
        },
        Repeater {
            model: 5
            Rectangle {
                objectName: "reachDisplay[" + index + "]"
                property string controlKind: "text"
                property string text: terms.t("DobonDeclare")
                readonly property bool clipped: reachWord.truncated
                visible: false
                width: 180; height: 44; radius: 22
                color: Theme.gold; border.width: 2; border.color: Qt.darker(Theme.gold, 1.4)
                Label {
                    id: reachWord
                    anchors.fill: parent; anchors.margins: 4
                    horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                    text: parent.text; color: Theme.ink
                    font.pixelSize: Theme.textSmall; font.weight: Font.Black
                    fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.textSmallest
                }
            }
        },
        SecondaryButton { objectName: "passButton"; width: 176; text: terms.t("DobonPass"); visible: false },
        AppButton { objectName: "declareButton"; width: 176; text: terms.t("DobonDeclare"); visible: false },
        AppButton { objectName: "dobonButton"; width: 176; text: terms.t("DobonCall"); visible: false; fill: Theme.red },
        // The all-queens play, which no game switches on; it would stand over the piles.
        AppButton { objectName: "queenButton"; width: 260; text: terms.t("DobonQueens"); visible: false },
        EventBanner { objectName: "cutInDisplay"; alarm: [7, 8] },
        // Over the free band between the seats at the top and those at the sides, clear of the piles at every
        // height of the window.
        RoundFinishText { anchors.verticalCenterOffset: -126 }
    ]
}
