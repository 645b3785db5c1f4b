import QtQuick
import Lorvane.Skins

// The head of a section: its title, how much of it is answered, and whether it is closed. A tap opens or
// closes it.
Item {
    id: head

    required property var line

    objectName: "lineSectionHead"
    Accessible.role: Accessible.Button
    Accessible.name: line.prompt

    Rectangle {
        anchors.fill: parent
        color: Theme.backdrop
    }

    Rectangle {
        objectName: "sectionFill"
        width: parent.width * head.line.sectionShare
        height: parent.height
        color: Theme.accentWash
    }

    Rectangle {
        objectName: "fullComponentLine"
        width: 4
        height: parent.height
        visible: head.line.inComponent
        color: Theme.accent
    }

    Glyph {
        objectName: "sectionMark"
        x: Theme.margin
        height: parent.height
        text: head.line.sectionClosed ? Icons.plus : Icons.minus
        color: Theme.accentInk
    }

    Label {
        x: Theme.margin + 2 * Theme.gapLarge
        width: parent.width - x - Theme.margin
        height: parent.height
        font.bold: true
        text: head.line.prompt
    }

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
