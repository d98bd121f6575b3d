import QtQuick
import Tavirone.Ui

// Rows made at run time by the C++ side.
Column {
    id: table
    property string controlKind: "list"
    property Component rowTemplate: Component { TableRow {} }
    property Item rowParent: table
    // The first cell's share of a row of three or more.
    property real nameShare: 0.4
    spacing: 4
}
