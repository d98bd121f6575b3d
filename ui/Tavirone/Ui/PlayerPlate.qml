import QtQuick
import Tavirone.Ui

// A seat's name plate on the table of a game against the computer: the name, the game total and the turn
// highlight; a game adds its own texts inside. With `pointsBesideName` the total stands right of the name on the
// top line and the lower part is free for what the game lays on the plate.
Item {
    id: plate
    // The turn look and the plain one are the game's to set (isTurn, panelColor, borderColor).
    property bool isTurn: false
    property color panelColor: "#64000000"
    property color borderColor: "#80DBDBDB"
    property bool pointsBesideName: false
    // A total with a word after it ("2 wins") takes a wider place; a game with texts of its own on the top line keeps
    // room for them right of the name.
    property real pointsWidth: 56
    property real nameReserve: 0
    // Below the name, the total stands on the second line at this height: a narrow plate gives the name its whole
    // width so.
    property real pointsTop: 38
    default property alias extras: extrasHolder.data
    width: 176; height: 76
    visible: false
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: plate.panelColor
        border.width: plate.isTurn ? 4 : 1
        border.color: plate.borderColor
        // The software renderer draws an upright rounded box from pieces whose joins show as square lines in the
        // corners once the screen is scaled by a fraction; a box turned by a hair it draws as one shape.
        rotation: 0.001
    }
    Label {
        objectName: "nameText"
        x: 10; y: plate.pointsBesideName ? 2 : 4
        // Beside the total, the name takes what the total leaves: a short total gives a long name its room.
        width: (plate.pointsBesideName ? plate.width - 28 - points.contentWidth : plate.width - 20) - plate.nameReserve
        height: plate.pointsBesideName ? 32 : 36
        color: "white"
        font.weight: Font.Bold
        font.pixelSize: Theme.textSmall
        horizontalAlignment: plate.pointsBesideName ? Text.AlignLeft : Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 20
        elide: Text.ElideRight
    }
    Label {
        id: points
        objectName: "roundPointText"
        x: plate.width - 10 - plate.pointsWidth; y: plate.pointsBesideName ? 2 : plate.pointsTop
        width: plate.pointsWidth; height: 32
        color: Theme.gold
        font.pixelSize: 22
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignRight
    }
    Item { id: extrasHolder; anchors.fill: parent }
}
