import QtQuick
import QtQuick.Templates as T
import Lorvane.Skins

// A row of a plain list: a text, with a glyph at either end if wanted.
T.ItemDelegate {
    id: row

    property alias glyph: leading.text
    property alias trailingGlyph: trailing.text

    implicitHeight: Math.max(Theme.touchTarget, Theme.rowHeight, implicitContentHeight + 2 * Theme.gap)
    leftPadding: Theme.margin + (glyph ? leading.width + Theme.gap : 0)
    rightPadding: Theme.margin + (trailingGlyph ? trailing.width + Theme.gap : 0)
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: text

    contentItem: Label {
        text: row.text
        // A word too long for the row, such as a file name, makes the text smaller rather than break.
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
    }

    Glyph {
        id: leading
        x: Theme.margin
        width: size * 1.3
        height: row.height
        color: Theme.accentInk
    }

    Glyph {
        id: trailing
        x: row.width - width - Theme.margin
        height: row.height
        size: Theme.fontSize - 4
        color: Theme.outline
    }

    background: Rectangle {
        color: row.down || row.visualFocus ? Theme.pressed : row.highlighted ? Theme.accentWash : "transparent"

        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }
}
