import QtQuick
import Tavirone.Ui

// The frame of a game against the computer: the game scene with its settings and result dialogs. The game gives
// the settings rows, its table and its play buttons.
GameScene {
    id: versus
    property alias settingsRows: settingsDialog.body
    // Or the file of the rows, loaded when the dialog first opens.
    property alias settingsRowsSource: settingsDialog.bodySource
    property alias settingsTitle: settingsDialog.title
    // The game is also played in rooms: the title shows the online button.
    property bool online: false
    settingsTitle: terms.t("VersusSettingsTitle")
    titleButtons: [
        AppButton { objectName: "singleButton"; width: 420; text: terms.t("VersusSingle") },
        AppButton { objectName: "onlineButton"; width: 420; icon: "Icon/online"; text: terms.t("10001"); visible: versus.online }
    ]
    ResultDialog {}
    SettingsDialog { id: settingsDialog }
}
