import QtQuick
import Tavirone.Ui

// The quieter of two buttons: cancel, no, close.
AppButton {
    primary: false
    fill: Theme.ivoryDeep
    ink: Theme.ink
}
