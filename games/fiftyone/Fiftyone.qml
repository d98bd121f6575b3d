import QtQuick
import Tavirone.Ui

// The Fifty-one table: layout only; every decision is in the game's C++. Screen seat 0 is the human at the bottom
// with the field above its hand; the others sit in pairs above the pool and the discard pile: upper left and
// upper right first, then middle right and middle left. Balloons are placed by the C++ over each seat's cards and
// score labels beside them; the buttons of play stand in the bar at the bottom.
VersusScene {
    id: scene
    emblem: "Emblem/fiftyone"
    gameName: terms.t("FiftyoneTitle")

    settingsRows: DialogBody {
        SeatRoundRows { seatChoices: ["3", "4", "5"] }
        SpeedSettingRow {}
    }

    playButtons: [
        AppButton { objectName: "changeAllButton"; width: 196; text: terms.t("FiftyoneChangeAll"); visible: false },
        AppButton { objectName: "releaseButton"; width: 196; text: terms.t("FiftyoneRelease"); visible: false },
        SecondaryButton { objectName: "passButton"; width: 196; text: terms.t("FiftyonePass"); visible: false },
        AppButton { objectName: "declareButton"; width: 240; text: terms.t("01703"); visible: false },
        SecondaryButton { objectName: "nextButton"; width: 240; text: terms.t("FiftyonePlayOn"); visible: false }
    ]

    back: [
        Repeater {
            model: 5
            PlayerPlate { objectName: "playerWindow[" + index + "]"; pointsBesideName: true; width: index === 0 ? 250 : 176; height: 56 }
        }
    ]

    front: [
        GameInfoBar {},
        // The local player's hand score: its total while the hand is of one suit, else 0.
        Rectangle {
            objectName: "myScoreWindow"
            visible: false
            width: 110; height: 64; radius: 12
            color: "#64000000"; border.width: 1; border.color: "#80DBDBDB"
            rotation: 0.001
            Label {
                x: 4; y: 2; width: parent.width - 8; height: 26
                text: terms.t("FiftyoneHandScore")
                color: Theme.onFelt; font.pixelSize: Theme.textSmallest
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.textSmallest
            }
            Label {
                objectName: "myScoreText"
                x: 4; y: 28; width: parent.width - 8; height: 34
                color: Theme.gold; font.pixelSize: 28; font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
            }
        },
        // A seat's speech balloon: its pass (0), stop (1) or call (2); the computers' are smaller.
        Repeater {
            model: 5
            Rectangle {
                id: balloon
                objectName: "fukidashi[" + index + "]"
                property int kind: 0
                property bool small: index !== 0
                readonly property bool clipped: word.truncated
                visible: false
                width: small ? 150 : 220; height: small ? 54 : 76; radius: height / 2
                color: kind === 0 ? Theme.ivory : kind === 1 ? Theme.gold : "#FF8A65"
                border.width: 3; border.color: Theme.ink
                // Drawn as one shape by the software renderer, as the plates are.
                rotation: 0.001
                Rectangle {
                    width: 18; height: 18; rotation: 45
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - 10
                    color: parent.color; border.width: 3; border.color: Theme.ink
                    z: -1
                }
                Label {
                    id: word
                    anchors.fill: parent; anchors.margins: 6
                    horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                    text: balloon.kind === 0 ? terms.t("FiftyonePass") : balloon.kind === 1 ? terms.t("01708") : terms.t("01703")
                    color: Theme.ink
                    font.pixelSize: balloon.small ? 26 : 36; font.weight: Font.Black
                    fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.textSmallest
                }
            }
        },
        // A seat's hand score, then its points of the round, on a dark chip beside its cards.
        Repeater {
            model: 5
            Label {
                objectName: "scoreText[" + index + "]"
                visible: false
                width: index === 0 ? 120 : 96; height: index === 0 ? 64 : 56
                horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                font.pixelSize: index === 0 ? 48 : 40; font.weight: Font.Black
                style: Text.Outline; styleColor: "#E0000000"
                fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.textLarge
                Rectangle {
                    z: -1
                    anchors.fill: parent
                    radius: 12
                    color: "#B0000000"; border.width: 1; border.color: "#80DBDBDB"
                }
            }
        },
        RoundFinishText { anchors.verticalCenterOffset: 30 }
    ]
}
