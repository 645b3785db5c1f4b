pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Files

ScreenPage {
    id: page
    required property DeleteFileView view

    screen: view
    title: qsTr("Delete File")
    color: Theme.backdrop

    actions: TitleBarButton {
        objectName: "cmdSettings"
        text: qsTr("Settings")
        glyph: Icons.settings
        onClicked: page.view.cmdSettings_clickHandler()
    }

    FormView {
        anchors.fill: parent

        Card {
            Layout.fillWidth: true
            spacing: Theme.gap

            Label {
                objectName: "labelConfirmDeletion"
                Layout.fillWidth: true
                text: page.view.onWeb ? qsTr("Delete this file from your cloud drive?")
                                      : qsTr("Delete this file from this device?")
                styleClass: "fontSizePlusTwo"
                wrapMode: Text.Wrap
            }

            Label {
                objectName: "labelFileName"
                Layout.fillWidth: true
                text: page.view.selectedFile
                textFormat: Text.PlainText
                font.bold: true
                wrapMode: Text.WrapAnywhere
            }

            Label {
                objectName: "labelWarning"
                Layout.fillWidth: true
                text: qsTr("A deleted file cannot be brought back.")
                color: Theme.mutedInk
                wrapMode: Text.Wrap
            }
        }

        FlatButton {
            objectName: "cmdContinue"
            Layout.fillWidth: true
            text: qsTr("Continue")
            glyph: Icons.trash
            destructive: true
            onClicked: page.view.button1_clickHandler()
        }
    }
}
