import QtQuick
import QtQuick.Layouts
import Lorvane.Skins

// A row of a card that leads somewhere else.
ListRow {
    id: row

    // The card's edge takes the place of the last row's rule.
    property bool last

    Layout.fillWidth: true
    trailingGlyph: Icons.forward

    background: Rectangle {
        radius: Theme.radius + Theme.gapSmall
        color: row.down || row.visualFocus ? Theme.pressed : "transparent"

        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
            visible: !row.last
        }
    }
}
