import QtQuick
import QtQuick.Templates as T
import Lorvane.Skins

// A button whose face is a glyph, with a second, smaller one over it if wanted. Its text is not shown: it is
// the accessible name.
T.Button {
    id: button

    property alias glyph: labelIcon.text
    property alias fontSize: labelIcon.size
    property string fontFamily: Theme.iconFont
    property color labelColor: Theme.iconColor
    property color buttonColor: "transparent"

    property alias secondLabelText: secondLabelIcon.text
    property alias secondLabelFontSize: secondLabelIcon.size
    property alias secondLabelColor: secondLabelIcon.color
    // Where the second glyph's top left corner lies, as shares of the button's size.
    property real secondLabelX: 0.5
    property real secondLabelY: 0.5

    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: text

    contentItem: Glyph {
        id: labelIcon
        size: Theme.fontSize + 4
        font.family: button.fontFamily
        color: Theme.legibleIconColor(button.labelColor)
    }

    Glyph {
        id: secondLabelIcon
        x: button.width * button.secondLabelX
        y: button.height * button.secondLabelY
        visible: text !== ""
        size: labelIcon.size * 0.7
        color: "#FF0000"
        style: Text.Outline
        styleColor: Theme.surface
    }

    background: Rectangle {
        radius: Theme.radius
        color: button.down || button.visualFocus ? Qt.tint(button.buttonColor, Theme.pressed) : button.buttonColor
    }
}
