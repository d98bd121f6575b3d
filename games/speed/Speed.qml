import QtQuick
import Tavirone.Ui

// The Speed table: layout only; every decision is in the game's C++. The human's layout and stock are at the
// bottom, the computer's across, the two lead piles side by side in the middle with the count-down's picture
// between them.
VersusScene {
    id: scene
    emblem: "Emblem/speed"
    gameName: terms.t("SpeedTitle")

    settingsRows: DialogBody {
        SettingRow {
            label: terms.t("SpeedLevel")
            SwitchRow {
                objectName: "gameLevelSwitch"; buttonWidth: 150
                choices: [terms.t("SpeedLevel0"), terms.t("SpeedLevel1"), terms.t("SpeedLevel2")]
            }
        }
        SettingRow {
            label: terms.t("VersusRounds")
            SwitchRow { objectName: "roundNumSwitch"; choices: ["1", "3", "5", "9"]; buttonWidth: 110 }
        }
    }

    back: [
        Repeater {
            model: 2
            PlayerPlate { objectName: "playerWindow[" + index + "]"; pointsBesideName: true; pointsWidth: 112; width: 290; height: 40 }
        }
    ]

    front: [
        GameInfoBar {},
        Picture {
            objectName: "countDownImage"
            visible: false
            width: 120; height: 120
        },
        // Placed by the C++ in the band between the piles and the human's row.
        RoundFinishText { anchors.verticalCenter: undefined; anchors.horizontalCenter: undefined }
    ]
}
