import QtQuick
import Tavirone.Ui

// One room of the lobby: its creator, rounds, players, whether a game runs, its rules, and the join button.
Rectangle {
    id: row
    width: parent ? parent.width : 500
    height: 156
    radius: Theme.radiusSmall
    color: Theme.ivoryDeep
    Row {
        x: 16; y: 10
        height: 40
        spacing: 8
        Label {
            objectName: "displayNameText"
            width: Math.min(implicitWidth, row.width - joinButton.width - 84)
            height: 40
            font.weight: Font.Bold
        }
        Picture { objectName: "privateIcon"; image: "Icon/lock"; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter; visible: false }
    }
    Row {
        x: 16; y: 54
        spacing: 14
        height: 36
        Label { objectName: "roundNumText"; width: text === "" ? 0 : 56; height: 36; font.pixelSize: Theme.textSmall }
        Picture { image: "Icon/person"; width: 28; height: 28; anchors.verticalCenter: parent.verticalCenter; color: Theme.inkSoft }
        Label { objectName: "playerNumText"; width: 56; height: 36; font.pixelSize: Theme.textSmall }
        Label { objectName: "isPlayingText"; width: 180; height: 36; color: Theme.red; font.pixelSize: Theme.textSmall; visible: false }
    }
    Row {
        x: 16; y: 100
        spacing: 8
        Repeater {
            model: 5
            Picture { objectName: "ruleIcon[" + index + "]"; width: 44; height: 44; opacity: 0 }
        }
    }
    AppButton {
        id: joinButton
        objectName: "joinButton"
        width: 140
        anchors.right: parent.right; anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        label.objectName: "joinButtonText"
    }
}
