import QtQuick
import Tavirone.Ui

// The home screen: layout only; every decision is in launcher.cpp.
SceneRoot {
    id: scene

    // Profile header
    Panel {
        id: header
        x: 16; y: 16
        width: parent.width - 32
        height: 214
        IconBadge { x: 20; y: 24; width: 72; height: 72; image: "Icon/person" }  // a light figure: on a badge to read on ivory
        Label {
            objectName: "displayNameText"
            x: 104; y: 20
            width: parent.width - 104 - 150
            height: 56
            font.pixelSize: Theme.textLarge
            font.weight: Font.Bold
        }
        AppButton {
            objectName: "nameChangeButton"
            x: parent.width - 140; y: 14
            width: 124
            text: terms.t("LauncherChangeName")
            primary: false
            fill: Theme.ivoryDeep
            ink: Theme.ink
        }
        // The level line stands clear of the name's button above it and of the buttons below.
        Label { objectName: "levelText"; x: 104; y: 88; width: 120; height: 36; font.weight: Font.DemiBold; color: Theme.action }
        Label { objectName: "expText"; x: 224; y: 88; width: parent.width - 244; height: 36; color: Theme.inkSoft }
        Row {
            x: 20; y: 140
            spacing: 10
            Picture { width: 44; height: 44; image: "Icon/coin"; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "coinText"; width: 150; height: 52; font.pixelSize: Theme.textLarge; font.weight: Font.Bold }
        }
        AppButton {
            objectName: "storeButton"
            x: parent.width - 378; y: 130
            width: 160
            text: terms.t("LauncherStore")
        }
        AppButton {
            objectName: "settingsButton"
            x: parent.width - 206; y: 130
            width: 190
            text: terms.t("LauncherOptions")
        }
    }

    // The games
    Flickable {
        id: games
        x: 0; y: header.y + header.height + 8
        width: parent.width
        height: parent.height - y
        contentHeight: column.height + 12
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            x: 16
            width: games.width - 32
            spacing: 12
            Label { text: terms.t("LauncherVersusGames"); color: Theme.onFelt; font.pixelSize: Theme.textLarge; font.weight: Font.Bold; height: 56; width: parent.width }
            TileGrid { objectName: "versusTiles"; width: parent.width }
            Label { text: terms.t("LauncherPatienceGames"); color: Theme.onFelt; font.pixelSize: Theme.textLarge; font.weight: Font.Bold; height: 56; width: parent.width }
            TileGrid { objectName: "patienceTiles"; width: parent.width }
        }
        ScrollHint { parent: games; ground: Theme.feltEdge; bar: Theme.barOnFelt }
    }

    // The dialogs: their content, in files of its own, is loaded and made when they first open.
    DialogFrame {
        objectName: "nameChangeDialog"
        title: terms.t("LauncherChangeNameTitle")
        bodySource: Qt.resolvedUrl("NameChangeBody.qml")
    }
    DialogFrame {
        objectName: "optionDialog"
        title: terms.t("LauncherOptions")
        bodySource: Qt.resolvedUrl("OptionBody.qml")
    }
    DialogFrame {
        objectName: "informationDialog"
        title: terms.t("LauncherNews")
        z: 110
        bodySource: Qt.resolvedUrl("InformationBody.qml")
    }
}
