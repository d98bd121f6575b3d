import QtQuick
import Tavirone.Ui

// The tiles of one class of design, made at run time from the store's item list. Each tile is a picture of the
// design and a button that shows its price, or that it is owned or in use.
Flickable {
    id: view
    property alias listName: grid.objectName
    contentHeight: grid.height + 24
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    Flow {
        id: grid
        property string controlKind: "list"
        property Component rowTemplate: tile
        property Item rowParent: grid
        x: 16; y: 8
        width: view.width - 32
        spacing: 12
    }
    ScrollHint { parent: view; ground: Theme.feltEdge; bar: Theme.barOnFelt }
    Component {
        id: tile
        Rectangle {
            width: (grid.width - 2 * grid.spacing) / 3
            height: width * 200 / 144 + 100
            radius: Theme.radius
            color: Theme.ivory
            border.color: Qt.darker(Theme.ivory, 1.2)
            border.width: 2
            Picture {
                id: picture
                objectName: "itemImage"
                x: 12; y: 12
                width: parent.width - 24
                height: width * 200 / 144
                // The picture is the design: a tap on it does what its button does.
                MouseArea {
                    anchors.fill: parent
                    enabled: button.enabled
                    onClicked: button.clicked()
                }
            }
            AppButton {
                id: button
                objectName: "button"
                x: 10; width: parent.width - 20
                anchors.bottom: parent.bottom; anchors.bottomMargin: 10
                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    Picture { objectName: "coinIcon"; width: 36; height: 36; image: "Icon/coin"; anchors.verticalCenter: parent.verticalCenter }
                    Label {
                        objectName: "buttonText"
                        color: Theme.onFelt
                        font.weight: Font.DemiBold
                        width: Math.min(implicitWidth, button.width - 56)
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }
}
