import QtQuick
import Lorvane.Custom
import Lorvane.Skins

// One description: its prompt above a field of one line, with the button that drops its phrases down over
// what lies below.
Item {
    id: row

    required property PhraseField field
    required property string prompt
    // "" for the first description, else its number.
    property string suffix: ""
    // How far the list may reach down.
    property int listHeight: 0

    implicitHeight: input.y + input.height
    z: field.open ? 1 : 0

    Label {
        id: label
        objectName: "labelPrompt" + row.suffix
        width: row.width
        text: row.prompt
        textFormat: Text.PlainText
        styleClass: "fontSizeMinusTwo"
        color: Theme.mutedInk
    }

    PhraseLineField {
        id: input
        objectName: "textDescription" + row.suffix
        y: label.height + Theme.gapSmall
        width: row.width - (button.visible ? button.width + Theme.gapSmall : 0)
        height: Theme.rowHeight - 8
        field: row.field
        placeholderText: row.prompt
    }

    PhraseButton {
        id: button
        objectName: "cmdDescriptionDropdown" + row.suffix
        x: row.width - width
        y: input.y
        width: Theme.rowHeight - 10
        height: Theme.rowHeight - 8
        field: row.field
    }

    // Where there is no room for a few rows below the field, the list rises over it, beside the button, which
    // must stay free to close it.
    PhraseList {
        readonly property int fewRows: 3 * Theme.controlHeight

        y: input.y + input.height - Math.max(0, fewRows - row.listHeight)
        width: y < input.y + input.height ? input.width : row.width
        height: Math.max(row.listHeight, fewRows)
        field: row.field
        listName: "listCommonDesc" + row.suffix
        addLabelName: row.suffix ? "addItem" + row.suffix : "addItem0"
        editButtonName: "cmdEditDescList" + row.suffix
    }
}
