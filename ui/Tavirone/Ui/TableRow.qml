import QtQuick
import Tavirone.Ui

// One row of a table of texts; the first cell is the name, the others are right-aligned values. The value columns
// are as wide as their widest text in the whole table (RowTable measures them), so every text keeps its size and
// the columns line up; the name takes what is left and ends in an ellipsis when it is longer.
Rectangle {
    id: row
    property var cells: []
    property string style: ""
    readonly property real gap: 16
    readonly property var valueWidths: parent && parent.valueWidths !== undefined ? parent.valueWidths : []
    readonly property real valuesWidth: {
        let sum = 0
        for (let i = 1; i < cells.length; ++i)
            sum += (i - 1 < valueWidths.length ? valueWidths[i - 1] : 0) + gap
        return sum
    }
    // The natural widths of this row's texts, for the table's measure.
    function naturalWidths() {
        const widths = []
        for (let i = 0; i < repeater.count; ++i)
            widths.push(repeater.itemAt(i) ? repeater.itemAt(i).implicitWidth : 0)
        return widths
    }
    onCellsChanged: if (parent && parent.measure) Qt.callLater(parent.measure)
    // A text of two lines makes its row taller.
    readonly property real tallest: {
        let h = 0
        for (let i = 0; i < repeater.count; ++i)
            if (repeater.itemAt(i)) h = Math.max(h, repeater.itemAt(i).implicitHeight)
        return h
    }

    width: parent ? parent.width : 400
    height: Math.max(56, tallest + 8)
    radius: 8
    color: style === "header" ? Theme.action : style === "highlight" ? "#33FFD700" : style === "total" ? Theme.ivoryDeep : "transparent"
    Row {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        Repeater {
            id: repeater
            model: row.cells
            Label {
                width: index === 0 ? Math.max(0, row.width - 24 - row.valuesWidth)
                                   : (index - 1 < row.valueWidths.length ? row.valueWidths[index - 1] : implicitWidth) + row.gap
                height: row.height
                text: modelData
                horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                elide: index === 0 ? Text.ElideRight : Text.ElideNone
                color: row.style === "header" ? Theme.onFelt : Theme.ink
                font.weight: row.style === "header" || row.style === "total" ? Font.Bold : Font.Normal
            }
        }
    }
}
