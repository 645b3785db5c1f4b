pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Files

ScreenPage {
    id: page
    required property OpenInspectionView view

    screen: view
    title: qsTr("Open Inspection")
    choiceHeight: rule.y

    CheckBox {
        id: lookInCloud
        objectName: "chkLookinCloud"
        x: Theme.margin
        y: Theme.gapSmall
        width: parent.width - 2 * Theme.margin
        text: qsTr("Look in the cloud")
        marked: page.view.lookInCloud
        enabled: !page.view.opening
        onClicked: page.view.checkbox1_clickHandler()
    }

    Divider {
        id: rule
        anchors.top: lookInCloud.bottom
        anchors.topMargin: Theme.gapSmall
        width: parent.width
    }

    FileListView {
        objectName: "listInspections"
        anchors.fill: parent
        anchors.topMargin: rule.y + rule.height
        files: page.view.listInspections
        rowName: "labelInspectionList"
        enabled: !page.view.opening
        emptyText: page.view.lookInCloud ? "" : qsTr("No inspections on this device yet. Start one with New on the home screen, or tick Look in the cloud.")
        onTapped: row => page.view.listInspections_clickHandler(row)
    }
}
