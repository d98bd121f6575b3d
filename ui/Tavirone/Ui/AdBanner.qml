import QtQuick
import Tavirone.Ui

// The banner advert: the whole banner area of a game scene. The adverts provider fills and shows it.
Rectangle {
    id: banner
    objectName: "adBanner"
    property bool shown: false
    property string image: ""
    property string headline: ""
    property string body: ""
    property bool isControl: shown
    anchors.fill: parent
    visible: shown
    color: Theme.ivory
    border.color: Qt.darker(Theme.ivory, 1.25)
    border.width: 2
    Picture { id: art; x: 12; y: 10; width: 80; height: 80; image: banner.image }
    Label {
        objectName: "adHeadlineText"
        x: art.x + art.width + 14; y: 6
        width: parent.width - x - 84; height: 34
        text: banner.headline
        font.weight: Font.Bold
    }
    Label {
        objectName: "adBodyText"
        // Two lines of small text under the headline, inside the banner's 100.
        x: art.x + art.width + 14; y: 40
        width: parent.width - x - 14; height: 58
        text: banner.body
        font.pixelSize: Theme.textSmall
        color: Theme.inkSoft
        wrapMode: Text.Wrap
        maximumLineCount: 2
        lineHeightMode: Text.FixedHeight
        lineHeight: 26
    }
    Rectangle {
        anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 10
        width: adTag.implicitWidth + 16; height: 32
        radius: 6
        color: Theme.inkSoft
        Label { id: adTag; anchors.centerIn: parent; text: terms.t("AdLabel"); color: Theme.onFelt; font.pixelSize: Theme.textSmall }
    }
}
