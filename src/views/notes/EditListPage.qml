pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Notes

// The phrases of one list, with the buttons that move the selected one, and the field in which it is typed.
ScreenPage {
    id: page
    required property EditListView view

    readonly property int row: Theme.rowHeight
    readonly property int bodyHeight: height - Theme.titleBarHeight

    screen: view
    title: qsTr("Edit List")
    actions: TitleBarButton {
        objectName: "actionBarCmdComplete"
        text: qsTr("Done")
        glyph: Icons.check
        onClicked: page.view.actionBarCmdComplete_clickHandler()
    }

    TouchList {
        id: list
        objectName: "listList"
        x: 10
        y: 10
        width: page.width - x - page.row - 20
        // The screen shrinks while the keyboard is up; the field keeps a line above it all the same.
        height: Math.max(0, Math.min(Math.round(page.bodyHeight * (page.bodyHeight > 400 ? 0.55 : 0.42)),
                                     page.bodyHeight - y - 15 - buttons.height - 5 - Theme.controlHeight - 10))
        clip: true
        model: page.view.items
        currentIndex: page.view.selectedIndex
        emptyText: qsTr("No phrases yet. Type one below.")
        onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)

        delegate: ListRow {
            required property int index
            required property string modelData

            objectName: "phraseRow"
            width: list.width
            text: modelData
            highlighted: index === page.view.selectedIndex
            onClicked: page.view.listList_clickHandler(index)
        }
    }

    Column {
        x: list.x + list.width + 10
        y: list.y
        spacing: Theme.gap

        CustomComponentButtonFontIcon {
            objectName: "cmdUp"
            width: page.row
            height: page.row
            text: qsTr("Move up")
            glyph: Icons.up
            fontSize: page.row * 0.6
            labelColor: Theme.accentInk
            enabled: page.view.selectedIndex > 0
            onClicked: page.view.cmdUp_clickHandler()
        }

        CustomComponentButtonFontIcon {
            objectName: "cmdDown"
            width: page.row
            height: page.row
            text: qsTr("Move down")
            glyph: Icons.down
            fontSize: page.row * 0.6
            labelColor: Theme.accentInk
            enabled: page.view.selectedIndex >= 0 && page.view.selectedIndex < page.view.items.length - 1
            onClicked: page.view.cmdDown_clickHandler()
        }
    }

    Row {
        id: buttons
        x: list.x
        y: list.y + list.height + 15
        spacing: 5
        // Each button keeps to its half of the screen; large type shrinks its caption.
        readonly property real widest: (page.width - 2 * x - spacing) / 2

        FlatButton {
            objectName: "cmdAddNew"
            width: Math.min(implicitWidth, buttons.widest)
            secondary: true
            glyph: Icons.plus
            text: qsTr("Add New")
            onClicked: page.view.cmdAddNew_clickHandler()
        }

        FlatButton {
            objectName: "cmdDelete"
            width: Math.min(implicitWidth, buttons.widest)
            secondary: true
            destructive: true
            glyph: Icons.trash
            text: qsTr("Delete")
            enabled: page.view.selectedIndex >= 0
            onClicked: page.view.cmdDelete_clickHandler()
        }
    }

    TextBox {
        objectName: "txtEntry"
        x: 10
        y: buttons.y + buttons.height + 5
        width: page.width - 20
        height: Math.max(Theme.controlHeight, page.bodyHeight - y - 10)
        text: page.view.entry
        placeholderText: page.view.selectedIndex < 0 ? qsTr("Type a new phrase") : qsTr("Phrase")
        onTextEdited: typed => page.view.txtEntry_changeHandler(typed)
    }
}
