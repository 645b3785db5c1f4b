import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lorvane.Skins

// A control of a row's edit bar: a glyph over a short caption. Shares its bar equally with the others.
T.Button {
    id: button

    property string glyph
    property bool destructive: false

    readonly property color ink: destructive ? Theme.danger : Theme.accentInk
    // What the caption needs to be read whole, with a little air on either side.
    readonly property real neededWidth: caption.implicitWidth + 2 * Theme.gapSmall

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: Math.max(Theme.touchTarget, column.implicitHeight + 2 * Theme.gapSmall)
    focusPolicy: Qt.TabFocus
    Accessible.name: text

    contentItem: Column {
        id: column
        spacing: 2

        Glyph {
            width: parent.width
            text: button.glyph
            color: button.ink
        }

        Label {
            id: caption
            width: parent.width
            text: button.text
            styleClass: "fontSizeMinusFour"
            color: button.ink
            horizontalAlignment: Text.AlignHCenter
        }
    }

    background: Rectangle {
        radius: Theme.radius
        color: button.down || button.visualFocus ? Theme.pressed : "transparent"
    }
}
