import QtQuick
import Tavirone.Ui

// The preview of a design, over the store: one card large, paging through the set.
SceneRoot {
    id: viewer
    Rectangle {
        anchors.fill: parent
        color: "#E6081F16"
        property bool isControl: true
        MouseArea { anchors.fill: parent }
    }
    BesideStage { shown: viewer.visible; color: "#E6081F16" }
    Picture {
        objectName: "cardImage"
        width: parent.width - 120
        height: width * 200 / 144
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom; anchors.bottomMargin: 48
        spacing: 24
        AppButton { objectName: "prevButton"; width: 140; icon: "Icon/prev"; primary: false; fill: "#33FFFFFF" }
        AppButton { objectName: "closeButton"; width: 220; text: terms.t("Close") }
        AppButton { objectName: "nextButton"; width: 140; icon: "Icon/next"; primary: false; fill: "#33FFFFFF" }
    }
}
