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

    CategoryToolbar {
        id: toolbar
        width: parent.width
        view: page.view
        enabled: page.view.toolbarEnabled
    }

    WalkthroughCover {
        anchors.fill: toolbar
        lesson: page.view.walkthrough
    }

    TouchList {
        objectName: "listCategories"
        anchors.fill: parent
        anchors.topMargin: toolbar.height
        enabled: page.view.listEnabled
        interactive: !page.walkthroughLocked
        model: page.view.listCategories
        emptyText: qsTr("This inspection has no categories left to show.")
        emptyGlyph: Icons.list

        // The name scrolls away with the rows, which leaves a low screen the room for a row and its open bar.
        caption: page.view.fileName
        captionName: "labelFileName"

        delegate: CategoryRow {
            width: ListView.view.width
            view: page.view
        }
    }

    // In the page, not over its title bar: the way back stays open.
    When {
        active: page.view.newNameShown

        NamePanel {
            objectName: "groupGetNewInspectionName"
            width: page.width
            height: page.height - Theme.titleBarHeight
            enabled: page.view.newNameEnabled
            caption: qsTr("Save the inspection as")
            hint: page.view.newNameHint
            fieldName: "textNewInspectionName"
            buttonName: "cmdCloseEditName"
            buttonText: qsTr("Save")
            text: page.view.newName
            onAccepted: text => page.view.cmdCloseEditName_clickHandler(text)
        }
    }

    When {
        active: page.view.renameShown

        NamePanel {
            objectName: "groupRenameCategory"
            width: page.width
            height: page.height - Theme.titleBarHeight
            caption: qsTr("New name of the category")
            fieldName: "textInputRenameCategory"
            buttonName: "cmdSaveNameChange"
            buttonText: qsTr("Save")
            text: page.view.categoryName
            onEdited: text => page.view.textInputRenameCategory_edited(text)
            onAccepted: page.view.cmdSaveNameChange_clickHandler()
        }
    }
}
