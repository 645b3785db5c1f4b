import QtQuick
import Lorvane.Custom
import Lorvane.Skins

// Opens and closes the list of a PhraseField.
CustomComponentButtonFontIcon {
    required property PhraseField field

    objectName: "cmdCommonNotesDropdown"
    implicitWidth: Theme.rowHeight - 10
    implicitHeight: Theme.rowHeight - 8
    visible: field.hasList
    text: field.open ? qsTr("Hide phrases") : qsTr("Show phrases")
    glyph: field.open ? Icons.dropUp : Icons.dropDown
    fontSize: Theme.rowHeight
    labelColor: Theme.accentInk
    buttonColor: Theme.surface
    // Taking the focus sends the soft keyboard away, which would cover the list.
    focusPolicy: Qt.StrongFocus
    onClicked: field.toggle()
}
