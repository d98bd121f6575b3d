import QtQuick
import Tavirone.Ui

// The words that end a round, large across the middle of the table, on the dark band of the table's banners so
// that they read over cards. The game gives their colour, one of the theme's.
Label {
    id: words
    objectName: "roundFinishInfoText"
    width: parent.width - 40; height: 100
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.verticalCenter: parent.verticalCenter; anchors.verticalCenterOffset: -60
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    font.pixelSize: Theme.textHuge
    font.weight: Font.Black
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 32
    visible: false
    BannerBand {
        z: -1
        x: -20; y: -10
        width: words.width + 40; height: words.height + 20
        ruleWidth: Math.min(width - 32, Math.max(width * 0.5, words.paintedWidth + 96))
    }
}
