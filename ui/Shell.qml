import QtQuick
import Tavirone.Ui

// The window: felt behind everything, the stage of 640 design units' width that holds the scenes, the fade and
// a line for notices.
Item {
    id: shell
    property real pixelsPerUnit: 1
    readonly property Item besideStage: besideStageLayer

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.feltEdge }
            GradientStop { position: 0.5; color: Theme.feltCentre }
            GradientStop { position: 1.0; color: Theme.feltEdge }
        }
    }
    Item { id: stage; objectName: "stage"; clip: true }
    // Where a scene's covers reach the felt beside the stage (BesideStage), under the fade.
    Item {
        id: besideStageLayer
        objectName: "besideStage"
        readonly property real stageLeft: stage.x
        readonly property real stageRight: stage.x + stage.width * stage.scale
        anchors.fill: parent
        z: 500
    }
    Rectangle {
        objectName: "fade"
        anchors.fill: parent
        color: "black"
        opacity: 0
        visible: opacity > 0
        property bool isControl: opacity > 0
        z: 1000
    }
    // A notice is rare: its line is made with the first one.
    Component {
        id: toastLine
        Rectangle {
            id: toast
            objectName: "toast"
            z: 1001
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: parent.height * 0.08
            width: Math.min(parent.width * 0.9, toastText.implicitWidth + 48)
            height: toastText.implicitHeight + 28
            radius: 14
            color: "#E61E2A26"
            visible: opacity > 0
            opacity: 0  // the host's, on the frame clock
            property alias text: toastText.text
            Label {
                id: toastText
                objectName: "toastText"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, shell.width * 0.9 - 48)
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                color: Theme.onFelt
                font.pixelSize: Math.max(14, 26 * shell.pixelsPerUnit)
            }
        }
    }
    property Item toast: null
    // Answers the notice's line; the host fades it in and out.
    function notify(text) {
        if (!toast) toast = toastLine.createObject(shell)
        toast.text = text
        return toast
    }
}
