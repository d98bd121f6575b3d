import QtQuick
import Tavirone.Ui

// The options: sound, the bug report and the news.
DialogBody {
    Label { text: terms.t("SoundEffects"); width: parent.width; height: 44 }
    SwitchRow { objectName: "seSwitch"; choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 160 }
    Label { text: terms.t("Volume"); width: parent.width; height: 44 }
    ValueSlider { objectName: "volumeSlider"; width: parent.width }
    AppButton { objectName: "reportButton"; width: parent.width; icon: "Icon/mail"; text: terms.t("LauncherReport"); primary: false; fill: Theme.ivoryDeep; ink: Theme.ink }
    AppButton { objectName: "informationButton"; width: parent.width; icon: "Icon/info"; text: terms.t("LauncherNews"); primary: false; fill: Theme.ivoryDeep; ink: Theme.ink }
    footer: [ AppButton { objectName: "closeButton"; width: 240; text: terms.t("Close") } ]
}
