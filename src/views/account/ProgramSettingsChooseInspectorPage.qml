pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Account

ScreenPage {
    id: page
    required property ProgramSettingsChooseInspectorView view

    screen: view
    title: qsTr("Choose Inspector")

    actions: TitleBarButton {
        objectName: "cmdDone"
        text: qsTr("Done")
        glyph: Icons.check
        onClicked: page.view.cmdDone_clickHandler()
    }

    TouchList {
        objectName: "listInspectorNames"
        anchors.fill: parent
        model: page.view.aInspectorNames
        emptyText: qsTr("The inspector names of your account are not known yet. They come from the cloud when this device is on line.")
        emptyGlyph: Icons.cloud

        delegate: ListRow {
            required property int index
            required property string modelData

            objectName: "inspectorRow"
            width: ListView.view.width
            text: modelData
            glyph: index === page.view.selectedRow ? Icons.checkCircle : Icons.oval
            highlighted: index === page.view.selectedRow
            onClicked: page.view.listInspectorNames_clickHandler(index)
            onDoubleClicked: page.view.listInspectorNames_doubleClickHandler()
        }
    }
}
