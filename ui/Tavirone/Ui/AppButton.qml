import QtQuick
import Tavirone.Ui

// A button: at least 72 × 72, with a pressed and a disabled look.
Rectangle {
    id: button
    property string controlKind: "button"
    property bool isControl: true
    property alias text: label.text
    property alias label: label
    property string icon: ""
    property color fill: Theme.action
    property color ink: Theme.onFelt
    property bool primary: true
    property bool selected: false
    signal clicked()

    implicitWidth: Math.max(Theme.touch, label.implicitWidth + (icon ? 64 : 0) + 40)
    implicitHeight: Theme.touch
    radius: Theme.radius
    color: !enabled ? Theme.actionDisabled : mouse.pressed ? Qt.darker(fill, 1.25) : fill
    border.width: selected ? 4 : (primary ? 0 : 2)
    border.color: selected ? Theme.gold : Qt.darker(fill, 1.3)
    opacity: enabled ? 1 : 0.75
    scale: mouse.pressed ? 0.97 : 1
    Behavior on scale { NumberAnimation { duration: 60 } }

    Row {
        anchors.centerIn: parent
        spacing: 10
        // Made only on a button that has an icon, a few of them.
        Loader {
            active: button.icon !== ""
            width: button.icon ? 44 : 0
            height: 44
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: Picture { image: button.icon }
        }
        Label {
            id: label
            color: button.ink
            font.pixelSize: Theme.textBody
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            width: Math.min(implicitWidth, button.width - (button.icon ? 84 : 24))
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
