import QtQuick
import Lorvane.Skins

// The head of a section: its title, how much of it is answered, and whether it is closed. A tap opens or
// closes it.
Item {
    id: head

    required property var line
    // Read once; the line's model item goes a moment before the row.
    readonly property string prompt: line?.prompt ?? ""
    readonly property real sectionShare: line?.sectionShare ?? 0
    readonly property bool sectionClosed: line?.sectionClosed ?? false
    readonly property bool inComponent: line?.inComponent ?? false

    objectName: "lineSectionHead"
    Accessible.role: Accessible.Button
    Accessible.name: prompt

    Rectangle {
        anchors.fill: parent
        color: Theme.backdrop
    }

    Rectangle {
        objectName: "sectionFill"
        width: parent.width * head.sectionShare
        height: parent.height
        color: Theme.accentWash
    }

    Rectangle {
        objectName: "fullComponentLine"
        width: 4
        height: parent.height
        visible: head.inComponent
        color: Theme.accent
    }

    Glyph {
        objectName: "sectionMark"
        x: Theme.margin
        height: parent.height
        text: head.sectionClosed ? Icons.plus : Icons.minus
        color: Theme.accentInk
    }

    Label {
        x: Theme.margin + 2 * Theme.gapLarge
        width: parent.width - x - Theme.margin
        height: parent.height
        font.bold: true
        text: head.prompt
    }

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
