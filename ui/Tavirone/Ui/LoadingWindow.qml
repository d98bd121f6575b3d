import QtQuick
import Tavirone.Ui

// The waiting overlay while the rooms service answers: it blocks every touch under it.
Item {
    id: overlay
    objectName: "loadingWindow"
    property string controlKind: "overlay"
    property bool isControl: visible
    anchors.fill: parent
    visible: false
    z: 280
    Rectangle { anchors.fill: parent; color: Theme.dim }
    MouseArea { anchors.fill: parent }
    Panel {
        width: 420; height: 140
        anchors.centerIn: parent
        Label {
            objectName: "animationText"
            // The dots come and go: the text keeps its place.
            x: 40; width: parent.width - 80; height: parent.height
            font.pixelSize: Theme.textLarge
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideNone
        }
    }
}
