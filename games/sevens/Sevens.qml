import QtQuick
import Tavirone.Ui

// The Sevens table: layout only; every decision is in the game's C++. Screen seat 0 is the human at the bottom;
// the others sit in two rows of three along the top, above the table's four rows.
VersusScene {
    id: scene
    emblem: "Emblem/sevens"
    gameName: terms.t("SevensTitle")
    online: true

    // Placed by anchors, not by a row, so that it stands where it is drawn from the first frame.
    AppButton {
        objectName: "passButton"; width: 240; text: terms.t("SevensPass"); visible: false; z: 35
        anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 16
    }

    settingsRows: [RuleRows {}, SpeedSettingRow {}]

    headerReserve: onlineDialogs.headerWidth
    dialogs: [
        OnlineDialogs { id: onlineDialogs },
        OnlineSettingsFrame { RuleRows { prefix: "online" } }
    ]

    // The name and the total on the top line, the passes of the round below. The human's plate is wider for the
    // long name a new player starts with.
    back: [
        Repeater {
            model: 7
            PlayerPlate {
                objectName: "playerWindow[" + index + "]"
                pointsBesideName: true
                width: index === 0 ? 216 : 150; height: 60
                Label {
                    objectName: "passNumText"
                    x: 10; y: 31; width: parent.width - 20; height: 26
                    color: Theme.onFelt
                    font.pixelSize: 18
                    fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14
                }
            }
        }
    ]

    front: [
        Repeater { model: 7; SeatBadge { objectName: "passDisplay[" + index + "]"; width: 140; text: terms.t("SevensPass") } },
        Repeater { model: 7; SeatBadge { objectName: "resultDisplay[" + index + "]"; width: 140 } },
        GameInfoBar {
            Label { objectName: "passLimitText"; width: 260; height: 40; horizontalAlignment: Text.AlignRight; color: Theme.onFelt; font.pixelSize: Theme.textSmall; font.weight: Font.DemiBold; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16 }
        },
        RoundFinishText {}
    ]
}
