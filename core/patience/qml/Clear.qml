import QtQuick
import Tavirone.Ui

// The win: a dimmed table, a burst of suits, the word in gold, the game, what it earned and the time. No part of
// it is a control, so a touch anywhere goes to the game beneath, which takes the overlay away.
SceneRoot {
    id: root
    property bool isOverlay: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#C80B3524" }
            GradientStop { position: 0.5; color: "#B0000000" }
            GradientStop { position: 1.0; color: "#C80B3524" }
        }
    }

    // Suits flying out from the middle and settling in a ring.
    Item {
        id: burst
        anchors.centerIn: parent
        width: 1; height: 1
        Repeater {
            model: 16
            Picture {
                id: mark
                property real angle: index * Math.PI * 2 / 16
                property real reach: 0
                image: "Card/empty_suit_" + (index % 4)
                width: 56; height: 56
                x: Math.cos(angle) * reach - width / 2
                y: Math.sin(angle) * reach - height / 2 - 40
                opacity: 0
                rotation: reach * 0.6
                SequentialAnimation on reach {
                    PauseAnimation { duration: index * 25 }
                    NumberAnimation { from: 0; to: 250; duration: 700; easing.type: Easing.OutBack }
                }
                SequentialAnimation on opacity {
                    PauseAnimation { duration: index * 25 }
                    NumberAnimation { from: 0; to: 0.9; duration: 300 }
                }
            }
        }
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        spacing: 18
        width: parent.width - 80

        Label {
            objectName: "clearTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.gold
            font.pixelSize: 96
            font.weight: Font.Black
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 48
            height: 120
            style: Text.Raised
            styleColor: "#7A5C00"
            scale: 0.2
            NumberAnimation on scale { from: 0.2; to: 1; duration: 520; easing.type: Easing.OutBack }
        }
        Label {
            objectName: "clearGame"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onFelt
            font.pixelSize: Theme.textTitle
            height: 56
        }
        Item { width: 1; height: 12 }
        Rectangle {
            width: 400; height: 150
            radius: Theme.radius
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#33FFFFFF"
            border.color: Theme.gold
            border.width: 2
            Column {
                anchors.centerIn: parent
                spacing: 8
                Label {
                    objectName: "clearExp"
                    width: 360; height: 56
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.onFelt
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12
                    Picture { image: "Icon/coin"; width: 48; height: 48; anchors.verticalCenter: parent.verticalCenter }
                    Label {
                        objectName: "clearCoin"
                        width: 140; height: 56
                        color: Theme.gold
                        font.pixelSize: Theme.textLarge
                        font.weight: Font.Bold
                    }
                }
            }
        }
        Label {
            objectName: "clearDetail"
            width: parent.width; height: 52
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onFelt
            font.pixelSize: Theme.textLarge
            visible: text !== ""
        }
    }

    Label {
        objectName: "clearHint"
        width: parent.width - 80
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom; anchors.bottomMargin: 120
        horizontalAlignment: Text.AlignHCenter
        color: Theme.onFelt
        font.pixelSize: Theme.textBody
        SequentialAnimation on opacity {
            loops: 12
            NumberAnimation { from: 1; to: 0.35; duration: 900 }
            NumberAnimation { from: 0.35; to: 1; duration: 900 }
        }
    }
}
