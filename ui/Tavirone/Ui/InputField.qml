import QtQuick
import QtQuick.Controls.Basic
import Tavirone.Ui

TextField {
    property string controlKind: "field"
    property bool isControl: true
    implicitHeight: Theme.touch
    implicitWidth: 400
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textBody
    color: Theme.ink
    selectByMouse: true
    maximumLength: 32
    background: Rectangle {
        radius: Theme.radiusSmall
        color: "white"
        border.width: parent.activeFocus ? 3 : 2
        border.color: parent.activeFocus ? Theme.action : Theme.inkSoft
    }
}
