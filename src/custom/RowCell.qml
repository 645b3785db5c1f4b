import QtQuick
import Lorvane.Skins

// A cell of a line row: a text in a frame. Which cell it is tells the row's hit test what a press means.
Item {
    id: cellItem

    property int cell: 0
    property alias text: label.text
    property alias label: label
    property bool framed: false
    property bool warning: false
    property bool collapsed: false

    width: 0
    height: parent ? parent.height : 0
    visible: !collapsed && width > 1
    clip: true
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        visible: cellItem.framed && cellItem.width > 20
        color: "transparent"
        border.width: 1
        border.color: Theme.outline
        radius: 3
    }

    Label {
        id: label
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gapSmall
        color: cellItem.warning ? Theme.danger : Theme.ink
        // A word too long for the cell makes the text smaller rather than break.
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
        elide: Text.ElideRight
        maximumLineCount: 2
    }
}
