import QtQuick
import Tavirone.Ui

// The human's declaration (CandidateBody.qml), made the first time it opens: its drop-downs are the only ones
// of the title and the table, and the drop-downs' own types load with them.
DialogFrame {
    objectName: "candidateDialog"
    title: terms.t("NapoleonDialogTitle")
    z: 150
    // The hand the declaration is about stays in sight under the panel: its top row stands 240 units below the
    // middle of the table (the hand's place in data.json, less half a card).
    clearBelow: parent ? parent.height / 2 - 240 + Theme.spacing / 2 : 0
    bodySource: Qt.resolvedUrl("CandidateBody.qml")
}
