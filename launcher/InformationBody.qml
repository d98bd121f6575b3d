import QtQuick
import Tavirone.Ui

// The news.
DialogBody {
    Label { objectName: "information"; width: parent.width; wrapMode: Text.Wrap; elide: Text.ElideNone; height: implicitHeight }
    footer: [ AppButton { objectName: "okButton"; width: 200; text: terms.t("OK") } ]
}
