import QtQuick
import Tavirone.Ui
import "../patience"

PatienceScene {
    emblem: "Emblem/spider"
    gameName: terms.t("Spider")
    titleButtons: [
        AppButton { objectName: "easyStartButton"; width: parent.width; text: terms.t("SpiderEasyStart") },
        AppButton { objectName: "normalStartButton"; width: parent.width; text: terms.t("SpiderNormalStart") },
        AppButton { objectName: "hardStartButton"; width: parent.width; text: terms.t("SpiderHardStart") }
    ]
}
