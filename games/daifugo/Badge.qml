import QtQuick
import Tavirone.Ui

// A seat's mark (pass, out, foul, fallen): a word on a small plate, coloured by its kind. It lies on the lower
// line of the seat's name plate, over its class and total, leaving the name and the seat's cards in view.
Rectangle {
    id: badge
    property string controlKind: "text"
    property alias text: word.text
    property int kind: -1
    readonly property bool clipped: word.truncated
    width: 164; height: 34; radius: 17
    color: kind === 0 ? Theme.gold : kind === 1 ? Theme.red : kind === 2 ? "#6A1B9A" : "#F4F1E6"
    border.width: 2
    border.color: Qt.darker(color, 1.4)
    visible: false
    Label {
        id: word
        anchors.fill: parent
        anchors.margins: 4
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.textSmall
        font.weight: Font.Bold
        color: badge.kind === 0 || badge.kind < 0 ? Theme.ink : Theme.onFelt
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 20
    }
}
