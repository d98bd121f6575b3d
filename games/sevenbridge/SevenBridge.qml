import QtQuick
import Tavirone.Ui

// The Seven Bridge table: layout only; every decision is in the game's C++. Screen seat 0 is the human at the
// bottom, with the claim buttons above its plate and the sort button beside it; the other seats sit along the
// top, their small hands under their plates. The pool and the discard pile lie below them, and the melds go down
// in two rows in the frame between.
VersusScene {
    id: scene
    emblem: "Emblem/sevenbridge"
    gameName: terms.t("SevenBridgeTitle")
    online: true

    // Placed by anchors, not by a row, so that they stand where they are drawn from the first frame.
    Row {
        z: 35; spacing: 16
        anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 297
        AppButton { objectName: "pongButton"; width: 180; text: terms.t("SevenBridgePong"); visible: false }
        AppButton { objectName: "chowButton"; width: 180; text: terms.t("SevenBridgeChow"); visible: false }
        AppButton { objectName: "skipButton"; width: 180; text: terms.t("SevenBridgePass"); visible: false; primary: false }
    }
    AppButton {
        objectName: "sortButton"; width: 168; visible: false; z: 35; primary: false
        anchors.right: parent.right; anchors.rightMargin: 10; anchors.bottom: parent.bottom; anchors.bottomMargin: 207
    }

    settingsRows: DialogBody {
        RuleRows {}
        SettingRow { label: terms.t("SevenBridgeMatchNum"); SwitchRow { objectName: "winNumSwitch"; choices: ["1", "2", "3", "4", "5"]; buttonWidth: 88 } }
        SpeedSettingRow {}
    }

    headerReserve: onlineDialogs.headerWidth
    dialogs: [
        OnlineDialogs { id: onlineDialogs },
        OnlineSettingsFrame { rules: RuleRows { prefix: "online" } }
    ]

    // The name on the top line, the matches won and the match total below: every plate shows a new player's name whole.
    back: [
        Rectangle {
            objectName: "meldArea"
            width: 632; height: 250; radius: 14
            color: "#14000000"; border.width: 2; border.color: "#40FFFFFF"
            visible: false
        },
        Rectangle {
            objectName: "discardCell"
            width: 104; height: 144; radius: 10
            color: "transparent"; border.width: 2; border.color: "#50FFFFFF"
            visible: false
        },
        Repeater {
            model: 4
            PlayerPlate {
                objectName: "playerWindow[" + index + "]"
                pointsTop: 28
                width: index === 0 ? 216 : 196; height: 62
                Label {
                    objectName: "winNumText"
                    x: 10; y: 32; width: parent.width - 86; height: 26
                    color: Theme.onFelt
                    font.pixelSize: Theme.textSmallest
                }
            }
        }
    ]

    front: [
        Repeater { model: 4; SeatBadge { objectName: "pongChowDisplay[" + index + "]"; width: 150; height: 44 } },
        Repeater {
            model: 4
            Label {
                objectName: "pointDisplay[" + index + "]"
                width: 150; height: 52
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 40; font.weight: Font.Black
                style: Text.Outline; styleColor: "#C0000000"
                visible: false
            }
        },
        GameInfoBar {
            roundWidth: 150
            Label { objectName: "matchText"; width: 150; height: 40; horizontalAlignment: Text.AlignRight; color: Theme.onFelt; font.pixelSize: Theme.textSmall; font.weight: Font.DemiBold; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.textSmallest }
            Label { objectName: "winConditionText"; width: 200; height: 40; horizontalAlignment: Text.AlignRight; color: Theme.onFelt; font.pixelSize: Theme.textSmall; font.weight: Font.DemiBold; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.textSmallest }
        },
        RoundFinishText {}
    ]
}
