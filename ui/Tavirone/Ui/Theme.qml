pragma Singleton
import QtQuick

// Colours, type sizes, radii and spacing of the whole app, in design units (the screen is 640 × 1136).
QtObject {
    readonly property color feltCentre: "#17603F"
    readonly property color feltEdge: "#0B3524"
    readonly property color ivory: "#FAF6EC"
    readonly property color ivoryDeep: "#EFE8D6"
    readonly property color ink: "#1E2A26"
    readonly property color inkSoft: "#4A5A54"
    readonly property color action: "#2C685A"
    readonly property color actionPressed: "#1F4D42"
    readonly property color actionDisabled: "#9DB3AC"
    readonly property color gold: "#FFD700"
    readonly property color red: "#C62828"
    readonly property color redOnDark: "#FF8A80"  // the red of a text on the dark band, where #C62828 would not read
    readonly property color band: "#D9101A16"     // the dark band under the table's banners
    readonly property color onFelt: "#F4F1E6"
    // A list's scroll bar on the felt: onFelt at about half strength, made solid. A see-through bar over a list
    // costs the software renderer more than a millisecond of every frame that draws it.
    readonly property color barOnFelt: "#8AA392"
    readonly property color dim: "#99000000"

    readonly property string fontFamily: "M PLUS 1"
    readonly property int textSmallest: 20  // the least a text may shrink to fit and still read well
    readonly property int textSmall: 22
    readonly property int textBody: 26
    readonly property int textLarge: 32
    readonly property int textTitle: 40
    readonly property int textHuge: 64

    readonly property int radius: 16
    readonly property int radiusSmall: 10
    readonly property int spacing: 16
    readonly property int margin: 24
    readonly property int touch: 72      // the smallest control
    readonly property int bannerHeight: 100
}
