import QtQuick
import Tavirone.Ui

// The card-design store: layout only; every decision is in store.cpp.
SceneRoot {
    id: scene

    Item {
        id: header
        x: 0; y: 0
        width: parent.width; height: 100
        AppButton {
            objectName: "homeButton"
            x: 16; y: 14
            width: 96
            icon: "Icon/back"
            primary: false
            fill: "#33000000"
        }
        Label {
            x: 124; y: 14
            width: parent.width - 124 - 216; height: 72
            text: terms.t("StoreTitle")
            color: Theme.onFelt
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
        }
        Rectangle {
            x: parent.width - 204; y: 18
            width: 188; height: 64
            radius: 32
            color: "#33000000"
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 12
                spacing: 8
                Picture { width: 44; height: 44; image: "Icon/coin"; anchors.verticalCenter: parent.verticalCenter }
                Label {
                    objectName: "coinText"
                    width: 112; height: 48
                    color: Theme.gold
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
    }

    Column {
        id: controlsColumn
        x: 16; y: header.height
        width: parent.width - 32
        spacing: 12
        AppButton {
            objectName: "rewardAdButton"
            width: parent.width
            icon: "Icon/coin"
            text: terms.t("30010")
            fill: "#8A6A12"
        }
        Row {
            id: switchRow
            spacing: 8
            SwitchRow {
                objectName: "classChangeSwitch"
                choices: [terms.t("StoreCardSets"), terms.t("StoreBacks")]
                buttonWidth: (controlsColumn.width - 8) / 2
            }
        }
    }

    StoreGrid {
        objectName: "cardSetScrollView"
        listName: "cardSetListContent"
        x: 0; y: controlsColumn.y + controlsColumn.height + 12
        width: parent.width; height: parent.height - y
    }
    StoreGrid {
        objectName: "reverseScrollView"
        listName: "reverseListContent"
        x: 0; y: controlsColumn.y + controlsColumn.height + 12
        width: parent.width; height: parent.height - y
        visible: false
    }

    DialogFrame {
        objectName: "cardSelectDialog"
        z: 150
        Picture { objectName: "itemImage"; width: 216; height: 300; anchors.horizontalCenter: parent.horizontalCenter }
        AppButton { objectName: "selectButton"; width: parent.width; text: terms.t("30007") }
        AppButton { objectName: "cardViewerButton"; width: parent.width; text: terms.t("30008"); primary: false; fill: Theme.ivoryDeep; ink: Theme.ink }
        footer: [ SecondaryButton { objectName: "cancelButton"; width: 240; text: terms.t("Cancel") } ]
    }

    DialogFrame {
        objectName: "storeExplanationDialog"
        title: terms.t("StoreExplanationTitle")
        z: 160
        Label { text: terms.t("30004"); width: parent.width; wrapMode: Text.Wrap; elide: Text.ElideNone; height: implicitHeight }
        footer: [ AppButton { objectName: "okButton"; width: 240; text: terms.t("OK") } ]
    }

    YesNoDialog { objectName: "purchaseDialog"; z: 280 }
    YesNoDialog {}
    SimpleDialog {}
    AdLayer {}
}
