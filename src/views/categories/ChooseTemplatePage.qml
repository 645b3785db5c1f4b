import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Categories

ScreenPage {
    id: page
    required property ChooseTemplateView view

    screen: view
    title: qsTr("Choose Template")

    Flow {
        id: sources
        objectName: "optionLocation"
        x: Theme.margin
        y: Theme.gapSmall
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        RadioButton {
            objectName: "optionLocal"
            text: qsTr("Device")
            marked: page.view.source === ChooseTemplateView.Local
            onClicked: page.view.optionLocal_clickHandler()
        }

        RadioButton {
            objectName: "optionCloud"
            text: qsTr("Cloud Drive")
            marked: page.view.source === ChooseTemplateView.Cloud
            onClicked: page.view.optionCloud_clickHandler()
        }

        RadioButton {
            objectName: "optionInstall"
            text: qsTr("Default Set")
            marked: page.view.source === ChooseTemplateView.Install
            onClicked: page.view.optionInstall_clickHandler()
        }
    }

    Divider {
        id: rule
        y: sources.y + sources.height + Theme.gapSmall
        width: parent.width
    }

    FileListView {
        objectName: "listTemplates"
        anchors.fill: parent
        anchors.topMargin: rule.y + rule.height
        files: page.view.listTemplates
        rowName: "templateRow"
        enabled: page.view.listEnabled
        emptyText: qsTr("There are no templates on this device. Choose the cloud drive or the default set to download one.")
        onTapped: row => page.view.listTemplates_clickHandler(row)
    }
}
