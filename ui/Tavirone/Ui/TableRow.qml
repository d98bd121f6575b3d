import QtQuick
import Tavirone.Ui

// One row of a table of texts; the first cell is the name, the others are right-aligned values.
Rectangle {
    id: row
    property var cells: []
    property string style: ""
    // The name's share of the width in a row of three cells or more; a table may give its rows another.
    readonly property real nameShare: parent && parent.nameShare !== undefined ? parent.nameShare : 0.4
    width: parent ? parent.width : 400
    height: 56
    radius: 8
    color: style === "header" ? Theme.action : style === "highlight" ? "#33FFD700" : style === "total" ? Theme.ivoryDeep : "transparent"
    Row {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        Repeater {
            model: row.cells
            Label {
                width: index === 0 ? row.width * (row.cells.length > 2 ? row.nameShare : 0.6) - 12
                                   : (row.width * (row.cells.length > 2 ? 1 - row.nameShare : 0.4) - 12) / Math.max(1, row.cells.length - 1)
                height: row.height
                text: modelData
                horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                color: row.style === "header" ? Theme.onFelt : Theme.ink
                font.weight: row.style === "header" || row.style === "total" ? Font.Bold : Font.Normal
                // A value too long for one line takes two rather than losing its end.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideNone
                lineHeight: 0.9
                fontSizeMode: Text.Fit
                minimumPixelSize: 20
            }
        }
    }
}
