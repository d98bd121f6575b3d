import QtQuick
import Tavirone.Ui

// The sound settings of a game; its content is made when it first opens.
DialogFrame {
    objectName: "soundSettingsDialog"
    title: terms.t("Sound")
    z: 120
    body: Component {
        DialogBody {
            Label { text: terms.t("SoundEffects"); width: parent.width; height: 44 }
            SwitchRow { objectName: "seSwitch"; choices: [terms.t("On"), terms.t("Off")]; buttonWidth: 160 }
            Label { text: terms.t("Volume"); width: parent.width; height: 44 }
            ValueSlider { objectName: "volumeSlider"; width: parent.width }
            footer: [ AppButton { objectName: "closeButton"; width: 240; text: terms.t("Close") } ]
        }
    }
}
