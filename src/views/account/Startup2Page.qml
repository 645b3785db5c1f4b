import QtQuick
import QtQuick.Layouts
import Lorvane.Skins
import Lorvane.Views.Account

FormPage {
    id: page
    required property Startup2View view

    screen: view
    title: qsTr("Start Up (2 of 2)")
    onSubmitted: view.cmdContinue_clickHandler()
    onCoveredChanged: if (!covered) inspector.forceActiveFocus()

    Paragraph {
        Layout.topMargin: Theme.gap
        text: qsTr("Who inspects with this device?")
        font.pixelSize: page.large ? 30 : 20
        horizontalAlignment: Text.AlignHCenter
    }

    Card {
        Layout.fillWidth: true

        FormField {
            id: inspector
            objectName: "textInspector"
            caption: qsTr("Inspector name")
            font.pixelSize: page.fontSize
            inputMethodHints: Qt.ImhNoPredictiveText
            onTextEdited: page.view.textInspector_changeHandler(text)
        }

        Paragraph {
            objectName: "labelWarning"
            visible: page.view.warningShown
            text: qsTr("Type the name exactly as it stands in your cloud account.")
            color: Theme.danger
            font.pixelSize: page.large ? 24 : 14
        }
    }

    Card {
        Layout.fillWidth: true

        CheckBox {
            objectName: "chkAgree"
            Layout.fillWidth: true
            text: qsTr("I agree to the terms of use")
            fontSize: page.fontSize
            marked: page.view.agreed
            onClicked: page.view.chkAgree_clickHandler()
        }

        FlatButton {
            objectName: "labelLicenseAgreement"
            Layout.fillWidth: true
            text: qsTr("Read the License Agreement")
            fontSize: page.fontSize
            secondary: true
            onClicked: page.view.labelLicenseAgreement_clickHandler()
        }
    }

    FlatButton {
        objectName: "cmdContinue" + page.fontSize
        Layout.fillWidth: true
        text: qsTr("Continue")
        fontSize: page.fontSize
        enabled: page.view.canContinue
        onClicked: page.view.cmdContinue_clickHandler()
    }
}
