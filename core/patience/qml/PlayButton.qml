import QtQuick
import Tavirone.Ui

// A button of play under the thumb: its icon above a short word, so that four fit across in either language.
Rectangle {
    id: button
    property string controlKind: "button"
    property bool isControl: true
    property alias text: label.text
    property string icon: ""
    signal clicked()

    width: 128; height: 84
    radius: Theme.radius
    color: !enabled ? "#22000000" : mouse.pressed ? "#66000000" : "#33000000"
    border.width: 2
    border.color: "#55FFFFFF"
    opacity: enabled ? 1 : 0.5
    scale: mouse.pressed ? 0.96 : 1
    Behavior on scale { NumberAnimation { duration: 60 } }

    Picture {
        image: button.icon
        width: 40; height: 40
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
    }
    Label {
        id: label
        x: 4; width: parent.width - 8
        y: 48; height: 30
        horizontalAlignment: Text.AlignHCenter
        color: Theme.onFelt
        font.pixelSize: Theme.textSmall
        font.weight: Font.DemiBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 20
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
