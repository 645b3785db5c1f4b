import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Notes

ScreenPage {
    id: page
    required property EditFCandPNView view

    screen: view
    title: qsTr("Edit")

    actions: TitleBarButton {
        objectName: "actionBarCmdNext"
        text: qsTr("Done")
        glyph: Icons.check
        onClicked: page.view.actionBarCmdNext_clickHandler()
    }

    MouseArea {
        objectName: "groupBackground"
        anchors.fill: parent
        onClicked: page.view.background_clickHandler()
    }

    // Two abreast, or one under the other where a name would have to break inside a word.
    Flow {
        id: choice
        x: Theme.margin
        width: phrases.x - x - Theme.gap

        RadioButton {
            id: finalComments
            objectName: "optFinalComments"
            width: implicitWidth > choice.width / 2 ? choice.width : choice.width / 2
            height: Math.max(implicitHeight, Theme.rowHeight)
            text: qsTr("Final Comments")
            marked: !page.view.privateNotesShown
            onClicked: page.view.optFinalComments_clickHandler()
        }

        RadioButton {
            objectName: "optPrivateNotes"
            width: implicitWidth > choice.width / 2 ? choice.width : choice.width / 2
            height: Math.max(implicitHeight, Theme.rowHeight)
            text: qsTr("Private Notes")
            marked: page.view.privateNotesShown
            onClicked: page.view.optPrivateNotes_clickHandler()
        }
    }

    PhraseButton {
        id: phrases
        objectName: "cmdDropdown"
        x: page.width - width - Theme.margin
        y: (finalComments.height - height) / 2
        field: page.view.textNote
    }

    PhraseTextBox {
        id: textNote
        x: Theme.margin
        y: choice.height
        width: page.width - 2 * Theme.margin
        height: parent.height - y - Theme.margin
        field: page.view.textNote
        placeholderText: page.view.privateNotesShown ? qsTr("Notes for your own use")
                                                     : qsTr("Closing remarks for the report")
    }

    PhraseList {
        x: Theme.margin
        y: textNote.y + Theme.controlHeight
        width: page.width - 2 * Theme.margin
        height: parent.height - y - Theme.margin
        field: page.view.textNote
    }
}
