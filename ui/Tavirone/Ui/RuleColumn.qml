import QtQuick
import Tavirone.Ui

// A game's rule rows as both its rule dialogs show them: the single-play settings, and with a `prefix` the
// room-creation dialog's own copy, whose switches `named` keeps apart ("limitSwitch" becomes "onlineLimitSwitch").
Column {
    property string prefix: ""
    function named(name) { return prefix === "" ? name : prefix + name.charAt(0).toUpperCase() + name.slice(1) }
    width: parent ? parent.width : 500
    spacing: Theme.spacing
}
