pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lorvane.Skins
import Lorvane.Views.Account

FormPage {
    id: page
    required property ContactUsEmailView view

    screen: view
    title: qsTr("Report an Issue")
    pinned: view.rowsHidden

    // The message's top in the form, below the form's margin, the card's padding and the rows above it.
    readonly property real messageTop: Theme.margin + card.y + card.padding + message.y

    Binding {
        target: page.view
        property: "messageBottom"
        value: page.messageTop + message.height
    }

    Card {
        id: card
        Layout.fillWidth: true
        spacing: Theme.margin

        FormField {
            objectName: "textClientName"
            visible: !page.view.rowsHidden
            captionName: "labelName"
            caption: qsTr("Your name")
            text: page.view.clientName
            font.pixelSize: page.fontSize
            onTextEdited: page.view.textClientName_changeHandler(text)
        }

        FormField {
            objectName: "textClientEmail"
            visible: !page.view.rowsHidden
            captionName: "labelEmail"
            caption: qsTr("Your e-mail address")
            text: page.view.clientEmail
            font.pixelSize: page.fontSize
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            onTextEdited: page.view.textClientEmail_changeHandler(text)
        }

        Paragraph {
            objectName: "labelEmailWarning"
            visible: page.view.emailRefused && !page.view.rowsHidden
            text: qsTr("Please enter a valid e-mail address, so that we can answer you.")
            color: Theme.danger
            font.pixelSize: page.fontSize
        }

        Label {
            objectName: "labelQuestionPrompt"
            Layout.fillWidth: true
            text: qsTr("How can we help?")
            color: Theme.mutedInk
            font.pixelSize: page.fontSize
        }

        TextBox {
            id: message

            readonly property bool typing: editor.activeFocus

            objectName: "messageText"
            Layout.fillWidth: true
            // With the rows hidden it takes no more than the room above the keyboard.
            Layout.preferredHeight: page.view.rowsHidden
                                    ? Math.min(5 * Theme.controlHeight,
                                               page.height - Theme.titleBarHeight - page.messageTop - Theme.gap)
                                    : 5 * Theme.controlHeight
            font.pixelSize: page.fontSize
            placeholderText: qsTr("Describe the issue")
            onTextEdited: typed => page.view.messageText_changeHandler(typed)
            onTypingChanged: page.view.messageText_focusHandler(typing)
        }
    }

    FlatButton {
        objectName: "cmdContinue" + page.fontSize
        Layout.fillWidth: true
        text: qsTr("Continue")
        fontSize: page.fontSize
        onClicked: page.view.cmdContinue_clickHandler()
    }
}
