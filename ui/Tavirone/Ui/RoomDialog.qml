import QtQuick
import Tavirone.Ui

// The waiting room: the room's rules and players, and the host's start button.
DialogFrame {
    objectName: "roomDialog"
    titleLabel.objectName: "titleText"
    panelWidth: 580
    z: 200
    Row {
        width: parent.width
        height: 48
        spacing: 14
        Label { objectName: "roundNumText"; width: text === "" ? 0 : 60; height: 48 }
        Picture { image: "Icon/person"; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter; color: Theme.inkSoft }
        Label { objectName: "playerNumText"; width: 64; height: 48 }
        Picture { objectName: "privateIcon"; image: "Icon/lock"; width: 36; height: 36; anchors.verticalCenter: parent.verticalCenter; visible: false }
        Repeater {
            model: 5
            Picture { objectName: "ruleIcon[" + index + "]"; width: 44; height: 44; opacity: 0; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Column {
        width: parent.width
        spacing: 6
        Repeater {
            model: 7
            Rectangle {
                objectName: "playerPanel[" + index + "]"
                width: parent.width; height: 60
                radius: Theme.radiusSmall
                color: Theme.ivoryDeep
                Picture { x: 14; image: "Icon/person"; width: 34; height: 34; anchors.verticalCenter: parent.verticalCenter; color: Theme.inkSoft }
                Label { objectName: "playerNameText[" + index + "]"; x: 62; width: parent.width - 76; height: parent.height }
            }
        }
    }
    Label {
        objectName: "roomInfoText"
        width: parent.width
        height: Math.max(72, implicitHeight)
        wrapMode: Text.Wrap; elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        color: Theme.action
    }
    footer: [
        SecondaryButton { objectName: "leaveButton"; width: 240; text: terms.t("10008") },
        AppButton { objectName: "startButton"; width: 240; text: terms.t("10007") }
    ]
}
