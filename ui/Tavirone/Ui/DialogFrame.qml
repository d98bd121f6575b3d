import QtQuick
import Tavirone.Ui

// A dialog: it dims and blocks what lies under it, and takes no touch from the moment it starts to close. Its
// content scrolls rather than shrinks.
//
// A dialog that most players never open gives its content as a `body`, a Component of a DialogBody, or as the
// file of one in `bodySource`, made the first time the dialog opens (when `made` turns true) rather than with the
// scene; a file is loaded only then. Such a dialog makes its frame (the dimming, the panel, the title, the
// scrolling column and the foot) then too; any other makes it with the scene.
Item {
    id: dialog
    property string controlKind: "dialog"
    property bool opened: false
    property string title
    // The title's name as a control, for a dialog whose owner sets it by name.
    property string titleName: ""
    property real panelWidth: 560
    // The height at the bottom of the scene that the panel leaves free, for what the dialog is about (a hand of
    // cards): the panel stands in the middle of the part above, and scrolls rather than reach into it.
    property real clearBelow: 0
    readonly property real roomAbove: (parent ? parent.height : 1136) - clearBelow
    property real maxPanelHeight: clearBelow > 0 ? roomAbove - 2 * Theme.spacing : (parent ? parent.height - 160 : 900)
    // The rows and the buttons along the foot written in the dialog's file: they wait, unshown, until the frame is
    // made, and then move into it.
    default property alias items: heldRows.data
    property alias content: heldRows.data
    property alias footer: heldFooter.data
    // The frame's parts, once it is made.
    readonly property Item titleLabel: frame.item ? frame.item.titleLabel : null
    readonly property Item scroller: frame.item ? frame.item.scroller : null
    property Component body: null
    property url bodySource
    // The buttons along the foot of a dialog whose body another file gives (a game's settings): a Component of an
    // Item holding them, made with the frame.
    property Component footerBody: null
    readonly property bool madeOnOpen: body !== null || bodySource.toString() !== ""
    property bool made: false
    onMadeChanged: if (made) makeFrame()
    Component.onCompleted: if (!madeOnOpen) makeFrame()

    function moveChildren(from, to) {
        const children = []
        for (let i = 0; i < from.children.length; ++i)
            children.push(from.children[i])
        for (const child of children)
            child.parent = to
    }

    function makeFrame() {
        if (frame.active) return
        frame.active = true
        const parts = frame.item
        moveChildren(heldRows, parts.column)
        moveChildren(heldFooter, parts.footerRow)
        if (footerBody) moveChildren(footerBody.createObject(heldFooter), parts.footerRow)
        if (!madeOnOpen) return
        const component = body ? body : Qt.createComponent(bodySource)
        if (component.status === Component.Error) {
            console.warn(component.errorString())
            return
        }
        const content = component.createObject(parts.column)
        if (!content) return
        const buttons = []
        for (let i = 0; i < content.footer.length; ++i)
            buttons.push(content.footer[i])
        for (const button of buttons)
            button.parent = parts.footerRow
    }

    anchors.fill: parent
    visible: opacity > 0.001
    opacity: opened ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 150 } }
    z: 100

    Item { id: heldRows; visible: false; width: dialog.panelWidth - 2 * Theme.margin }
    Item { id: heldFooter; visible: false }

    Loader {
        id: frame
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            readonly property alias titleLabel: titleLabel
            readonly property alias scroller: flick
            readonly property alias column: column
            readonly property alias footerRow: footerRow

            Rectangle {
                anchors.fill: parent
                color: Theme.dim
                property bool isControl: dialog.opened
                MouseArea { anchors.fill: parent; enabled: dialog.opened }
            }
            BesideStage { shown: dialog.visible; strength: dialog.opacity }
            Panel {
                id: panel
                width: dialog.panelWidth
                height: Math.min(dialog.maxPanelHeight, titleLabel.height + flick.contentHeight + footerRow.height + 3 * Theme.margin + 16)
                x: (parent.width - width) / 2
                y: (dialog.roomAbove - height) / 2
                property bool isControl: dialog.opened
                enabled: dialog.opened
                Label {
                    id: titleLabel
                    objectName: dialog.titleName
                    text: dialog.title
                    x: Theme.margin; y: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    height: text === "" ? 0 : 48
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                }
                Flickable {
                    id: flick
                    x: Theme.margin
                    y: titleLabel.y + titleLabel.height + 8
                    width: parent.width - 2 * Theme.margin
                    height: panel.height - y - footerRow.height - 2 * Theme.margin
                    contentHeight: column.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    Column { id: column; width: flick.width; spacing: Theme.spacing }
                }
                // The scroll bar runs in the panel's margin, beside the rows rather than over their right edge. It
                // is made when the dialog first shows: most of a scene's dialogs never do.
                Loader {
                    x: flick.x; y: flick.y
                    width: flick.width + (Theme.margin + 6) / 2; height: flick.height
                    active: dialog.made || dialog.visible
                    sourceComponent: ScrollHint { flickable: flick }
                }
                Row {
                    id: footerRow
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Theme.margin
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spacing
                }
            }
        }
    }
}
