pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Files

ScreenPage {
    id: page
    required property FileManagerView view

    screen: view
    title: qsTr("File Manager")
    choiceHeight: controls.y + rule.y

    actions: TitleBarButton {
        objectName: "cmdSettings"
        text: qsTr("Settings")
        glyph: Icons.settings
        onClicked: page.view.cmdSettings_clickHandler()
    }

    ColumnLayout {
        id: controls
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gapSmall
        enabled: page.view.controlsEnabled

        Flow {
            objectName: "optionFileType"
            Layout.fillWidth: true
            spacing: Theme.gap

            Repeater {
                model: [
                    { name: "optionInspections", text: qsTr("Inspections") },
                    { name: "optionTemplates", text: qsTr("Templates") },
                    { name: "optionLibraries", text: qsTr("Libraries") }
                ]

                RadioButton {
                    required property int index
                    required property var modelData

                    objectName: modelData.name
                    text: modelData.text
                    marked: page.view.fileType === index
                    onClicked: page.view.optionFileType_clickHandler(index)
                }
            }
        }

        CheckBox {
            objectName: "chkLookinCloud"
            Layout.fillWidth: true
            text: qsTr("Look in the cloud")
            marked: page.view.lookInCloud
            onClicked: page.view.verifyCloudUseIsOk()
        }

        Divider {
            id: rule
            Layout.fillWidth: true
        }

        FileListView {
            objectName: "listFiles"
            Layout.fillWidth: true
            Layout.fillHeight: true
            files: page.view.listFiles
            rowName: "labelInspectionList"
            opensFiles: false
            emptyText: page.view.lookInCloud ? "" : qsTr("No files of this kind on this device.")
            onTapped: row => page.view.listFiles_clickHandler(row)
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            FlatButton {
                objectName: "cmdDelete"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Delete")
                glyph: Icons.trash
                secondary: true
                destructive: true
                enabled: page.view.listFiles.selectedRow >= 0
                onClicked: page.view.cmdDelete_clickHandler()
            }

            FlatButton {
                objectName: "cmdUploadDownload"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: page.view.lookInCloud ? qsTr("Download") : qsTr("Upload")
                glyph: page.view.lookInCloud ? Icons.download : Icons.upload
                enabled: page.view.listFiles.selectedRow >= 0
                onClicked: page.view.cmdUploadDownload_clickHandler()
            }
        }
    }
}
