import QtQuick
import Tavirone.Ui

// The waiting room: the room's rules and players, and the host's start button.
DialogFrame {
    objectName: "roomDialog"
    titleName: "titleText"
    panelWidth: 580
    z: 200
    body: Component {
        DialogBody {
            Row {
                width: parent.width
                height: 48
                spacing: 14
                Label { objectName: "roundNumText"; width: text === "" ? 0 : 60; height: 48 }
                IconBadge { image: "Icon/person"; width: 34; height: 34; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "playerNumText"; width: 64; height: 48 }
                IconBadge { objectName: "privateIcon"; image: "Icon/lock"; width: 36; height: 36; anchors.verticalCenter: parent.verticalCenter; visible: false }
                Repeater {
                    model: 5
                    Rectangle {
                        width: 44; height: 44; radius: Theme.radiusSmall
                        anchors.verticalCenter: parent.verticalCenter
                        color: ruleIcon.opacity > 0 ? Theme.action : "transparent"
                        Picture { id: ruleIcon; objectName: "ruleIcon[" + index + "]"; anchors.centerIn: parent; width: 36; height: 36; opacity: 0 }
                    }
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
                        IconBadge { x: 12; image: "Icon/person"; width: 38; height: 38; anchors.verticalCenter: parent.verticalCenter }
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
    }
}
