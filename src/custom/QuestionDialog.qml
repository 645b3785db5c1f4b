import QtQuick
import Lorvane.Custom

Dialog {
    id: dialog
    required property CustomComponentAskQuestion popup

    objectName: "askQuestionPopup"
    textName: "TextAreaMessage"
    text: popup.question

    DialogButton {
        objectName: "cmdNo"
        text: qsTr("No")
        secondary: true
        onClicked: dialog.popup.cmdNo_clickHandler()
    }

    DialogButton {
        objectName: "cmdYes"
        text: qsTr("Yes")
        onClicked: dialog.popup.cmdYes_clickHandler()
    }
}
