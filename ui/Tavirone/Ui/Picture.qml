import QtQuick

// An image by its data path ("Emblem/hearts"), drawn sharp at its size on screen.
Image {
    property string controlKind: "image"
    property string image: ""
    property color color: "white"
    // The window's shell, which knows the screen's pixels to a unit: a scene's context names it, which is cheaper
    // to read than the window's first item.
    readonly property Item shell: typeof windowShell !== "undefined" ? windowShell
                                  : Window.window && Window.window.contentItem.children.length > 0
                                  ? Window.window.contentItem.children[0] : null
    readonly property real pixels: (shell ? shell.pixelsPerUnit : 1) || 1
    // Drawn off the main thread in the app, several at once, so that a scene never waits on its pictures; at once
    // in the harness, so that a screenshot shows them. The scene's context says which from the start, before the
    // picture is in a window, so that it is asked for once, from the right place.
    readonly property bool drawnApart: typeof asyncPictures !== "undefined" && asyncPictures
    asynchronous: drawnApart
    source: image !== "" ? (drawnApart ? "image://tavirone-async/" : "image://tavirone/") + image : ""
    sourceSize: Qt.size(Math.max(1, Math.round(width * pixels)), Math.max(1, Math.round(height * pixels)))
    fillMode: Image.PreserveAspectFit
    opacity: color.a
    smooth: true
    cache: true
}
