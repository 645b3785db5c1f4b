import QtQuick
import Lorvane.Custom
import Lorvane.Skins

// The brush, in the chosen colour, that opens and closes a ColorColumn.
CustomComponentButtonFontIcon {
    required property CustomComponentChooseColorText chooser

    objectName: "cmdDropDownColors"
    implicitWidth: Theme.rowHeight - 10
    implicitHeight: Theme.rowHeight - 8
    opacity: enabled ? 1 : 0.25
    text: qsTr("Text color")
    glyph: Icons.brush
    fontSize: Theme.rowHeight * 0.5
    labelColor: chooser.color
    buttonColor: Theme.surface
    // Taking the focus lets the next tap on the text close the column.
    focusPolicy: Qt.StrongFocus
    onClicked: chooser.toggle()
}
