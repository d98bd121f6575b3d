import QtQuick
import Tavirone.Ui

// A slider from `from` to `to`, dragged or tapped along its track.
Item {
    id: slider
    property string controlKind: "slider"
    property bool isControl: true
    property real from: 0
    property real to: 100
    property real value: 0
    property real stepSize: 0  // 0: any value
    readonly property real position: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0
    readonly property bool pressed: area.pressed
    signal moved()

    implicitHeight: Theme.touch
    implicitWidth: 400

    Rectangle {
        id: track
        x: 26; width: parent.width - 52
        height: 10; radius: 5
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.ivoryDeep
        border.color: Qt.darker(Theme.ivoryDeep, 1.2)
        Rectangle { width: slider.position * parent.width; height: parent.height; radius: 5; color: Theme.action }
    }
    Rectangle {
        x: track.x + slider.position * track.width - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 52; height: 52; radius: 26
        color: slider.pressed ? Theme.actionPressed : Theme.action
        border.color: Theme.ivory; border.width: 4
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: slider.enabled
        preventStealing: true
        function follow(x) {
            let v = slider.from + Math.max(0, Math.min(1, (x - track.x) / track.width)) * (slider.to - slider.from)
            if (slider.stepSize > 0) v = slider.from + Math.round((v - slider.from) / slider.stepSize) * slider.stepSize
            if (v !== slider.value) {
                slider.value = v
                slider.moved()
            }
        }
        onPressed: (mouse) => follow(mouse.x)
        onPositionChanged: (mouse) => follow(mouse.x)
    }
}
