import QtQuick
import Tavirone.Ui

// A private room's password, before joining it.
DialogFrame {
    objectName: "passwordDialog"
    title: terms.t("10015")
    z: 220
    body: Component {
        DialogBody {
            Label { width: parent.width; height: implicitHeight; text: terms.t("10016"); wrapMode: Text.Wrap; elide: Text.ElideNone }
            InputField { objectName: "joinPasswordField"; width: parent.width; echoMode: TextInput.Password; maximumLength: 64 }
            footer: [
                SecondaryButton { objectName: "cancelButton"; width: 220; text: terms.t("Cancel") },
                AppButton { objectName: "okButton"; width: 220; text: terms.t("OK") }
            ]
        }
    }
}
