import QtQuick
import Tavirone.Ui

// The Spades table: layout only; every decision is in the game's C++. Screen seat 0 is the human at the bottom,
// 1 the next seat in the playing order on the left, 2 the partner across, 3 on the right.
VersusScene {
    id: scene
    emblem: "Emblem/spades"
    gameName: terms.t("SpadesTitle")

    settingsRows: DialogBody {
        SpeedSettingRow {}
    }

    // Above the human's plate, where the trick will lie once the bidding is over.
    Row {
        objectName: "choiceRow"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom; anchors.bottomMargin: 420
        spacing: 16
        z: 35
        AppButton { objectName: "doubleNilButton"; width: 270; text: terms.t("SpadesDoubleNil"); primary: false; fill: "#8C1C1C"; visible: false }
        AppButton { objectName: "lookCardButton"; width: 270; text: terms.t("SpadesLookCards"); visible: false }
    }

    // Nil, then one to thirteen tricks, seven to a row.
    Rectangle {
        objectName: "bidPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom; anchors.bottomMargin: 396
        width: bidGrid.width + 12; height: bidGrid.height + 12
        radius: Theme.radius
        color: "#66000000"
        border.color: "#80DBDBDB"; border.width: 1
        visible: false
        z: 35
        Grid {
            id: bidGrid
            anchors.centerIn: parent
            columns: 7
            spacing: 4
            Repeater {
                model: 14
                AppButton {
                    objectName: "bidButton[" + index + "]"
                    width: 76; height: 76
                    text: index === 0 ? terms.t("SpadesBidNil") : String(index)
                    fill: index === 0 ? "#8C1C1C" : Theme.action
                }
            }
        }
    }

    // A seat's plate: the name, then the bid and the tricks taken; the dealer wears a gold mark on its corner.
    back: [
        Repeater {
            model: 4
            PlayerPlate {
                id: plate
                objectName: "playerWindow[" + index + "]"
                width: 196; height: 76
                Label {
                    objectName: "bidText"
                    x: 8; y: 40; width: 100; height: 32
                    color: Theme.onFelt
                    font.pixelSize: 20; font.weight: Font.DemiBold
                    fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20
                    elide: Text.ElideRight
                }
                Label {
                    id: madeLabel
                    x: 108; y: 40; width: 50; height: 32
                    visible: made.text !== ""
                    text: terms.t("SpadesPlateTricks")
                    color: Theme.onFelt
                    font.pixelSize: 20
                    horizontalAlignment: Text.AlignRight
                }
                Label {
                    id: made
                    objectName: "madeText"
                    x: 160; y: 40; width: 30; height: 32
                    color: Theme.gold
                    font.pixelSize: 20; font.weight: Font.Bold
                    horizontalAlignment: Text.AlignRight
                }
                Rectangle {
                    x: -10; y: -10; width: 34; height: 34; radius: 17
                    color: Theme.gold
                    border.color: "#1E2A26"; border.width: 1
                    visible: dealer.text !== ""
                    Label {
                        id: dealer
                        objectName: "dealerText"
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                        color: Theme.ink
                        font.pixelSize: 20; font.weight: Font.Black
                    }
                }
            }
        }
    ]

    front: [
        // The round on the left; each partnership's names, total and bags as they stood when the round began.
        GameInfoBar {
            height: 84
            roundWidth: 124
            Column {
                spacing: 4
                Repeater {
                    model: 2
                    Row {
                        spacing: 2
                        property int team: index
                        Label {
                            objectName: "team" + parent.team + "PlayerText[0]"
                            width: 138; height: 36
                            color: parent.team === 0 ? Theme.gold : Theme.onFelt
                            font.pixelSize: 20
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "team" + parent.team + "PlayerText[1]"
                            width: 138; height: 36
                            color: parent.team === 0 ? Theme.gold : Theme.onFelt
                            font.pixelSize: 20
                            elide: Text.ElideRight
                        }
                        Label {
                            width: 54; height: 36; text: terms.t("SpadesInfoScore")
                            color: Theme.onFelt; font.pixelSize: 20
                            horizontalAlignment: Text.AlignRight
                            fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20
                        }
                        Label {
                            objectName: "scoreText[" + parent.team + "]"
                            width: 62; height: 36
                            color: Theme.onFelt; font.pixelSize: 20; font.weight: Font.Bold
                            horizontalAlignment: Text.AlignRight
                            fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20
                        }
                        Label {
                            width: 66; height: 36; text: terms.t("SpadesInfoBags")
                            color: Theme.onFelt; font.pixelSize: 20
                            horizontalAlignment: Text.AlignRight
                            fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20
                        }
                        Label {
                            objectName: "bagText[" + parent.team + "]"
                            width: 24; height: 36
                            color: Theme.onFelt; font.pixelSize: 20; font.weight: Font.Bold
                            horizontalAlignment: Text.AlignRight
                        }
                    }
                }
            }
        },
        RoundFinishText { anchors.verticalCenterOffset: -20 }
    ]
}
