import QtQuick
import Tavirone.Ui

// The frame of every game scene: the banner's place at the top, the back button and the message bar under it,
// the title screen with its menu, and the dialogs all games share. A game fills in its table, its title buttons,
// its play buttons and its own dialogs.
SceneRoot {
    id: scene
    property string emblem: ""
    property string gameName: ""
    property alias titleButtons: titleColumn.data
    property alias playButtons: playBar.data
    property alias dialogs: dialogLayer.data
    property alias header: headerBar
    // Width the header keeps free at its right for a control laid over it (online: the away button).
    property real headerReserve: 0

    // The banner has the top 100 to itself.
    Item {
        objectName: "bannerArea"
        x: 0; y: 0; width: parent.width; height: Theme.bannerHeight; z: 50
        AdBanner {}
    }

    Item {
        id: headerBar
        objectName: "header"
        x: 0; y: Theme.bannerHeight
        width: parent.width; height: 84
        z: 40
        AppButton {
            objectName: "backToTitleButton"
            x: 12; y: 6
            width: 96
            icon: "Icon/back"
            primary: false
            fill: "#33000000"
            visible: false
        }
        Label {
            objectName: "informationText"
            x: 120; y: 6
            width: parent.width - 132 - scene.headerReserve; height: 72
            color: Theme.onFelt
            font.pixelSize: Theme.textBody
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            // Two lines of body text fit the header's height; a long message, or one beside the away toggle,
            // takes smaller type rather than losing its end.
            lineHeight: 0.9
            fontSizeMode: Text.Fit
            minimumPixelSize: 20
            elide: Text.ElideNone
        }
    }

    Item {
        objectName: "titleMenu"
        anchors.fill: parent
        z: 30
        Picture {
            id: titleEmblem
            image: scene.emblem
            width: 300; height: 300
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.16
        }
        Label {
            id: titleName
            text: scene.gameName
            width: parent.width - 48
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: titleEmblem.bottom; anchors.topMargin: 16
            height: 80
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onFelt
            font.pixelSize: Theme.textHuge
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 32
        }
        Column {
            id: titleColumn
            width: 420
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: titleName.bottom; anchors.topMargin: 40
            spacing: 20
        }
        AppButton {
            objectName: "menuButton"
            width: 420
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom; anchors.bottomMargin: 48
            icon: "Icon/menu"
            text: terms.t("Menu")
            primary: false
            fill: "#33000000"
        }
    }

    // Buttons of play, at the bottom under the thumb.
    Row {
        id: playBar
        objectName: "playBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom; anchors.bottomMargin: 16
        spacing: 12
        z: 35
    }

    Item { id: dialogLayer; anchors.fill: parent; z: 100 }

    MainMenuDialog {}
    SoundSettingsDialog {}
    RecordDialog {}
    YesNoDialog {}
    SimpleDialog {}
    AdLayer {}
}
