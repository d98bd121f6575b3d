import QtQuick
import Tavirone.Ui

// A seat's name plate in a game of several matches: the name on the top line, and below it the matches the seat
// has won ("winNumText") before its match total.
PlayerPlate {
    id: plate
    width: 250; height: 76
    Label {
        objectName: "winNumText"
        x: 10; y: 38; width: plate.width - 80; height: 32
        color: Theme.onFelt
        font.pixelSize: 20; font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignRight
        fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20
    }
}
