import QtQuick
import Tavirone.Ui

// An ivory card of a dialog or a header.
Rectangle {
    color: Theme.ivory
    radius: Theme.radius
    border.color: Qt.darker(Theme.ivory, 1.15)
    border.width: 2
}
