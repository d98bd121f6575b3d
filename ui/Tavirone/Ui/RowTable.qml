import QtQuick
import Tavirone.Ui

// Rows made at run time by the C++ side.
Column {
    id: table
    property string controlKind: "list"
    property Component rowTemplate: Component { TableRow {} }
    property Item rowParent: table
    spacing: 4
}
