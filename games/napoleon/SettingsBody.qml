import QtQuick
import Tavirone.Ui

// The rows of the settings before a game against the computer: the rules and the speed.
DialogBody {
    RuleRows {}
    SpeedSettingRow {}
}
