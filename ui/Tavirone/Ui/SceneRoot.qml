import QtQuick
import Tavirone.Platform

// A scene: its back canvas, the table's sprites, its front canvas and its menu canvas, from back to front.
Item {
    id: root
    property alias back: canvasBack.data
    property alias front: canvasFront.data
    default property alias menu: canvasMenu.data

    Item { id: canvasBack; objectName: "Canvas_Back"; anchors.fill: parent }
    SpriteLayer { objectName: "sprites"; anchors.fill: parent }
    Item { id: canvasFront; objectName: "Canvas_Front"; anchors.fill: parent }
    Item { id: canvasMenu; objectName: "Canvas_Menu"; anchors.fill: parent }
}
