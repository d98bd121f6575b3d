import QtQuick
import Tavirone.Ui

// The rules of a game against the computer before it starts, as rows of a name and its choices. The game gives
// the rows as the `body` of a DialogBody, or as its file in `bodySource`, made the first time the dialog opens
// rather than with the title; the start, close and defaults buttons are the same everywhere, and are made with it.
DialogFrame {
    id: settings
    objectName: "singleSettingsDialog"
    z: 110
    property string startText: terms.t("Start")
    property string defaultsText: terms.t("Defaults")
    footerBody: Component {
        Item {
            SecondaryButton { objectName: "singleSettingsCloseButton"; width: 150; text: terms.t("Close") }
            SecondaryButton { objectName: "initializeSettingsButton"; width: 170; text: settings.defaultsText }
            AppButton { objectName: "singleSettingsGameStartButton"; width: 170; text: settings.startText }
        }
    }
}
