import QtQuick
import Tavirone.Ui

// The Hearts table: layout only; every decision is in the game's C++. Screen seat 0 is the human at the bottom,
// 1 the next seat in the playing order on the left, 2 across, 3 on the right.
VersusScene {
    id: scene
    emblem: "Emblem/hearts"
    gameName: terms.t("HeartsTitle")
    online: true

    // Placed by anchors, not by a row, so that it stands where it is drawn from the first frame.
    AppButton {
        objectName: "changeButton"; width: 260; text: terms.t("HeartsPass"); visible: false; z: 35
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

    // Room for the name a new player starts with beside a total of three figures, and below them for the fourteen
    // penalty cards a seat can take. The side seats stand above the trick, clear of its cards.
    back: [
        Repeater {
            model: 4
            PlayerPlate { objectName: "playerWindow[" + index + "]"; pointsBesideName: true; width: 232; height: 96 }
        }
    ]

    front: [
        GameInfoBar {
            Label { objectName: "limitText"; width: 200; height: 40; horizontalAlignment: Text.AlignRight; color: Theme.onFelt; font.pixelSize: Theme.textSmall; font.weight: Font.DemiBold }
        },
        Item {
            objectName: "heartBreakImage"
            width: 300; height: 150
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter; anchors.verticalCenterOffset: -40
            visible: false
            Label {
                id: heartGlyph
                text: "\u2665"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 140; height: 110
                horizontalAlignment: Text.AlignHCenter
                color: "#E53935"
                font.pixelSize: 110
                style: Text.Outline; styleColor: "#80FFFFFF"
            }
            Label {
                text: terms.t("HeartsMarkHeartsBroken")
                anchors.top: heartGlyph.bottom
                width: parent.width; height: 40
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                font.pixelSize: Theme.textBody; font.weight: Font.Black
                style: Text.Outline; styleColor: "#B0000000"
                fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20
            }
        },
        // Below the side seats, where the round's last trick has left the table empty.
        RoundFinishText { anchors.verticalCenterOffset: 64 }
    ]
}
