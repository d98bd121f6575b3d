import QtQuick
import Tavirone.Ui

// A light icon on a dark badge, so that it reads on the ivory of a dialog. Hidden images keep their place.
Rectangle {
    id: badge
    property alias image: picture.image
    property alias picture: picture
    width: 40; height: 40
    radius: height / 2
    color: Theme.action
    Picture { id: picture; anchors.centerIn: parent; width: parent.width * 0.7; height: parent.height * 0.7 }
}
