import QtQuick

// The rules of a room, under the room's own settings.
RuleRows { prefix: "online" }
