import QtQuick
import Lorvane.Skins

ToggleButton {
    id: radio

    Accessible.role: Accessible.RadioButton

    indicator: Rectangle {
        x: 2
        y: (radio.height - height) / 2
        width: radio.markSize
        height: radio.markSize
        radius: width / 2
        color: Theme.surface
        border.width: 2
        border.color: radio.marked ? Theme.accentInk : Theme.outline

        Rectangle {
            anchors.fill: parent
            anchors.margins: Math.round(radio.markSize / 4)
            visible: radio.marked
            radius: width / 2
            color: Theme.accentInk
        }
    }
}
