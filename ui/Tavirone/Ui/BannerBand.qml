import QtQuick
import Tavirone.Ui

// The dark band that the table's banners stand on, fading out at both ends, with gold rules above and below that
// reach `ruleWidth` across.
Rectangle {
    property real ruleWidth: width
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: "#00000000" }
        GradientStop { position: 0.1; color: Theme.band }
        GradientStop { position: 0.9; color: Theme.band }
        GradientStop { position: 1.0; color: "#00000000" }
    }
    Rectangle { width: parent.ruleWidth; height: 3; color: Theme.gold; anchors.horizontalCenter: parent.horizontalCenter; y: 10 }
    Rectangle { width: parent.ruleWidth; height: 3; color: Theme.gold; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 13 }
}
