import QtQuick
import Tavirone.Ui

// This game's rooms, and the ways into one.
DialogFrame {
    objectName: "lobbyDialog"
    title: terms.t("10002")
    panelWidth: 600
    z: 200
    body: Component {
        DialogBody {
            Row {
                width: parent.width
                spacing: Theme.spacing
                AppButton { objectName: "createRoomButton"; width: (parent.width - Theme.spacing) / 2; text: terms.t("10003") }
                AppButton { objectName: "joinRandomButton"; width: (parent.width - Theme.spacing) / 2; text: terms.t("10004") }
            }
            Item {
                width: parent.width
                height: 640
                RowList {
                    id: list
                    objectName: "roomList"
                    anchors.fill: parent
                    rowTemplate: Component { RoomInfoRow {} }
                }
                Label {
                    anchors.centerIn: parent
                    width: parent.width - 40; height: 120
                    visible: list.rowParent.children.length === 0
                    text: terms.t("10006")
                    color: Theme.inkSoft
                    wrapMode: Text.Wrap; elide: Text.ElideNone
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            footer: [
                SecondaryButton { objectName: "backButton"; width: 200; text: terms.t("Close") },
                SecondaryButton { objectName: "searchButton"; width: 200; text: terms.t("10005") }
            ]
        }
    }
}
