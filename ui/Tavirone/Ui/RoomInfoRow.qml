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
        IconBadge { objectName: "privateIcon"; image: "Icon/lock"; width: 34; height: 34; anchors.verticalCenter: parent.verticalCenter; visible: false }
    }
    Row {
        x: 16; y: 54
        spacing: 14
        height: 36
        Label { objectName: "roundNumText"; width: text === "" ? 0 : 56; height: 36; font.pixelSize: Theme.textSmall }
        IconBadge { image: "Icon/person"; width: 30; height: 30; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "playerNumText"; width: 56; height: 36; font.pixelSize: Theme.textSmall }
        Label { objectName: "isPlayingText"; width: 180; height: 36; color: Theme.red; font.pixelSize: Theme.textSmall; visible: false }
    }
    Row {
        x: 16; y: 100
        spacing: 8
        Repeater {
            model: 5
            Rectangle {
                width: 44; height: 44; radius: Theme.radiusSmall
                color: ruleIcon.opacity > 0 ? Theme.action : "transparent"
                Picture { id: ruleIcon; objectName: "ruleIcon[" + index + "]"; anchors.centerIn: parent; width: 36; height: 36; opacity: 0 }
            }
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
