import QtQuick
import Tavirone.Ui

// The felt on both sides of the stage, where a window is wider than the design column, covered in `color` while
// `shown`: so that what covers a whole scene (a dialog's dimming, an advert's ground) reaches the window's edges.
// The stage clips what it holds, so the cover lies in the window's frame, outside it, and is made only while shown.
Loader {
    id: beside
    property color color: Theme.dim
    property bool shown: false
    property real strength: 1
    active: shown && typeof windowShell !== "undefined" && windowShell !== null
    sourceComponent: Item {
        readonly property Item frame: windowShell.besideStage
        parent: frame
        anchors.fill: parent
        opacity: beside.strength
        Rectangle { width: Math.floor(frame.stageLeft); height: parent.height; color: beside.color }
        Rectangle { x: Math.ceil(frame.stageRight); width: parent.width - x; height: parent.height; color: beside.color }
    }
}
