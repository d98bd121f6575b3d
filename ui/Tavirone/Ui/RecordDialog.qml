import QtQuick
import Tavirone.Ui

// A game's records, as rows of a name and a value; its content is made when it first opens.
DialogFrame {
    objectName: "recordDialog"
    title: terms.t("Records")
    z: 120
    body: Component {
        DialogBody {
            RowTable { objectName: "recordRows"; width: parent.width }
            footer: [
                SecondaryButton { objectName: "resetButton"; width: 220; text: terms.t("Reset") },
                AppButton { objectName: "okButton"; width: 220; text: terms.t("OK") }
            ]
        }
    }
}
