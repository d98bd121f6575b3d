import QtQuick
import Tavirone.Ui

// A round's result in a game against the computer: a table of seats with their points, a message and the next
// button. Every game fills the rows from C++.
DialogFrame {
    objectName: "processDialog"
    titleName: "titleText"
    z: 110
    // Which round the table is of, where the title does not say it; no line at all where it says nothing.
    Label { objectName: "currentRoundText"; width: parent.width; height: 40; visible: text !== ""; horizontalAlignment: Text.AlignHCenter; color: Theme.inkSoft }
    RowTable { objectName: "processRows"; width: parent.width }
    Label {
        objectName: "messageText"
        width: parent.width
        height: text === "" ? 0 : implicitHeight + 8
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.Bold
    }
    footer: [
        SecondaryButton { objectName: "leaveRoomButton"; width: 220; text: terms.t("LeaveRoom"); visible: false },
        AppButton { objectName: "nextRoundButton"; width: 260; label.objectName: "buttonText" }
    ]
}
