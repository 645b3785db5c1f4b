import QtQuick
import Lorvane.Skins

// The row that inserts another copy of a component from the library.
Item {
    id: placeholder

    required property var line
    // Read once; the line's model item goes a moment before the row.
    readonly property string prompt: line?.prompt ?? ""
    readonly property bool busy: line?.busy ?? false

    objectName: "lineComponentPlaceholder"

    Rectangle {
        objectName: "buttonAddComponent"
        anchors.centerIn: parent
        width: parent.width - 32
        height: Math.min(parent.height - 8, Math.max(Theme.touchTarget, parent.height - 8))
        radius: Theme.radius
        color: "transparent"
        border.color: Theme.accent
        border.width: 1
        Accessible.role: Accessible.Button
        Accessible.name: buttonLabel.text

        Label {
            id: buttonLabel
            objectName: "buttonLabel"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Add Another %1").arg(placeholder.prompt)
            color: placeholder.busy ? "#888888" : Theme.accentInk
        }
    }

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
