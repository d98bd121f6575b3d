import QtQuick
import QtQuick.Controls.Basic
import Tavirone.Ui

Slider {
    id: slider
    property string controlKind: "slider"
    property bool isControl: true
    from: 0
    to: 100
    implicitHeight: Theme.touch
    implicitWidth: 400
    background: Rectangle {
        x: slider.leftPadding
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: slider.availableWidth
        height: 10
        radius: 5
        color: Theme.ivoryDeep
        border.color: Qt.darker(Theme.ivoryDeep, 1.2)
        Rectangle { width: slider.visualPosition * parent.width; height: parent.height; radius: 5; color: Theme.action }
    }
    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: 52; height: 52; radius: 26
        color: slider.pressed ? Theme.actionPressed : Theme.action
        border.color: Theme.ivory; border.width: 4
    }
}
