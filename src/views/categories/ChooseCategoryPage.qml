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

    Label {
        id: fileName
        objectName: "labelFileName"
        x: Theme.margin
        y: toolbar.height + Theme.gap
        width: parent.width - 2 * Theme.margin
        text: page.view.fileName
        elide: Text.ElideMiddle
        styleClass: "fontSizeMinusTwo"
        color: Theme.mutedInk
    }

    TouchList {
        objectName: "listCategories"
        anchors.fill: parent
        anchors.topMargin: fileName.y + fileName.height + Theme.gapSmall
        enabled: page.view.listEnabled
        interactive: !page.walkthroughLocked
        model: page.view.listCategories
        emptyText: qsTr("This inspection has no categories left to show.")
        emptyGlyph: Icons.list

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
