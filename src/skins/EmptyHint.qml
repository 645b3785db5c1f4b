import QtQuick
import Lorvane.Skins

// Stands where a list or a picture would, and says why there is none.
Column {
    id: hint

    property string text
    property string glyph

    objectName: "emptyHint"
    spacing: Theme.gap

    Glyph {
        width: hint.width
        visible: hint.glyph !== ""
        text: hint.glyph
        size: 40
        color: Theme.outline
    }

    Label {
        width: hint.width
        text: hint.text
        styleClass: "fontSizeMinusTwo"
        color: Theme.mutedInk
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
