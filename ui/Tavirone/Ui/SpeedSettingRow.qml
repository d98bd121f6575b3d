import QtQuick
import Tavirone.Ui

// The computer's speed, 1 (slow) to 9 (quick), the last row of every versus game's settings.
SettingRow {
    label: terms.t("VersusSpeed")
    ValueSlider { objectName: "gameSpeedSlider"; width: 500; from: 1; to: 9; stepSize: 1 }
}
