import QtQuick
import QtQuick.Controls.Basic
import Tavirone.Ui

ComboBox {
    id: box
    property string controlKind: "dropdown"
    property bool isControl: true
    implicitHeight: Theme.touch
    implicitWidth: 300
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textBody
    background: Rectangle {
        radius: Theme.radiusSmall
        color: "white"
        border.width: 2
        border.color: box.pressed ? Theme.action : Theme.inkSoft
    }
    contentItem: Label { leftPadding: 16; text: box.displayText; font: box.font }
    delegate: ItemDelegate {
        width: ListView.view ? ListView.view.width : box.width
        height: Theme.touch
        contentItem: Label { text: modelData; font: box.font }
        highlighted: box.highlightedIndex === index
    }
    // The list opens in the window's overlay, outside the scaled stage of the scene: it takes the scale the field
    // is drawn at, so that it is as wide as the field and its type as large.
    popup: Popup {
        y: box.height
        width: box.width
        topMargin: 6
        bottomMargin: 6
        padding: 2
        transformOrigin: Popup.TopLeft
        // The margins are the window's pixels; the height is the list's own units.
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding,
                         (box.Window.height - topMargin - bottomMargin) / scale)
        onAboutToShow: {
            const origin = box.mapToItem(null, 0, 0)
            scale = box.width > 0 ? (box.mapToItem(null, box.width, 0).x - origin.x) / box.width : 1
        }
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: box.delegateModel
            currentIndex: box.highlightedIndex
            highlightMoveDuration: 0
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: Rectangle {
            color: "white"
            radius: Theme.radiusSmall
            border.width: 2
            border.color: Theme.inkSoft
        }
    }
}
