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

    settingsRows: DialogBody {
        RuleRows {}
        SpeedSettingRow {}
    }

    headerReserve: onlineDialogs.headerWidth
    dialogs: [
        OnlineDialogs { id: onlineDialogs },
        OnlineSettingsFrame { rules: RuleRows { prefix: "online" } }
    ]

    // The name on the top line, the passes of the round and the total below; every plate shows a new player's name
    // whole, and the human's is wider still.
    back: [
        Repeater {
            model: 7
            PlayerPlate {
                objectName: "playerWindow[" + index + "]"
                pointsTop: 28
                width: index === 0 ? 216 : 196; height: 60
                Label {
                    objectName: "passNumText"
                    x: 10; y: 31; width: parent.width - 86; height: 26
                    color: Theme.onFelt
                    font.pixelSize: Theme.textSmallest
                }
            }
        }
    ]

    front: [
        Repeater { model: 7; SeatBadge { objectName: "passDisplay[" + index + "]"; width: 140; text: terms.t("SevensPass") } },
        Repeater { model: 7; SeatBadge { objectName: "resultDisplay[" + index + "]"; width: 140 } },
        GameInfoBar {
            Label { objectName: "passLimitText"; width: 260; height: 40; horizontalAlignment: Text.AlignRight; color: Theme.onFelt; font.pixelSize: Theme.textSmall; font.weight: Font.DemiBold; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.textSmallest }
        },
        RoundFinishText {}
    ]
}
