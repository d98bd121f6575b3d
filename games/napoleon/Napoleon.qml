import QtQuick
import Tavirone.Ui

// The Napoleon table: layout only; every decision is in the game's C++. Screen seat 0 is the human at the bottom,
// then round the table in playing order: 1 on the left, 2 top left, 3 top right, 4 on the right.
VersusScene {
    id: scene
    emblem: "Emblem/napoleon"
    gameName: terms.t("NapoleonTitle")
    online: true

    // The bidding and the exchange buttons stand under the hand, where the thumb is.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 8
        spacing: 16; z: 35
        SecondaryButton { objectName: "passButton"; width: 220; text: terms.t("NapoleonPass"); visible: false }
        AppButton { objectName: "candidateButton"; width: 220; text: terms.t("NapoleonDeclare"); visible: false }
        AppButton { objectName: "discardButton"; width: 260; text: terms.t("NapoleonDiscard"); visible: false }
    }

    // The rule rows hold a drop-down: they load, and the drop-downs' types with them, when the dialog first opens.
    settingsRowsSource: Qt.resolvedUrl("SettingsBody.qml")

    headerReserve: onlineDialogs.headerWidth
    dialogs: [
        OnlineDialogs { id: onlineDialogs },
        OnlineSettingsFrame { rulesSource: Qt.resolvedUrl("OnlineRuleRows.qml") },
        CandidateDialog {}
    ]

    // Room for the name and total on the top line; the bid or pass and the role below, and there too the picture
    // cards the seat has taken.
    back: [
        Repeater {
            model: 5
            PlayerPlate {
                objectName: "playerWindow[" + index + "]"; pointsBesideName: true; width: index === 0 ? 216 : 212; height: 112
                Label { objectName: "postText"; x: 10; y: 32; width: parent.width - 20; height: 24; font.pixelSize: 20; font.weight: Font.Bold; visible: false; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; elide: Text.ElideRight }
                Label { objectName: "candidateSuit"; x: 10; y: 32; width: 26; height: 28; font.pixelSize: 24; horizontalAlignment: Text.AlignHCenter; visible: false }
                Label { objectName: "candidateNumText"; x: 40; y: 32; width: parent.width - 50; height: 28; color: "white"; font.pixelSize: 20; font.weight: Font.DemiBold; visible: false; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; elide: Text.ElideRight }
                Label { objectName: "passText"; x: 10; y: 32; width: parent.width - 20; height: 28; color: "#D0FFFFFF"; font.pixelSize: 20; text: terms.t("NapoleonPass"); visible: false }
            }
        }
    ]

    front: [
        GameInfoBar {
            Label { objectName: "trumpSuit"; width: 28; height: 40; font.pixelSize: 28; horizontalAlignment: Text.AlignHCenter; visible: false }
            Label { objectName: "declareNumText"; width: 96; height: 40; color: Theme.onFelt; font.pixelSize: Theme.textSmall; font.weight: Font.DemiBold; visible: false }
            Label { objectName: "adcText"; width: 230; height: 40; color: Theme.onFelt; font.pixelSize: Theme.textSmall; horizontalAlignment: Text.AlignRight; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; elide: Text.ElideRight; visible: false }
        },
        TextPanel { objectName: "centerPanel"; anchors.centerIn: parent; anchors.verticalCenterOffset: -150 },
        // Between the two plates at the top, where no card lies.
        TextPanel { objectName: "judgeDisplay"; anchors.centerIn: parent; anchors.verticalCenterOffset: -276; mainText.width: Math.min(mainText.implicitWidth, 200) },
        TextPanel { objectName: "resultDisplay"; anchors.centerIn: parent; anchors.verticalCenterOffset: 60 },
        TextPanel {
            objectName: "exposedAdcDisplay"; anchors.centerIn: parent; anchors.verticalCenterOffset: -150
            mainText.text: terms.t("NapoleonAdcRevealed")
        },
        RoundFinishText {}
    ]
}
