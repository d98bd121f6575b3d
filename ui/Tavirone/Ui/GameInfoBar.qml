import QtQuick
import Tavirone.Ui

// The strip under the header of a game against the computer: the round on the left, the game's own marks on the
// right.
Rectangle {
    id: bar
    objectName: "gameInfoWindow"
    default property alias marks: marksRow.data
    // Room for the round on the left: a game with wide marks gives it only what "Round 99" needs.
    property real roundWidth: 180
    x: 0; y: Theme.bannerHeight + 86
    width: parent.width; height: 40
    color: "#33000000"
    visible: false
    Label { objectName: "roundText"; x: 16; width: bar.roundWidth; height: 40; color: Theme.onFelt; font.pixelSize: Theme.textSmall; font.weight: Font.DemiBold }
    Row {
        id: marksRow
        anchors.right: parent.right; anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
}
