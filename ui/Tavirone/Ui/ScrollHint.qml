import QtQuick
import Tavirone.Ui

// The sign that a scrolling list holds more than it shows: a fade over its lower edge while more lies below, and a
// thin bar at its right edge for where the shown part lies in the whole. Laid over the list (its parent); it takes
// no touch.
Item {
    id: hint
    property Flickable flickable: parent
    // What the list lies on, into which the fade runs.
    property color ground: Theme.ivory
    property color bar: Qt.rgba(Theme.inkSoft.r, Theme.inkSoft.g, Theme.inkSoft.b, 0.55)
    readonly property bool scrolls: flickable !== null && flickable.contentHeight > flickable.height + 1
    anchors.fill: parent
    z: 10
    visible: scrolls

    Rectangle {
        objectName: "moreBelow"
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        height: 56
        visible: hint.flickable !== null && !hint.flickable.atYEnd
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(hint.ground.r, hint.ground.g, hint.ground.b, 0) }
            GradientStop { position: 1.0; color: hint.ground }
        }
    }
    Rectangle {
        objectName: "scrollBar"
        x: parent.width - width - 2
        width: 6; radius: 3
        color: hint.bar
        y: hint.flickable ? Math.max(0, hint.flickable.visibleArea.yPosition) * parent.height : 0
        height: hint.flickable ? Math.min(1, hint.flickable.visibleArea.heightRatio) * parent.height : 0
    }
}
