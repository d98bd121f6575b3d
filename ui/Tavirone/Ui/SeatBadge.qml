import QtQuick
import Tavirone.Ui

// A seat's mark in a game that plays on until one seat is left (its pass; its result, kind 0 and up, each its own
// colour): a word on a small plate. It lies beside or on the lower line of the seat's name plate, leaving the name
// in view.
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
