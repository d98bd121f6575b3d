import QtQuick
import QtQuick.Controls.Basic
import Tavirone.Ui

ComboBox {
    id: box
    property string controlKind: "dropdown"
    property bool isControl: true
    implicitHeight: Theme.touch
    implicitWidth: 300
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textBody
    background: Rectangle {
        radius: Theme.radiusSmall
        color: "white"
        border.width: 2
        border.color: box.pressed ? Theme.action : Theme.inkSoft
    }
    contentItem: Label { leftPadding: 16; text: box.displayText; font: box.font }
    delegate: ItemDelegate {
        width: box.width
        height: Theme.touch
        contentItem: Label { text: modelData; font: box.font }
        highlighted: box.highlightedIndex === index
    }
}
