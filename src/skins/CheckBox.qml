import QtQuick
import Lorvane.Skins

ToggleButton {
    id: box

    Accessible.role: Accessible.CheckBox

    indicator: Rectangle {
        x: 2
        y: (box.height - height) / 2
        width: box.markSize
        height: box.markSize
        radius: Theme.gapSmall
        color: box.marked ? Theme.accentInk : Theme.surface
        border.width: box.marked ? 0 : 2
        border.color: Theme.outline

        Glyph {
            anchors.fill: parent
            visible: box.marked
            text: Icons.check
            size: box.markSize * 0.7
            color: Theme.surface
        }
    }
}
