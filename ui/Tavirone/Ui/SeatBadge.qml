import QtQuick
import Tavirone.Ui

// A seat's mark in a game that plays on until one seat is left (its pass; its result, kind 0 and up, each its own
// colour): a word on a dark band between two thin rules in the colour of its kind, like a small event banner. It
// has no edge, light fill or press of a button, so it is not taken for one. On a plate it hides the lower line
// beneath it and leaves the name in view; a `compact` mark, which stands beside its plate on the felt, is as wide
// as its word and its ends fade into the felt. A table holds a dozen of them and its title shows none: a mark's
// band and word are made the first time it shows.
Item {
    id: badge
    property string controlKind: "text"
    property string text: ""
    property int kind: -1
    property bool compact: false
    readonly property color ground: "#101A16"
    readonly property bool clipped: marks.item ? marks.item.clipped : false
    readonly property color tone: kind === 0 ? Theme.gold : kind === 1 ? "#FF8A80" : kind === 2 ? "#CE93D8" : Theme.onFelt
    width: compact ? Math.min(164, Math.max(80, (marks.item ? marks.item.naturalWidth : 0) + 24)) : 164; height: 34
    visible: false
    onVisibleChanged: if (visible) marks.active = true
    Loader {
        id: marks
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            readonly property bool clipped: word.truncated
            readonly property real naturalWidth: natural.advanceWidth
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: badge.compact ? "#00000000" : badge.ground }
                    GradientStop { position: 0.2; color: badge.ground }
                    GradientStop { position: 0.8; color: badge.ground }
                    GradientStop { position: 1.0; color: badge.compact ? "#00000000" : badge.ground }
                }
            }
            Repeater {
                model: [0, badge.height - 2]
                Rectangle { x: 12; y: modelData; width: badge.width - 24; height: 2; color: badge.tone; opacity: 0.8 }
            }
            // The word's own width at full size, for a compact mark's width (the label's shrinks to fit it).
            TextMetrics { id: natural; font: word.font; text: word.text }
            Label {
                id: word
                anchors.fill: parent
                anchors.leftMargin: 6; anchors.rightMargin: 6
                text: badge.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.textSmall
                font.weight: Font.Bold
                color: badge.tone
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
            }
        }
    }
}
