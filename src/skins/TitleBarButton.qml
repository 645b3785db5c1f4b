import QtQuick
import QtQuick.Templates as T
import Lorvane.Skins

// A button of the title bar. With a glyph it shows only that, and its text is its accessible name.
T.Button {
    id: button

    property string glyph

    implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.titleBarHeight
    horizontalPadding: Theme.gap + Theme.gapSmall
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: text

    contentItem: Label {
        text: button.glyph || button.text
        styleClass: button.glyph ? "fontSizeStandard" : "fontSizeMinusTwo"
        color: Theme.inkOn(Theme.titleBarColor)
        font.family: button.glyph ? Theme.iconFont : Theme.textFont
        font.bold: !button.glyph
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
    }

    background: Rectangle {
        visible: button.down || button.visualFocus
        color: Theme.scrim
        opacity: 0.5
    }
}
