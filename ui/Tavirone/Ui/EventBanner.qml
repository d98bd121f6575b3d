import QtQuick
import Tavirone.Ui

// A band across the table that names what a play did, for a moment; its gold rules reach a little past the words,
// however long they are. `kind` is the game's; `alarm` says which kinds read in red.
BannerBand {
    id: banner
    property int kind: -1
    property var alarm: []
    property string textName: "bannerText"
    ruleWidth: Math.min(width - 32, Math.max(width * 0.5, label.contentWidth + 96))
    width: parent.width; height: 120
    anchors.verticalCenter: parent.verticalCenter
    visible: false
    Label {
        id: label
        objectName: banner.textName
        anchors.centerIn: parent
        width: parent.width - 80; height: 90
        horizontalAlignment: Text.AlignHCenter
        color: banner.alarm.indexOf(banner.kind) >= 0 ? Theme.redOnDark : Theme.gold
        font.pixelSize: 56
        font.weight: Font.Black
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 28
    }
}
