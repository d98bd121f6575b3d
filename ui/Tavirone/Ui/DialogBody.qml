import QtQuick
import Tavirone.Ui

// The content of a DialogFrame made when it first opens: its rows, and in `footer` the buttons under them.
Column {
    property list<Item> footer
    width: parent ? parent.width : 0
    spacing: Theme.spacing
}
