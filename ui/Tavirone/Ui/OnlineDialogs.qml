import QtQuick
import Tavirone.Ui

// What an online game's scene adds for its rooms: the lobby and room dialogs, the password and leave-room
// questions, the two error messages, the waiting overlay, the leave-temporarily button and the time bar. The game
// gives its room-creation dialog (an OnlineSettingsFrame with its rules) beside it.
Item {
    anchors.fill: parent
    z: 100
    // Under the header: the away toggle on the left, the time bar beside it.
    AppButton {
        objectName: "leaveTempButton"
        x: 12; y: Theme.bannerHeight + 90
        width: 200
        primary: false
        fill: "#33000000"
        ink: Theme.onFelt
        visible: false
        z: 36
    }
    TimeBar { x: 228; y: Theme.bannerHeight + 116; width: parent.width - 248; z: 36 }
    LobbyDialog {}
    RoomDialog {}
    PasswordDialog {}
    LeaveRoomDialog {}
    SimpleDialog { objectName: "errorDialog"; z: 260 }
    SimpleDialog { objectName: "connectionErrorDialog"; z: 270 }
    LoadingWindow {}
}
