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

    Card {
        Layout.fillWidth: true
        spacing: Theme.margin

        FormField {
            objectName: "textClientName"
            captionName: "labelName"
            caption: qsTr("Your name")
            text: page.view.clientName
            font.pixelSize: page.fontSize
            onTextEdited: page.view.textClientName_changeHandler(text)
        }

        FormField {
            objectName: "textClientEmail"
            captionName: "labelEmail"
            caption: qsTr("Your e-mail address")
            text: page.view.clientEmail
            font.pixelSize: page.fontSize
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            onTextEdited: page.view.textClientEmail_changeHandler(text)
        }

        Paragraph {
            objectName: "labelEmailWarning"
            visible: page.view.emailRefused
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
            objectName: "messageText"
            Layout.fillWidth: true
            Layout.preferredHeight: 5 * Theme.controlHeight
            font.pixelSize: page.fontSize
            placeholderText: qsTr("Describe the issue")
            onTextEdited: typed => page.view.messageText_changeHandler(typed)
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
