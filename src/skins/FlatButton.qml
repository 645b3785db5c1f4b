import QtQuick
import QtQuick.Templates as T
import Lorvane.Skins

// A button with a caption, and a glyph in front of it if wanted. A caption that does not fit is wrapped between
// words, and a word that does not fit on its own makes the caption smaller rather than break.
T.Button {
    id: button

    // Outlined, for the choices beside the one that a screen expects.
    property bool secondary: false
    // For a choice that throws something away.
    property bool destructive: false
    property string glyph
    property alias styleClass: caption.styleClass
    property alias fontSize: caption.font.pixelSize

    readonly property color fill: destructive ? Theme.danger : Theme.accent
    readonly property color ink: !secondary ? Theme.inkOn(fill) : destructive ? Theme.danger : Theme.accentInk
    readonly property real glyphWidth: glyph ? mark.implicitWidth + (text ? Theme.gap : 0) : 0

    implicitWidth: Math.ceil(caption.implicitWidth) + glyphWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.controlHeight, caption.implicitHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.gap + Theme.gapSmall
    verticalPadding: Theme.gapSmall
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: text

    contentItem: Item {
        Glyph {
            id: mark
            x: (parent.width - caption.contentWidth - button.glyphWidth) / 2
            height: parent.height
            text: button.glyph
            color: button.ink
        }
        Label {
            id: caption
            x: button.glyphWidth
            width: parent.width - x
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            styleClass: "buttonChromeColorStandard"
            color: button.ink
            font.bold: true
            elide: Text.ElideNone
            wrapMode: Text.WordWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            horizontalAlignment: Text.AlignHCenter
        }
    }

    background: Rectangle {
        readonly property color face: button.secondary ? Theme.surface : button.fill

        radius: Theme.radius
        color: button.down ? Qt.darker(face, 1.15) : face
        border.width: button.visualFocus ? 2 : button.secondary ? 1 : 0
        border.color: button.visualFocus ? Theme.ink : Theme.outline
    }
}
