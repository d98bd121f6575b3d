import QtQuick
import Tavirone.Ui

// A floating label panel of the table, for round results. Its text is "<name>Text"; games place, fill, show and
// hide it.
Rectangle {
    id: panel
    property alias mainText: text
    width: Math.max(200, text.implicitWidth + 48)
    height: Math.max(Theme.touch, text.implicitHeight + 24)
    radius: Theme.radius
    color: "#CC0B3524"
    border.color: Theme.gold
    border.width: 2
    visible: false
    Label {
        id: text
        objectName: panel.objectName + "Text"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 560)
        color: Theme.onFelt
        font.pixelSize: Theme.textLarge
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
}
