import QtQuick
import Tavirone.Ui

// A message with an OK button; its content is made when it first opens.
DialogFrame {
    objectName: "commonSimpleDialog"
    z: 300
    titleName: "titleText"
    body: Component {
        DialogBody {
            Label { objectName: "messageText"; width: parent.width; wrapMode: Text.Wrap; elide: Text.ElideNone; height: implicitHeight; horizontalAlignment: Text.AlignHCenter }
            footer: [ AppButton { objectName: "okButton"; width: 220; text: terms.t("OK") } ]
        }
    }
}
