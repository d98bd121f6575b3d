import QtQuick
import Tavirone.Ui

// One row of a settings dialog: its name above, its choices below.
Column {
    id: row
    property alias label: name.text
    default property alias choice: holder.data
    width: parent ? parent.width : 500
    spacing: 6
    Label { id: name; width: row.width; height: 36; font.weight: Font.DemiBold; color: Theme.inkSoft; font.pixelSize: Theme.textSmall }
    Item { id: holder; width: row.width; height: childrenRect.height }
}
