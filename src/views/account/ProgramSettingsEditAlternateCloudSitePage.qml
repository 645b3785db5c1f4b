pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lorvane.Skins
import Lorvane.Views.Account

FormPage {
    id: page
    required property ProgramSettingsEditAlternateCloudSiteView view

    screen: view
    title: qsTr("Alternate Cloud Address")
    onSubmitted: view.cmdContinue_clickHandler()

    actions: TitleBarButton {
        objectName: "cmdDone"
        text: qsTr("Done")
        glyph: Icons.check
        onClicked: page.view.cmdDone_clickHandler()
    }

    Card {
        Layout.fillWidth: true
        spacing: Theme.margin

        FormField {
            objectName: "textCloudAddress"
            captionName: "labelCloudAddress"
            caption: qsTr("Cloud host, without https://")
            text: page.view.fieldText
            font.pixelSize: page.fontSize
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            onTextEdited: page.view.textCloudAddress_changeHandler(text)
        }

        Paragraph {
            objectName: "labelInformation"
            visible: text !== ""
            text: page.view.labelInformation
            font.pixelSize: page.fontSize
        }

        Paragraph {
            objectName: "labelInvalidAddressWarning"
            visible: text !== ""
            text: page.view.labelInvalidAddressWarning
            font.pixelSize: page.fontSize
            color: Theme.danger
        }
    }

    FlatButton {
        objectName: "cmdContinue"
        Layout.fillWidth: true
        text: qsTr("Continue")
        fontSize: page.fontSize
        onClicked: page.view.cmdContinue_clickHandler()
    }

    FlatButton {
        objectName: "cmdMainCloud"
        Layout.fillWidth: true
        text: qsTr("Use the main cloud")
        secondary: true
        fontSize: page.fontSize
        onClicked: page.view.cmdMainCloud_clickHandler()
    }

    FlatButton {
        objectName: "cmdBackupCloud"
        Layout.fillWidth: true
        text: qsTr("Use the backup cloud")
        secondary: true
        fontSize: page.fontSize
        onClicked: page.view.cmdBackupCloud_clickHandler()
    }
}
