import QtQuick
import Tavirone.Ui

// A row of choices of which one is selected. Each choice is a button named "<name>[i]"; the C++ side colours
// them and handles their clicks. Many choices may wrap onto more lines with `columns`.
Grid {
    id: row
    property var choices: []
    property int buttonWidth: 150
    columns: Math.max(1, choices.length)
    spacing: 8
    Repeater {
        model: row.choices
        AppButton {
            objectName: row.objectName + "[" + index + "]"
            text: modelData
            width: row.buttonWidth
            primary: false
            fill: Theme.ivoryDeep
            ink: Theme.ink
        }
    }
}
