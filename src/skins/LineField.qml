import QtQuick
import QtQuick.Templates as T
import Lorvane.Skins

// An entry field of one line. Bind `text` to fill it, and store from `textEdited`, which only a person's edit
// sends.
T.TextField {
    id: field

    implicitWidth: 200
    implicitHeight: Theme.controlHeight
    leftPadding: Theme.gap + Theme.gapSmall
    rightPadding: Theme.gap
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.ink
    selectionColor: Theme.accentWash
    selectedTextColor: Theme.ink
    selectByMouse: true
    maximumLength: 150002
    font.family: Theme.textFont
    font.pixelSize: Theme.fontSize
    Accessible.name: placeholderText

    Label {
        x: field.leftPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height
        visible: !field.length && !field.preeditText
        text: field.placeholderText
        color: Theme.mutedInk
        font.pixelSize: field.font.pixelSize
    }

    background: FieldFrame {
        active: field.activeFocus
    }
}
