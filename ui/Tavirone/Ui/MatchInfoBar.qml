import QtQuick
import Tavirone.Ui

// The info bar of a game of several matches: the round on the left, the match and the matches needed to win on
// the right.
GameInfoBar {
    Label {
        objectName: "matchText"
        width: 150; height: 40
        color: Theme.gold; font.pixelSize: Theme.textSmall; font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignRight
        fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20
    }
    Label {
        objectName: "winConditionText"
        width: 170; height: 40
        color: Theme.onFelt; font.pixelSize: Theme.textSmall
        horizontalAlignment: Text.AlignRight
        fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20
    }
}
