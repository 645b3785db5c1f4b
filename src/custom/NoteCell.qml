import QtQuick
import Lorvane.Skins

// The note of a line row: a small box captioned "Note" while the line has none, else the note's beginning in
// its colour. During a hold its text reaches across the row.
Item {
    id: note

    property int cell: 0
    property bool box: true
    property string text: ""
    property color noteColor: Theme.ink
    property bool warning: false
    property bool collapsed: false
    property real textWidth: width
    /// How much of the text's right end lies under a mark of the row; the text stops short of it.
    property real coveredEnd: 0

    width: 0
    height: parent ? parent.height : 0
    visible: !collapsed && width > 1
    // A long word stays inside the cell, except while the hold lets the text reach across the row.
    clip: textWidth <= width
    Accessible.role: Accessible.Button
    Accessible.name: text

    Rectangle {
        objectName: "rectNote"
        anchors.fill: parent
        anchors.margins: 6
        visible: note.box
        radius: 4
        color: Theme.backdrop
        border.width: 1
        border.color: Theme.outline
    }

    Label {
        objectName: "labelNote"
        width: note.textWidth
        height: note.height
        horizontalAlignment: note.box ? Text.AlignHCenter : Text.AlignLeft
        leftPadding: note.box ? 0 : Theme.gapSmall
        rightPadding: note.box ? 0 : note.coveredEnd
        styleClass: "fontSizeMinusFour"
        text: note.text
        color: note.warning ? Theme.danger : note.box ? Theme.mutedInk : note.noteColor
        // As in the other cells, a word too long for the cell makes the text smaller rather than break.
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
        elide: Text.ElideRight
        maximumLineCount: 2
    }
}
