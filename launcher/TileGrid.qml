import QtQuick
import Tavirone.Ui

// The tiles of one group of games, made at run time from the catalogue. It is as high as all the tiles it will
// hold (`tileCount`), also while the last of them are still to be made.
Flow {
    id: grid
    property string controlKind: "list"
    property Component rowTemplate: tile
    property Item rowParent: grid
    property int tileCount: 0
    readonly property real tileWidth: (width - 2 * spacing) / 3
    readonly property real tileHeight: tileWidth + 44
    spacing: 12
    height: tileCount > 0 ? Math.ceil(tileCount / 3) * (tileHeight + spacing) - spacing : implicitHeight

    Component {
        id: onlineMark
        Picture {
            width: 44; height: 44
            anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 6
            image: "Icon/online"
        }
    }
    Component {
        id: tile
        Rectangle {
            id: button
            property string controlKind: "button"
            property bool isControl: true
            property alias text: name.text
            property string emblem: ""
            property bool online: false
            signal clicked()
            width: grid.tileWidth
            height: grid.tileHeight
            radius: Theme.radius
            color: mouse.pressed ? Theme.ivoryDeep : Theme.ivory
            border.color: Qt.darker(Theme.ivory, 1.2)
            border.width: 2
            scale: mouse.pressed ? 0.97 : 1
            // Drawn at its size on the screen, pixel for pixel, the emblem needs smoothing only while the tile shrinks
            // under a finger; unsmoothed, the first frame draws sooner.
            Picture { x: 14; y: 12; width: parent.width - 28; height: width; image: button.emblem; smooth: button.scale !== 1 }
            // The online mark is made only on the tiles of games played online, a few of them.
            property Item mark: null
            onOnlineChanged: if (online && !mark) mark = onlineMark.createObject(button)
            Label {
                id: name
                // The longest names (カルキュレーション) need the whole width at the smallest size.
                x: 4; width: parent.width - 8
                anchors.bottom: parent.bottom; anchors.bottomMargin: 6
                height: 40
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
            }
            MouseArea { id: mouse; anchors.fill: parent; onClicked: button.clicked() }
        }
    }
}
