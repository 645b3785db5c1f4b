import QtQuick
import Lorvane.Skins

// Every text of the application. Always plain: much of it comes from files and from the network.
Text {
    property string styleClass: "fontSizeStandard"

    color: Theme.ink
    font.family: Theme.textFont
    font.pixelSize: Theme.fontSize + Theme.fontOffset(styleClass)
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
