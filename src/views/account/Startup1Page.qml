pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Account

FormPage {
    id: page
    required property Startup1View view

    screen: view
    title: qsTr("Start Up (1 of 2)")
    hasBackButton: false
    onSubmitted: view.cmdContinue_clickHandler()
    Component.onCompleted: userName.forceActiveFocus()

    Logo {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.margin
        visible: page.height > 600
    }

    Paragraph {
        objectName: "labelWelcome"
        text: qsTr("Welcome. Let's set up this device.")
        font.pixelSize: page.large ? 30 : 20
        horizontalAlignment: Text.AlignHCenter
    }

    Card {
        objectName: "groupCredentials"
        Layout.fillWidth: true
        spacing: Theme.margin

        FormField {
            id: userName
            objectName: "txtUserName"
            captionName: "labelUserName"
            caption: qsTr("User name")
            text: page.view.userName
            font.pixelSize: page.fontSize
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            onTextEdited: page.view.txtUserName_changeHandler(text)
            onEditingFinished: page.view.credentials_focusOutHandler()
            Keys.onReturnPressed: password.forceActiveFocus()
        }

        FormField {
            id: password
            objectName: "txtPassword"
            captionName: "labelPassword"
            caption: qsTr("Password")
            text: page.view.password
            font.pixelSize: page.fontSize
            echoMode: TextInput.Password
            onTextEdited: page.view.txtPassword_changeHandler(text)
            onEditingFinished: page.view.credentials_focusOutHandler()
        }
    }

    FlatButton {
        objectName: "cmdContinue" + page.fontSize
        Layout.fillWidth: true
        text: qsTr("Continue")
        fontSize: page.fontSize
        onClicked: page.view.cmdContinue_clickHandler()
    }

    Paragraph {
        objectName: "labelInstructions"
        text: qsTr("Sign in with your Lorvane cloud account. You need the Internet for this once; after that you can inspect without it.")
        color: Theme.mutedInk
        font.pixelSize: page.fontSize - 2
        horizontalAlignment: Text.AlignHCenter
    }

    overlays: When {
        active: page.view.refused

        Dialog {
            objectName: "groupMessageBox"
            width: page.width
            height: page.height
            text: qsTr("The cloud service does not know this user name and password. Please check both and try again.")

            DialogButton {
                objectName: "cmdClose"
                text: qsTr("Close")
                Component.onCompleted: forceActiveFocus()
                onClicked: page.view.cmdClose_clickHandler()
            }
        }
    }
}
