import QtQuick
import Tavirone.Ui

// The name change: the field and its two buttons.
DialogBody {
    InputField { objectName: "nameInputField"; width: parent.width }
    footer: [
        AppButton { objectName: "cancelButton"; width: 200; text: terms.t("Cancel"); primary: false; fill: Theme.ivoryDeep; ink: Theme.ink },
        AppButton { objectName: "okButton"; width: 200; text: terms.t("OK") }
    ]
}
