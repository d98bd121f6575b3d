import QtQuick
import Tavirone.Ui

// A question with two buttons; its content is made when it first opens.
DialogFrame {
    objectName: "commonYesNoDialog"
    z: 290
    titleName: "titleText"
    body: Component {
        DialogBody {
            Label { objectName: "messageText"; width: parent.width; wrapMode: Text.Wrap; elide: Text.ElideNone; height: implicitHeight; horizontalAlignment: Text.AlignHCenter }
            footer: [
                SecondaryButton { objectName: "noButton"; width: 220; label.objectName: "noButtonText" },
                AppButton { objectName: "yesButton"; width: 220; label.objectName: "yesButtonText" }
            ]
        }
    }
}
