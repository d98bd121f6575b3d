import QtQuick
import Tavirone.Ui

// A scrolling list whose rows the C++ side makes at run time from rowTemplate.
Flickable {
    id: list
    property string controlKind: "list"
    property Component rowTemplate
    property Item rowParent: column
    property bool isControl: true
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    Column { id: column; width: list.width; spacing: 8 }
    ScrollHint { parent: list }
}
