import QtQuick
import Tavirone.Ui

// Rows made at run time by the C++ side. Each value column is as wide as its widest text over all rows.
Column {
    id: table
    property string controlKind: "list"
    property Component rowTemplate: Component { TableRow {} }
    property Item rowParent: table
    property var valueWidths: []
    spacing: 4

    function measure() {
        const widths = []
        for (let r = 0; r < children.length; ++r) {
            const row = children[r]
            if (!row.naturalWidths) continue
            const natural = row.naturalWidths()
            for (let i = 1; i < natural.length; ++i)
                widths[i - 1] = Math.max(widths[i - 1] || 0, Math.ceil(natural[i]))
        }
        if (JSON.stringify(widths) !== JSON.stringify(valueWidths)) valueWidths = widths
    }
    onChildrenChanged: Qt.callLater(measure)
}
