import QtQuick
import QtQuick.Layouts
import Lorvane.Skins

// A card of the settings screen with its heading above it.
ColumnLayout {
    id: section

    property alias title: heading.text
    default property alias content: card.content

    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Label {
        id: heading
        Layout.leftMargin: Theme.gapSmall
        styleClass: "fontSizeMinusTwo"
        color: Theme.mutedInk
        font.bold: true
    }

    Card {
        id: card
        Layout.fillWidth: true
        spacing: Theme.gap
    }
}
