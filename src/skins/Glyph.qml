import QtQuick
import Lorvane.Skins

// One of Icons, centred in its box.
Text {
    property int size: Theme.fontSize + 2

    color: Theme.iconColor
    font.family: Theme.iconFont
    font.pixelSize: Math.max(1, size)
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
