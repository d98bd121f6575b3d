import QtQuick
import Tavirone.Ui

// A cut-in of the score-attack games: a banner over the table naming what just happened. The game shows it and
// fades it out; it takes no touch.
Rectangle {
    property alias text: label.text
    property alias labelName: label.objectName
    width: 560; height: 120
    radius: Theme.radius
    color: "#E61E2A26"
    border.color: Theme.gold
    border.width: 4
    visible: false
    Label {
        id: label
        anchors.fill: parent
        anchors.margins: 12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.gold
        font.pixelSize: Theme.textHuge
        font.weight: Font.Black
        fontSizeMode: Text.Fit
        minimumPixelSize: 28
    }
}
