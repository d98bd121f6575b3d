import QtQuick
import Tavirone.Ui

// Rows made at run time by the C++ side. Each value column is as wide as its widest value over all rows, and as
// its header when there is room. A first column of names ("Player" over it) keeps what its widest name needs, up
// to half the row, before the headers share what is left, and ends a longer name in an ellipsis; a header that
// finds too little room takes two lines or a smaller size. A first column of row names (nothing over it, as in a score sheet) keeps what its
// widest text needs, up to half the row, and lets the first header reach over its empty top, so that a header
// that finds too little room gives way instead (TableRow fits it in two lines or a smaller size).
Column {
    id: table
    property string controlKind: "list"
    property Component rowTemplate: Component { TableRow {} }
    property Item rowParent: table
    property var valueWidths: []
    readonly property real gap: 16    // before each value column
    readonly property real margin: 12 // on each side of a row
    spacing: 4

    function measure() {
        const values = [], heads = []
        let first = 0, rowNames = false
        for (let r = 0; r < children.length; ++r) {
            const row = children[r]
            if (!row.naturalWidths) continue
            const natural = row.naturalWidths()
            first = Math.max(first, Math.ceil(natural[0] || 0))
            rowNames = rowNames || row.reachesOver
            const into = row.style === "header" ? heads : values
            for (let i = row.reachesOver ? 2 : 1; i < natural.length; ++i)
                into[i - 1] = Math.max(into[i - 1] || 0, Math.ceil(natural[i]))
        }
        const columns = Math.max(values.length, heads.length)
        const inner = width - 2 * margin
        let room = inner - Math.min(first, inner / 2)
        const widths = [], extra = []
        for (let i = 0; i < columns; ++i) {
            widths[i] = values[i] || 0
            extra[i] = Math.max(0, (heads[i] || 0) - widths[i])
            room -= widths[i] + gap
        }
        // The headers' room, shared out from the narrowest need up: a short header gets all it needs and the long
        // ones share what is left evenly.
        const order = [...Array(columns).keys()].sort((a, b) => extra[a] - extra[b])
        for (let k = 0; k < columns; ++k) {
            const i = order[k]
            const given = Math.floor(Math.max(0, Math.min(extra[i], room / (columns - k))))
            widths[i] += given
            room -= given
        }
        if (JSON.stringify(widths) !== JSON.stringify(valueWidths)) valueWidths = widths
    }
    onChildrenChanged: Qt.callLater(measure)
    onWidthChanged: Qt.callLater(measure)
}
