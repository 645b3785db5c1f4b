import QtQuick
import Lorvane.Custom
import Lorvane.Skins

// The text of a PhraseField, on several lines. It takes the focus with the caret at its end.
TextBox {
    id: box

    required property PhraseField field
    readonly property bool typing: editor.activeFocus

    objectName: "textNote"
    text: field.text
    onTextEdited: typed => field.text_changeHandler(typed)
    onTypingChanged: if (typing) {
        editor.cursorPosition = editor.length
        field.text_focusInHandler()
    }

    FirstTapCatcher {
        parent: box.editor
    }
}
