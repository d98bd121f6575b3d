import QtQuick
import Tavirone.Ui

// The words that end a round, large across the middle of the table.
Label {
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
}
