import QtQuick
import QtQuick.Layouts
import Lorvane.Custom
import Lorvane.Skins

ScreenPage {
    id: page
    required property WarningMessageView view

    screen: view
    title: qsTr("Information")
    hasBackButton: false

    FormView {
        anchors.fill: parent
        spacing: Theme.gapLarge

        Glyph {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapLarge
            text: Icons.info
            size: 56
            color: Theme.accentInk
        }

        Label {
            objectName: "labelMessage"
            Layout.fillWidth: true
            text: page.view.message
            styleClass: "errorLabel"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        FlatButton {
            objectName: "cmdContinue"
            Layout.fillWidth: true
            text: qsTr("Continue")
            onClicked: page.view.goBack()
        }
    }
}
