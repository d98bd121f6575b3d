import QtQuick
import Tavirone.Ui

// The back button during online play: leave the room, go back to it (only with nobody but computers left at the
// table), or carry on.
DialogFrame {
    objectName: "leaveRoomDialog"
    title: terms.t("10008")
    z: 240
    body: Component {
        DialogBody {
            Label { width: parent.width; height: implicitHeight; text: terms.t("10028"); wrapMode: Text.Wrap; elide: Text.ElideNone; horizontalAlignment: Text.AlignHCenter }
            AppButton { objectName: "leaveRoomButton"; width: parent.width; text: terms.t("10030") }
            AppButton { objectName: "backToRoomButton"; width: parent.width; text: terms.t("10029"); visible: false }
            footer: [ SecondaryButton { objectName: "cancelButton"; width: 260; text: terms.t("Cancel") } ]
        }
    }
}
