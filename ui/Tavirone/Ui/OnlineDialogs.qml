import QtQuick
import Tavirone.Ui

// What an online game's scene adds for its rooms: the lobby and room dialogs, the password and leave-room
// questions, the two error messages, the waiting overlay, the leave-temporarily button and the time bar. The game
// gives its room-creation dialog (an OnlineSettingsFrame with its rules) beside it, and keeps the header's right
// free for the away toggle (`headerReserve: onlineDialogs.headerWidth`).
Item {
    id: layer
    anchors.fill: parent
    z: 100
    readonly property real headerWidth: leaveTemp.visible ? leaveTemp.width + 12 : 0
    // In the header: the away toggle at its right, and the human's time as a bar under the message.
    AppButton {
        id: leaveTemp
        objectName: "leaveTempButton"
        x: parent.width - width - 12; y: Theme.bannerHeight + 6
        width: 200
        primary: false
        fill: "#33000000"
        ink: Theme.onFelt
        visible: false
        z: 36
    }
    TimeBar { x: 120; y: Theme.bannerHeight + 80; width: parent.width - 132 - layer.headerWidth; height: 8; z: 36 }
    LobbyDialog {}
    RoomDialog {}
    PasswordDialog {}
    LeaveRoomDialog {}
    SimpleDialog { objectName: "errorDialog"; z: 260 }
    SimpleDialog { objectName: "connectionErrorDialog"; z: 270 }
    LoadingWindow {}
}
