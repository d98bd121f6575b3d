import QtQuick
import Tavirone.Ui

// Text shown as written, never as markup: names and room titles come from other people.
Text {
    property string controlKind: "text"
    // Cut short with an ellipsis (by Qt, or by its owner, who says so in `shortened`), running past its width, or
    // wrapped onto more lines than its height holds.
    property bool shortened: false
    readonly property bool clipped: truncated || shortened
                                    || (wrapMode === Text.NoWrap && elide === Text.ElideNone && contentWidth > width + 0.5)
                                    || (wrapMode !== Text.NoWrap && contentHeight > height + 0.5)
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textBody
    color: Theme.ink
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
