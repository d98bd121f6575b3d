import QtQuick
import Tavirone.Ui

// The room-creation dialog every online game shares: the game gives its rule rows as `rules`, shown under the
// room's own, or as the file of them in `rulesSource`, loaded only then. Its content is made when it first
// opens, not with the game's title.
DialogFrame {
    id: frame
    objectName: "onlineSettingsDialog"
    title: terms.t("10023")
    z: 200
    property Component rules
    property url rulesSource
    onOpenedChanged: if (opened && scroller) scroller.contentY = 0
    body: Component {
        DialogBody {
            Item {
                width: parent.width; height: reset.height
                Label { width: parent.width - reset.width - 16; height: parent.height; text: terms.t("10010"); font.weight: Font.DemiBold }
                SecondaryButton { id: reset; objectName: "initializeSettingsButton"; anchors.right: parent.right; width: 180; text: terms.t("10021") }
            }
            SwitchRow { objectName: "privateSwitch"; choices: [terms.t("10036"), terms.t("10035")]; buttonWidth: (parent.width - 8) / 2 }
            Column {
                objectName: "passwordRow"
                width: parent.width
                spacing: 8
                Label { width: parent.width; height: 40; text: terms.t("10015"); font.weight: Font.DemiBold }
                InputField { objectName: "passwordInputField"; width: parent.width; echoMode: TextInput.Password; maximumLength: 64 }
            }
            Column {
                id: limitCol
                objectName: "limitTimeRow"
                width: parent.width
                spacing: 8
                Label { objectName: "limitTimeLabel"; width: parent.width; height: 40; text: terms.t("10011"); font.weight: Font.DemiBold }
                SwitchRow { objectName: "limitTimeSwitch"; choices: [terms.t("On"), terms.t("Off")]; buttonWidth: (parent.width - 8) / 2 }
            }
            Label {
                width: parent.width; height: implicitHeight
                visible: !limitCol.visible
                text: terms.t("10031"); color: Theme.inkSoft; font.pixelSize: Theme.textSmall
                wrapMode: Text.Wrap; elide: Text.ElideNone
            }
            Column {
                id: ruleColumn
                width: parent.width
                spacing: Theme.spacing
                Component.onCompleted: {
                    const rows = frame.rules ? frame.rules
                                             : frame.rulesSource.toString() !== "" ? Qt.createComponent(frame.rulesSource) : null
                    if (rows && rows.status === Component.Error)
                        console.warn(rows.errorString())
                    else if (rows)
                        rows.createObject(ruleColumn)
                }
            }
            footer: [
                SecondaryButton { objectName: "backButton"; width: 240; text: terms.t("Cancel") },
                AppButton { objectName: "settingsFinishedButton"; width: 240; text: terms.t("10017") }
            ]
        }
    }
}
