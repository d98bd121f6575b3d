import QtQuick
import Tavirone.Ui

// A tag across the foot of one of the player's cards in the class exchange: `kind` 0 says the card goes to the
// other seat, 1 that it has just come from there. Neither is gold, which is the selection's.
Rectangle {
    id: tag
    property string controlKind: "text"
    property alias text: word.text
    property int kind: 0
    readonly property bool clipped: word.truncated
    width: 80; height: 28; radius: 6
    color: kind === 0 ? "#B71C1C" : "#1565C0"
    visible: false
    Label {
        id: word
        objectName: "exchangeTagText"
        anchors.fill: parent
        anchors.leftMargin: 4; anchors.rightMargin: 4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 20
        font.weight: Font.Bold
        color: "white"
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 20
    }
}
