import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lorvane.Skins

// One of the home screen's two large buttons. They share their row equally.
T.Button {
    id: tile

    property string glyph
    property string hint
    property bool primary
    // Leaves the hint out, for a low screen.
    property bool compact

    readonly property color face: primary ? Theme.accent : Theme.surface
    readonly property color ink: primary ? Theme.inkOn(face) : Theme.ink

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    horizontalPadding: Theme.gap
    verticalPadding: compact ? Theme.gap + Theme.gapSmall : Theme.gapLarge
    focusPolicy: Qt.TabFocus
    Accessible.name: text
    Accessible.description: hint

    contentItem: Column {
        spacing: Theme.gapSmall

        Glyph {
            width: parent.width
            text: tile.glyph
            size: 32
            color: tile.primary ? tile.ink : Theme.accentInk
        }

        Label {
            width: parent.width
            text: tile.text
            styleClass: "fontSizePlusFour"
            color: tile.ink
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            width: parent.width
            visible: !tile.compact
            text: tile.hint
            styleClass: "fontSizeMinusFour"
            color: tile.primary ? tile.ink : Theme.mutedInk
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    background: Rectangle {
        radius: Theme.radius + Theme.gapSmall
        color: tile.down ? Qt.darker(tile.face, 1.15) : tile.face
        border.width: tile.visualFocus ? 2 : tile.primary ? 0 : 1
        border.color: tile.visualFocus ? Theme.ink : Theme.rule
    }
}
