import QtQuick
import Tavirone.Ui

// The Casino table: layout only; every decision is in the game's C++. Screen seat 0 is the human at the bottom,
// 1 the computer at the top; the table's sixteen places lie in one row between their plates. A plate carries the
// seat's name, the round's score as it stands, matches won and match total, and what the round's score is made of.
VersusScene {
    id: scene
    emblem: "Emblem/casino"
    gameName: terms.t("CasinoTitle")

    settingsRows: DialogBody {
        MatchSettingRows {
            matchLabel: terms.t("CasinoMatchesToWin")
            opponentLabel: terms.t("CasinoOpponent")
            opponentChoices: [terms.t("CasinoEasy"), terms.t("CasinoNormal"), terms.t("CasinoHard"), terms.t("CasinoRandom")]
        }
        SpeedSettingRow {}
    }

    back: [
        Repeater {
            model: 2
            PlayerPlate {
                id: plate
                objectName: "playerWindow[" + index + "]"
                pointsBesideName: true
                pointsWidth: 44
                nameReserve: 330
                width: 600; height: 100
                // The top line after the name: the round's score so far, the matches won, and the match total,
                // each after the word that says what it is.
                Row {
                    x: plate.width - 384; y: 2; width: 330; height: 32
                    spacing: 6
                    layoutDirection: Qt.RightToLeft
                    Label {
                        text: terms.t("VersusResultTotal")
                        width: Math.min(implicitWidth, 70); height: 32
                        color: Theme.onFelt; font.pixelSize: Theme.textSmallest
                    }
                    Label {
                        objectName: "winNumText"
                        width: Math.min(implicitWidth, 90); height: 32
                        color: Theme.onFelt; font.pixelSize: Theme.textSmallest
                    }
                    Item { width: 10; height: 32 }
                    Label {
                        objectName: "scoreText"
                        width: Math.min(implicitWidth, 70); height: 32
                        color: Theme.gold; font.pixelSize: Theme.textSmallest; font.weight: Font.Bold
                    }
                    Label {
                        text: terms.t("CasinoRoundScore")
                        width: Math.min(implicitWidth, 120); height: 32
                        color: Theme.onFelt; font.pixelSize: Theme.textSmallest
                    }
                }
                // Six items in two rows of three, each its caption, its count and its points, the columns parted
                // by thin rules. The two casino cards have no count; their caption greys while they are not taken.
                Repeater {
                    model: 2
                    Rectangle { x: 8 + (index + 1) * 186 + index * 12 + 6; y: 40; width: 1; height: 52; color: "#50FFFFFF" }
                }
                Grid {
                    x: 8; y: 36
                    columns: 3; columnSpacing: 12; rowSpacing: 2
                    Repeater {
                        model: [["CasinoCards", "", "cardNumText", "cardPointText"],
                                ["CasinoSpades", "", "spadeNumText", "spadePointText"],
                                ["CasinoAces", "", "aceNumText", "acePointText"],
                                ["CasinoBigCasino", "bigCasinoText", "", "bigCasinoPointText"],
                                ["CasinoLittleCasino", "littleCasinoText", "", "littleCasinoPointText"],
                                ["CasinoSweeps", "", "sweepNumText", "sweepPointText"]]
                        Item {
                            width: 186; height: 28
                            Label {
                                objectName: modelData[1]
                                width: (count.visible ? count.x : points.x) - 6; height: 28
                                text: terms.t(modelData[0])
                                color: Theme.onFelt; font.pixelSize: Theme.textSmallest
                            }
                            Label {
                                id: count
                                objectName: modelData[2]
                                visible: modelData[2] !== ""
                                anchors.right: points.left; anchors.rightMargin: 6
                                width: implicitWidth; height: 28
                                color: Theme.onFelt; font.pixelSize: Theme.textSmallest
                            }
                            Label {
                                id: points
                                objectName: modelData[3]
                                anchors.right: parent.right
                                width: implicitWidth; height: 28
                                color: Theme.gold; font.pixelSize: Theme.textSmallest; font.weight: Font.Bold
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
