import QtQuick
import QtQuick.Layouts
import Lorvane.Skins

// A white, rounded group of controls, one below the other.
Rectangle {
    id: card

    default property alias content: column.data
    property int padding: Theme.margin
    property alias spacing: column.spacing

    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radius + Theme.gapSmall
    color: Theme.surface
    border.color: Theme.rule

    ColumnLayout {
        id: column
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: Theme.gap
    }
}
