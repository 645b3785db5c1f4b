pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Categories

ScreenPage {
    id: page
    required property ChooseCategoryViewV8 view

    screen: view
    title: qsTr("Choose Category")

    Label {
        id: fileName
        objectName: "labelFileName"
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin
        text: page.view.fileName
        elide: Text.ElideMiddle
        color: Theme.mutedInk
    }

    TouchList {
        objectName: "listCategories"
        anchors.fill: parent
        anchors.topMargin: fileName.y + fileName.height + Theme.gap
        model: page.view.categoryNames

        delegate: ListRow {
            required property string modelData

            objectName: "categoryRow"
            width: ListView.view.width
            text: modelData
        }
    }
}
