import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Editors

// The note with its phrases and its colour, in the place that the editor gives it. Lay it over the whole page.
Item {
    id: panel

    required property LineEditor view
    readonly property int row: Theme.rowHeight

    Rectangle {
        id: group
        objectName: "groupTextNote"
        x: Theme.margin
        y: panel.view.noteBox.y
        width: panel.width - 2 * Theme.margin
        height: panel.view.noteBox.height
        visible: panel.view.noteShown
        color: Theme.surface

        PhraseTextBox {
            width: parent.width - Theme.gapSmall - colorButton.width
            height: parent.height
            field: panel.view.note
            textColor: panel.view.ChooseColorText.color
            placeholderText: qsTr("Note")
        }

        PhraseButton {
            id: noteButton
            x: parent.width - width
            width: panel.row - 10
            height: panel.row - 8
            field: panel.view.note
        }

        ColorButton {
            id: colorButton
            x: parent.width - width
            y: noteButton.visible ? noteButton.height + Theme.gapSmall : 0
            width: panel.row - 10
            height: panel.row - 8
            enabled: !panel.view.noteKeyboardUp
            chooser: panel.view.ChooseColorText
        }
    }

    PhraseList {
        x: group.x
        y: group.y + group.height
        width: group.width
        height: panel.height - y - 5
        field: panel.view.note
    }

    ColorColumn {
        x: group.x + group.width - width
        y: group.y + group.height
        height: Math.min(implicitHeight, panel.height - y)
        chooser: panel.view.ChooseColorText
    }
}
