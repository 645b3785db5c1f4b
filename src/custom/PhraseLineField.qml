import QtQuick
import Lorvane.Custom
import Lorvane.Skins

// The text of a PhraseField, on one line. It takes the focus with the caret at its end.
LineField {
    required property PhraseField field

    text: field.text
    // Without the focus it shows how a long text begins, not how it ends.
    autoScroll: activeFocus
    onTextEdited: field.text_changeHandler(text)
    onActiveFocusChanged: if (activeFocus) {
        cursorPosition = length
        field.text_focusInHandler()
    }

    FirstTapCatcher {}
}
