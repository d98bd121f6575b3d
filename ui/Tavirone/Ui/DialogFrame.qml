import QtQuick
import Tavirone.Ui

// A dialog: it dims and blocks what lies under it, and takes no touch from the moment it starts to close. Its
// content scrolls rather than shrinks.
//
// A dialog that most players never open gives its content as a `body`, a Component of a DialogBody, or as the
// file of one in `bodySource`, made the first time the dialog opens (when `made` turns true) rather than with the
// scene; a file is loaded only then.
Item {
    id: dialog
    property string controlKind: "dialog"
    property bool opened: false
    property alias title: titleLabel.text
    property alias titleLabel: titleLabel
    property real panelWidth: 560
    // The height at the bottom of the scene that the panel leaves free, for what the dialog is about (a hand of
    // cards): the panel stands in the middle of the part above, and scrolls rather than reach into it.
    property real clearBelow: 0
    readonly property real roomAbove: (parent ? parent.height : 1136) - clearBelow
    property real maxPanelHeight: clearBelow > 0 ? roomAbove - 2 * Theme.spacing : (parent ? parent.height - 160 : 900)
    property alias content: column.data
    property alias footer: footerRow.data
    property alias scroller: flick
    default property alias items: column.data
    property Component body: null
    property url bodySource
    readonly property bool madeOnOpen: body !== null || bodySource.toString() !== ""
    property bool made: false
    onMadeChanged: {
        if (!made || !madeOnOpen || column.children.length > 0) return
        const component = body ? body : Qt.createComponent(bodySource)
        if (component.status === Component.Error) {
            console.warn(component.errorString())
            return
        }
        const content = component.createObject(column)
        if (!content) return
        const buttons = []
        for (let i = 0; i < content.footer.length; ++i)
            buttons.push(content.footer[i])
        for (const button of buttons)
            button.parent = footerRow
    }

    anchors.fill: parent
    visible: opacity > 0.001
    opacity: opened ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 150 } }
    z: 100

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
        // The scroll bar runs in the panel's margin, beside the rows rather than over their right edge. It is made
        // when the dialog first shows: most of a scene's dialogs never do.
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
