import QtQuick
import Tavirone.Ui

// The Gin Rummy table: layout only; every decision is in the game's C++. Screen seat 0 is the human at the
// bottom, 1 the computer at the top. The buttons of play, the marks and the dead-wood panels are placed by the
// C++ in table units, beside the seats they belong to.
VersusScene {
    id: scene
    emblem: "Emblem/ginrummy"
    gameName: terms.t("GinRummyTitle")

    settingsRows: DialogBody {
        MatchSettingRows {
            matchLabel: terms.t("GinRummyMatchNum")
            opponentLabel: terms.t("GinRummyOpponent")
            opponentChoices: [terms.t("GinRummyComEasy"), terms.t("GinRummyComNormal1"), terms.t("GinRummyComNormal2"),
                              terms.t("GinRummyComHard"), terms.t("GinRummyComRandom")]
        }
        SpeedSettingRow {}
    }

    back: [
        Repeater {
            model: 2
            MatchPlate { objectName: "playerWindow[" + index + "]" }
        }
    ]

    front: [
        MatchInfoBar {},
        // A seat's pass or knock, over its hand for a moment.
        Repeater {
            model: 2
            SeatBadge { objectName: "passKnockImage[" + index + "]"; width: 200; height: 52 }
        },
        // A seat's dead wood at the showdown, beside its plate; the knocker with none shows the gin mark.
        Repeater {
            model: 2
            Rectangle {
                objectName: "deadWoodPointDisp[" + index + "]"
                property bool gin: false
                visible: false
                width: 120; height: 64; radius: 14
                color: gin ? Theme.gold : "#B0000000"
                border.width: 2; border.color: gin ? Qt.darker(Theme.gold, 1.4) : "#80DBDBDB"
                Label {
                    objectName: "deadWoodPointText"
                    anchors.fill: parent; anchors.margins: 4
                    horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                    color: parent.gin ? Theme.ink : Theme.onFelt
                    font.pixelSize: 34; font.weight: Font.Black
                    fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20
                }
            }
        },
        SecondaryButton { objectName: "sortButton"; width: 170; visible: false },
        SecondaryButton { objectName: "passButton"; width: 170; text: terms.t("GinRummyPass"); visible: false },
        AppButton { objectName: "knockButton"; width: 170; text: terms.t("GinRummyKnock"); visible: false; fill: Theme.gold; ink: Theme.ink },
        RoundFinishText { minimumPixelSize: 22 }
    ]
}
