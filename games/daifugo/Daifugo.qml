import QtQuick
import Tavirone.Ui

// The Daifugo table: layout only; every decision is in the game's C++.
VersusScene {
    id: scene
    emblem: "Emblem/daifugo"
    gameName: terms.t("GameDaifugo")
    // Placed by anchors, not by a row, so that they stand where they are drawn from the first frame.
    AppButton {
        objectName: "changeButton"; width: 240; text: terms.t("DaifugoExchange"); visible: false; z: 35
        anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 16
    }
    SecondaryButton {
        objectName: "passButton"; width: 220; text: terms.t("DaifugoPass"); visible: false; z: 35
        anchors.right: parent.horizontalCenter; anchors.rightMargin: 8; anchors.bottom: parent.bottom; anchors.bottomMargin: 16
    }
    AppButton {
        objectName: "sendButton"; width: 220; text: terms.t("DaifugoPlay"); visible: false; z: 35
        anchors.left: parent.horizontalCenter; anchors.leftMargin: 8; anchors.bottom: parent.bottom; anchors.bottomMargin: 16
    }

    settingsRows: DialogBody {
        RuleRows {}
        SpeedSettingRow {}
    }
    online: true
    headerReserve: onlineDialogs.headerWidth
    dialogs: [
        OnlineDialogs { id: onlineDialogs },
        OnlineSettingsFrame { rules: RuleRows { prefix: "online" } }
    ]

    back: [
        Repeater {
            model: 6
            PlayerPlate {
                objectName: "playerWindow[" + index + "]"
                Label {
                    objectName: "classText"
                    x: 10; y: 38; width: 110; height: 32
                    color: Theme.onFelt
                    font.pixelSize: 20
                }
            }
        }
    ]

    front: [
        Repeater { model: 6; SeatBadge { objectName: "passDisplay[" + index + "]"; text: terms.t("DaifugoMarkPass") } },
        Repeater { model: 6; SeatBadge { objectName: "resultDisplay[" + index + "]" } },
        Repeater {
            model: 2
            ExchangeTag {
                objectName: "exchangeMark[" + index + "]"
                text: terms.t(kind === 0 ? "DaifugoMarkGives" : "DaifugoMarkCame")
            }
        },
        GameInfoBar {
            Repeater {
                model: [["kakumeiText", "DaifugoLampKakumei", Theme.red], ["tieDownText", "DaifugoLampTieDown", "#1565C0"], ["elevenBackText", "DaifugoLampElevenBack", "#6A1B9A"]]
                Rectangle {
                    objectName: modelData[0]
                    property string controlKind: "text"
                    property string text: terms.t(modelData[1])
                    visible: false
                    width: lamp.implicitWidth + 24; height: 32; radius: 16
                    color: modelData[2]
                    Label { id: lamp; anchors.centerIn: parent; text: parent.text; color: "white"; font.pixelSize: 20; font.weight: Font.Bold }
                }
            }
        },
        EventBanner {
            objectName: "judgeDisplay"; textName: "judgeText"; alarm: [0]
            anchors.verticalCenterOffset: -60
        },
        RoundFinishText {}
    ]
}
