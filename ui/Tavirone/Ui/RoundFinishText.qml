import QtQuick
import Tavirone.Ui

// The words that end a round, large across the middle of the table, on a dark band so that they read over cards.
Label {
    id: words
    objectName: "roundFinishInfoText"
    width: parent.width - 40; height: 100
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.verticalCenter: parent.verticalCenter; anchors.verticalCenterOffset: -60
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: Theme.textHuge
    font.weight: Font.Black
    style: Text.Outline
    styleColor: "#B0000000"
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 32
    visible: false
    Rectangle {
        z: -1
        anchors.centerIn: parent
        width: Math.min(words.width + 24, words.paintedWidth + 48); height: words.paintedHeight + 16
        radius: 14
        color: "#A6000000"
    }
}
