import QtQuick
import Tavirone.Ui

// A line of text to type, Japanese input methods included.
Rectangle {
    id: field
    property string controlKind: "field"
    property bool isControl: true
    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias echoMode: input.echoMode
    property alias inputItem: input

    implicitHeight: Theme.touch
    implicitWidth: 400
    radius: Theme.radiusSmall
    color: "white"
    border.width: input.activeFocus ? 3 : 2
    border.color: input.activeFocus ? Theme.action : Theme.inkSoft

    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: TextInput.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textBody
        color: Theme.ink
        selectByMouse: true
        maximumLength: 32
        clip: true
        // The harness finds the field that has the focus by its kind.
        property string controlKind: "field"
    }
    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => { input.forceActiveFocus(); mouse.accepted = false }
    }
}
