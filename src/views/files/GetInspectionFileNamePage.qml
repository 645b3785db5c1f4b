import QtQuick
import QtQuick.Layouts
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Files

ScreenPage {
    id: page
    required property GetInspectionFileNameView view

    // Settled once, so that neither the soft keyboard nor a turn of the device changes the font.
    property bool large
    readonly property int fontSize: large ? 24 : 16

    screen: view
    title: qsTr("Save As")
    color: Theme.backdrop
    Component.onCompleted: {
        large = width > 640 && height > 640
        txtResponse.forceActiveFocus()
    }
    onCoveredChanged: if (!covered) txtResponse.forceActiveFocus()

    FormView {
        anchors.fill: parent

        Keys.onReturnPressed: page.view.cmdContinue_clickHandler()
        Keys.onEnterPressed: page.view.cmdContinue_clickHandler()

        Card {
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: qsTr("Name of the new inspection")
                color: Theme.mutedInk
                font.pixelSize: page.fontSize
            }

            LineField {
                id: txtResponse
                objectName: "txtResponse"
                Layout.fillWidth: true
                implicitHeight: font.pixelSize + 30
                text: page.view.fileName
                font.pixelSize: page.fontSize
                placeholderText: qsTr("For example, 12 Elm Street")
                inputMethodHints: Qt.ImhNoPredictiveText
                Accessible.name: qsTr("Name of the new inspection")
                onTextEdited: page.view.txtResponse_changeHandler(text)
            }

            Label {
                objectName: "labelNameRefused"
                Layout.fillWidth: true
                visible: page.view.nameRefused
                text: qsTr("This name is kept for an inspection that has not been named yet. Please choose another one.")
                color: Theme.danger
                wrapMode: Text.Wrap
                font.pixelSize: page.fontSize - 2
            }

            FlatButton {
                objectName: "cmdContinue"
                Layout.fillWidth: true
                text: qsTr("Continue")
                fontSize: page.fontSize
                enabled: page.view.canContinue
                onClicked: page.view.cmdContinue_clickHandler()
            }
        }

        Card {
            objectName: "fileExistsGroup"
            Layout.fillWidth: true
            visible: page.view.overwriteOffered

            Label {
                objectName: "labelFileExists"
                Layout.fillWidth: true
                text: qsTr("An inspection of this name is already on this device. Overwrite it, or change the name.")
                wrapMode: Text.Wrap
                font.pixelSize: page.fontSize
            }

            FlatButton {
                objectName: "cmdOverwrite"
                Layout.fillWidth: true
                text: qsTr("Overwrite")
                destructive: true
                fontSize: page.fontSize
                onClicked: page.view.cmdOverwrite_clickHandler()
            }
        }
    }
}
