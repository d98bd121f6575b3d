import QtQuick
import Tavirone.Ui

// One row of a table of texts; the first cell is the name, the others are right-aligned values. The value columns
// are as wide as their widest value in the whole table (RowTable measures them), so every value keeps its size and
// the columns line up; the name takes what is left and ends in an ellipsis when it is longer. A header over a
// value column that is narrower than the header (a long player's name) takes, in this order, two lines (a header
// of one line breaks between words), a smaller size down to Theme.textSmallest, and only then an ellipsis at the
// end of each line too long. Over an empty first cell, the first header reaches across the first column.
Rectangle {
    id: row
    property var cells: []
    property string style: ""
    readonly property bool isHeader: style === "header"
    readonly property bool reachesOver: isHeader && cells.length > 1 && cells[0] === ""
    readonly property real gap: parent && parent.gap !== undefined ? parent.gap : 16
    readonly property real margin: parent && parent.margin !== undefined ? parent.margin : 12
    readonly property var valueWidths: parent && parent.valueWidths !== undefined ? parent.valueWidths : []
    readonly property real valuesWidth: {
        let sum = 0
        for (let i = 1; i < cells.length; ++i)
            sum += (i - 1 < valueWidths.length ? valueWidths[i - 1] : 0) + gap
        return sum
    }
    // The natural widths of this row's texts at their full size, for the table's measure.
    function naturalWidths() {
        const widths = []
        for (let i = 0; i < repeater.count; ++i)
            widths.push(repeater.itemAt(i) ? repeater.itemAt(i).naturalWidth : 0)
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

    FontMetrics { id: headerFont; font.family: Theme.fontFamily; font.pixelSize: Theme.textBody; font.weight: Font.Bold }
    FontMetrics { id: smallestFont; font.family: Theme.fontFamily; font.pixelSize: Theme.textSmallest; font.weight: Font.Bold }
    function widest(lines) {
        let w = 0
        for (const line of lines)
            w = Math.max(w, headerFont.advanceWidth(line))
        return w
    }
    // How a header shows in `room`: its lines, its size and whether a line had to be cut short.
    function fitHeader(text, room) {
        let lines = text.split("\n")
        let natural = widest(lines)
        if (natural <= room) return {lines: lines, size: Theme.textBody, cut: false}
        if (lines.length === 1) {
            // The break between words that leaves the narrower pair of lines.
            const words = text.split(" ")
            for (let k = 1; k < words.length; ++k) {
                const pair = [words.slice(0, k).join(" "), words.slice(k).join(" ")]
                const w = widest(pair)
                if (w < natural) {
                    natural = w
                    lines = pair
                }
            }
            if (natural <= room) return {lines: lines, size: Theme.textBody, cut: false}
        }
        // A pixel and a half to spare for a glyph that rounds up at the smaller size.
        const size = Math.floor(Theme.textBody * (room - 1.5) / natural)
        if (size >= Theme.textSmallest) return {lines: lines, size: Math.min(Theme.textBody, size), cut: false}
        const cutLines = lines.map(line => smallestFont.elidedText(line, Qt.ElideRight, room))
        return {lines: cutLines, size: Theme.textSmallest, cut: true}
    }

    width: parent ? parent.width : 400
    height: Math.max(56, tallest + 8)
    radius: 8
    color: isHeader ? Theme.action : style === "highlight" ? "#33FFD700" : style === "total" ? Theme.ivoryDeep : "transparent"
    Row {
        anchors.fill: parent
        anchors.leftMargin: row.margin
        anchors.rightMargin: row.margin
        Repeater {
            id: repeater
            model: row.cells
            Label {
                readonly property bool isValue: index > 0
                readonly property bool fitted: row.isHeader && isValue
                readonly property real room: width - row.gap
                readonly property var fit: fitted ? row.fitHeader(modelData, room) : null
                readonly property real naturalWidth: fitted ? row.widest(modelData.split("\n")) : implicitWidth
                readonly property real firstWidth: Math.max(0, row.width - 2 * row.margin - row.valuesWidth)
                // Until the table has measured its columns a value takes none of the row: its own width would make
                // a header's fit depend on itself.
                width: !isValue ? (row.reachesOver ? 0 : firstWidth)
                                : (index - 1 < row.valueWidths.length ? row.valueWidths[index - 1] : 0) + row.gap
                                  + (index === 1 && row.reachesOver ? firstWidth : 0)
                height: row.height
                text: fit ? fit.lines.join("\n") : modelData
                font.pixelSize: fit ? fit.size : Theme.textBody
                shortened: fit ? fit.cut : false
                horizontalAlignment: isValue ? Text.AlignRight : Text.AlignLeft
                // A name ends in an ellipsis; a value never shortens (its column is as wide as it), and a header is
                // fitted above, so that any of them running past its width counts as cut.
                elide: isValue ? Text.ElideNone : Text.ElideRight
                color: row.isHeader ? Theme.onFelt : Theme.ink
                font.weight: row.isHeader || row.style === "total" ? Font.Bold : Font.Normal
            }
        }
    }
}
