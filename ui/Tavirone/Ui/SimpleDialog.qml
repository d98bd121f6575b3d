import QtQuick
import Tavirone.Ui

DialogFrame {
    objectName: "commonSimpleDialog"
    z: 300
    titleLabel.objectName: "titleText"
    Label { objectName: "messageText"; width: parent.width; wrapMode: Text.Wrap; elide: Text.ElideNone; height: implicitHeight; horizontalAlignment: Text.AlignHCenter }
    footer: [ AppButton { objectName: "okButton"; width: 220; text: terms.t("OK") } ]
}
