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

        // While the walkthrough limits the screen, a tap on the note asks instead of bringing up the keyboard.
        MouseArea {
            objectName: "noteCover"
            width: parent.width - Theme.gapSmall - colorButton.width
            height: parent.height
            visible: panel.view.walkthrough !== null && panel.view.walkthrough.locked
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Note, locked during the walkthrough")
            onClicked: panel.view.noteCover_clickHandler()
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

    // Below the note, or over its text, beside its buttons, where there is no room for a few rows below. Both
    // keep to what shows of the page: at a large font the page may be scrolled down to the note, and what lies
    // under the toolbar cannot be seen or touched.
    readonly property int noteBottom: group.y + group.height
    readonly property int fewRows: 3 * Theme.controlHeight
    readonly property int textWidth: group.width - colorButton.width - Theme.gapSmall
    readonly property real shownTop: scrolled + row
    readonly property real shownBottom: scrolled + height
    // How far the page is scrolled down.
    property real scrolled: 0

    function topFor(wanted: real): real {
        return Math.max(panel.shownTop, Math.min(panel.noteBottom, panel.shownBottom - wanted));
    }

    PhraseList {
        x: group.x
        y: panel.topFor(Math.max(panel.shownBottom - panel.noteBottom, panel.fewRows + 5))
        height: panel.shownBottom - y - 5
        width: y < panel.noteBottom ? panel.textWidth : group.width
        field: panel.view.note
    }

    ColorColumn {
        x: Math.max(group.x, group.x + (y < panel.noteBottom ? panel.textWidth : group.width) - width)
        y: panel.topFor(Math.min(implicitHeight, Math.max(panel.shownBottom - panel.noteBottom, panel.fewRows)))
        width: Math.min(implicitWidth, panel.textWidth)
        height: Math.min(implicitHeight, panel.shownBottom - y)
        chooser: panel.view.ChooseColorText
    }
}
