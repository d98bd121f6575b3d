import QtQuick
import Tavirone.Ui

// The turn's time left: the bar shrinks from the right as the limit nears.
Rectangle {
    objectName: "limitTimeProgress"
    property string controlKind: "image"
    width: 400; height: 20
    radius: height / 2
    color: "#66000000"
    border.color: Theme.onFelt
    border.width: 2
    visible: false
    Rectangle {
        objectName: "progressBar"
        property string controlKind: "image"
        height: parent.height; width: parent.width
        radius: parent.radius
        color: width < parent.width * 0.25 ? Theme.red : Theme.gold
    }
}
