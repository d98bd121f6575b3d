import QtQuick
import Tavirone.Ui

// The game menu of the title screen; its content is made when it first opens.
DialogFrame {
    objectName: "mainMenuDialog"
    title: terms.t("Menu")
    body: Component {
        DialogBody {
            AppButton { objectName: "recordButton"; width: parent.width; icon: "Icon/record"; text: terms.t("Records") }
            AppButton { objectName: "ruleButton"; width: parent.width; icon: "Icon/rules"; text: terms.t("Rules") }
            AppButton { objectName: "soundSettingsButton"; width: parent.width; icon: "Icon/sound"; text: terms.t("Sound") }
            AppButton { objectName: "backToLauncherButton"; width: parent.width; icon: "Icon/back"; text: terms.t("BackToHome") }
            footer: [ SecondaryButton { objectName: "closeButton"; width: 240; text: terms.t("Close") } ]
        }
    }
}
