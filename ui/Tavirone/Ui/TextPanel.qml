import QtQuick
import Tavirone.Ui

// A floating label of the table, for round results and notices, on the dark band of the table's banners. Its text
// is "<name>Text"; games place, fill, show and hide it.
BannerBand {
    id: panel
    property alias mainText: text
    width: Math.min(parent ? parent.width : 640, Math.max(240, text.width + 96))
    height: Math.max(Theme.touch, text.implicitHeight + 32)
    ruleWidth: width - 48
    visible: false
    Label {
        id: text
        objectName: panel.objectName + "Text"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 560)
        color: Theme.gold
        font.pixelSize: Theme.textLarge
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
}
