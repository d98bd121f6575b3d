import QtQuick
import Tavirone.Ui

// The full-screen advert, interstitial or rewarded, over everything of its scene. The adverts provider fills it,
// shows it and hears its close button. Its content is made when the provider first asks for it (`made`), before
// it shows: most visits to a scene show none.
Item {
    id: advert
    objectName: "adLayer"
    property string mode: ""  // "", "interstitial" or "rewarded"
    property bool rewarded: false
    property bool bound: false
    property string image: ""
    property bool portrait: false  // a card design rather than a square emblem
    property string headline: ""
    property string body: ""
    property string countdownText: ""
    property real progress: 0
    property bool isOverlay: visible
    property bool made: false
    anchors.fill: parent
    visible: mode !== ""
    z: 900
    // Named `advert`, not `layer`: inside the content, `layer` would name each item's own layer property.
    onModeChanged: if (mode !== "") made = true

    Loader {
        anchors.fill: parent
        active: advert.made
        sourceComponent: Item {
            Rectangle {
                anchors.fill: parent
                color: "#F2081F16"
                property bool isControl: advert.visible
                MouseArea { anchors.fill: parent; enabled: advert.visible }
            }
            BesideStage { shown: advert.visible; color: "#F2081F16" }
            Panel {
                id: panel
                width: parent.width - 64
                height: column.implicitHeight + 2 * Theme.margin
                anchors.centerIn: parent
                Column {
                    id: column
                    x: Theme.margin; y: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.spacing
                    Rectangle {
                        width: adTag.implicitWidth + 16; height: 34
                        radius: 6
                        color: Theme.inkSoft
                        Label { id: adTag; anchors.centerIn: parent; text: terms.t("AdLabel"); color: Theme.onFelt; font.pixelSize: Theme.textSmall }
                    }
                    Picture {
                        objectName: "adArt"
                        width: advert.portrait ? 230 : 320; height: 320
                        image: advert.image
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                    Label {
                        objectName: "adTitleText"
                        width: parent.width; height: implicitHeight
                        text: advert.headline
                        font.pixelSize: Theme.textTitle; font.weight: Font.Bold
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap; elide: Text.ElideNone
                    }
                    Label {
                        objectName: "adMessageText"
                        width: parent.width; height: implicitHeight
                        text: advert.body
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap; elide: Text.ElideNone
                    }
                    Rectangle {
                        visible: advert.rewarded
                        width: parent.width; height: 14; radius: 7
                        color: Theme.ivoryDeep
                        Rectangle { width: parent.width * Math.min(1, advert.progress); height: parent.height; radius: 7; color: Theme.gold }
                    }
                    Label {
                        objectName: "adCountdownText"
                        visible: advert.rewarded
                        width: parent.width; height: implicitHeight
                        text: advert.countdownText
                        color: Theme.action; font.weight: Font.DemiBold
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap; elide: Text.ElideNone
                    }
                    AppButton {
                        objectName: "adCloseButton"
                        width: 260
                        anchors.horizontalCenter: parent.horizontalCenter
                        primary: false; fill: Theme.ivoryDeep; ink: Theme.ink
                    }
                }
            }
        }
    }
}
