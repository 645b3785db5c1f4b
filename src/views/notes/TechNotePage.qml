import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Notes

ScreenPage {
    id: page
    required property TechNoteView view

    screen: view
    title: qsTr("Tech Note")

    actions: TitleBarButton {
        objectName: "actionBarCmdClose"
        text: qsTr("Close")
        glyph: Icons.check
        onClicked: page.view.cmdClose_clickHandler()
    }

    Label {
        id: lblTitle
        objectName: "lblTitle"
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Theme.controlHeight
        text: page.view.categoryName
        font.bold: true
    }

    TextBox {
        id: textTechNoteText
        objectName: "textTechNoteText"
        x: Theme.margin
        y: lblTitle.height
        width: parent.width - 2 * Theme.margin
        height: buttons.y - y - Theme.gap
        text: page.view.text
        readOnly: !page.view.isEditable
        placeholderText: page.view.isEditable ? qsTr("A note for inspectors about this category")
                                              : qsTr("There is no tech note for this category yet.")
        onTextEdited: typed => page.view.textTechNoteText_changeHandler(typed)
    }

    Row {
        id: buttons
        x: Theme.margin
        y: parent.height - height - Theme.margin
        spacing: Theme.gap

        FlatButton {
            objectName: "cmdEdit"
            width: (page.width - 2 * Theme.margin - buttons.spacing) / 2
            enabled: !page.view.isEditable
            secondary: true
            glyph: Icons.edit
            text: qsTr("Edit")
            onClicked: {
                page.view.cmdEdit_clickHandler()
                textTechNoteText.editor.forceActiveFocus()
                textTechNoteText.editor.cursorPosition = textTechNoteText.editor.length
            }
        }

        FlatButton {
            objectName: "cmdClose"
            width: (page.width - 2 * Theme.margin - buttons.spacing) / 2
            text: qsTr("Close")
            onClicked: page.view.cmdClose_clickHandler()
        }
    }
}
