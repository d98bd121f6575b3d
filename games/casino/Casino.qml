import QtQuick
import Tavirone.Ui

// The Casino table: layout only; every decision is in the game's C++. Screen seat 0 is the human at the bottom,
// 1 the computer at the top; the table's sixteen places lie in one row between their plates. A plate carries the
// seat's name, matches won and match total, and the round's score as it stands.
VersusScene {
    id: scene
    emblem: "Emblem/casino"
    gameName: terms.t("CasinoTitle")

    settingsRows: [
        MatchSettingRows {
            matchLabel: terms.t("CasinoMatchesToWin")
            opponentLabel: terms.t("CasinoOpponent")
            opponentChoices: [terms.t("CasinoEasy"), terms.t("CasinoNormal"), terms.t("CasinoHard"), terms.t("CasinoRandom")]
        },
        SpeedSettingRow {}
    ]

    back: [
        Repeater {
            model: 2
            PlayerPlate {
                id: plate
                objectName: "playerWindow[" + index + "]"
                pointsBesideName: true
                nameReserve: 230
                width: 600; height: 100
                // The round's score so far and the matches won, on the top line before the match total.
                Label {
                    objectName: "scoreText"
                    x: plate.width - 290; y: 2; width: 110; height: 32
                    color: Theme.gold; font.pixelSize: 20; font.weight: Font.Bold
                    horizontalAlignment: Text.AlignRight
                    fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14
                }
                Label {
                    objectName: "winNumText"
                    x: plate.width - 170; y: 2; width: 100; height: 32
                    color: Theme.onFelt; font.pixelSize: 20
                    horizontalAlignment: Text.AlignRight
                    fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14
                }
                // Six items in two rows of three, each its caption, its count and its points. The two casino cards
                // have no count; their caption greys while they are not taken.
                Grid {
                    x: 8; y: 38
                    columns: 3; columnSpacing: 8; rowSpacing: 2
                    Repeater {
                        model: [["CasinoCards", "", "cardNumText", "cardPointText"],
                                ["CasinoSpades", "", "spadeNumText", "spadePointText"],
                                ["CasinoAces", "", "aceNumText", "acePointText"],
                                ["CasinoBigCasino", "bigCasinoText", "", "bigCasinoPointText"],
                                ["CasinoLittleCasino", "littleCasinoText", "", "littleCasinoPointText"],
                                ["CasinoSweeps", "", "sweepNumText", "sweepPointText"]]
                        Item {
                            width: 189; height: 28
                            Label {
                                objectName: modelData[1]
                                width: modelData[2] === "" ? 140 : 66; height: 28
                                text: terms.t(modelData[0])
                                color: Theme.onFelt; font.pixelSize: 17
                                fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12
                            }
                            Label {
                                objectName: modelData[2]
                                visible: modelData[2] !== ""
                                x: 66; width: 76; height: 28
                                color: Theme.onFelt; font.pixelSize: 17
                                horizontalAlignment: Text.AlignRight
                                fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12
                            }
                            Label {
                                objectName: modelData[3]
                                x: 144; width: 45; height: 28
                                color: Theme.gold; font.pixelSize: 17; font.weight: Font.Bold
                                horizontalAlignment: Text.AlignRight
                                fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12
                            }
                        }
                    }
                }
            }
        }
    ]

    playButtons: [
        AppButton { objectName: "discardButton"; width: 190; text: terms.t("CasinoDiscard"); visible: false; ink: enabled ? Theme.onFelt : "#B0B0B0" },
        AppButton { objectName: "takebuildButton"; width: 190; text: terms.t("CasinoTake"); visible: false; ink: enabled ? Theme.onFelt : "#B0B0B0" },
        AppButton { objectName: "layoffButton"; width: 190; text: terms.t("CasinoBuild"); visible: false; ink: enabled ? Theme.onFelt : "#B0B0B0" }
    ]

    front: [
        MatchInfoBar {},
        // Below the table's row, over the band that only a tall pile reaches.
        RoundFinishText { anchors.verticalCenterOffset: 120 }
    ]
}
