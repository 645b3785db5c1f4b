pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Notes

ScreenPage {
    id: page
    required property EditNoteView view

    readonly property int buttonRow: Theme.rowHeight - 8

    screen: view
    title: qsTr("Disclaimer")

    actions: TitleBarButton {
        objectName: "actionBarCmdNext"
        text: qsTr("Done")
        glyph: Icons.check
        onClicked: page.view.actionBarCmdNext_clickHandler()
    }

    // At large type on a low page the note keeps its three lines and the form scrolls; the button rests at the
    // bottom while there is room and follows the note where there is not.
    Flickable {
        id: form
        objectName: "flickForm"
        anchors.fill: parent
        contentHeight: makeDefault.y + makeDefault.height + Theme.margin
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        clip: true

        T.ScrollIndicator.vertical: ScrollIndicator {}

        MouseArea {
            objectName: "groupBackground"
            width: form.width
            height: form.contentHeight
            onClicked: page.view.background_clickHandler()
        }

        Label {
            id: lblTitle
            objectName: "lblTitle"
            x: Theme.margin
            width: colors.x - x - Theme.gap
            height: page.buttonRow + 2 * Theme.gapSmall
            text: page.view.categoryName
            font.bold: true
        }

        ColorButton {
            id: colors
            x: phrases.x - width - Theme.gapSmall
            y: Theme.gapSmall
            chooser: page.view.chooseColorText
        }

        PhraseButton {
            id: phrases
            x: form.width - width - Theme.margin
            y: Theme.gapSmall
            field: page.view.textNote
        }

        PhraseTextBox {
            id: textNote
            x: Theme.margin
            y: lblTitle.height + Theme.gapSmall
            width: form.width - 2 * Theme.margin
            height: makeDefault.y - y - Theme.gap
            field: page.view.textNote
            textColor: page.view.chooseColorText.color
            placeholderText: qsTr("The disclaimer of this category")
        }

        FlatButton {
            id: makeDefault
            objectName: "cmdMakeDefaultDisclaimer"
            x: Theme.margin
            y: Math.max(form.height - height - Theme.margin, textNote.y + 3 * Theme.controlHeight + Theme.gap)
            width: form.width - 2 * Theme.margin
            secondary: true
            glyph: Icons.save
            text: qsTr("Make Default for New Inspections")
            onClicked: page.view.cmdMakeDefaultDisclaimer_clickHandler()
        }

        PhraseList {
            x: Theme.margin
            y: textNote.y + Theme.controlHeight
            width: form.width - 2 * Theme.margin
            height: form.contentHeight - y - Theme.margin
            field: page.view.textNote
        }

        ColorColumn {
            x: form.width - width - Theme.margin
            y: textNote.y
            height: Math.min(implicitHeight, form.contentHeight - y - Theme.margin)
            chooser: page.view.chooseColorText
        }
    }

    overlays: When {
        active: page.view.confirmationShown

        Dialog {
            objectName: "groupMakeDefaultDisclaimer"
            width: page.width
            height: page.height
            textName: "labelMakeDefaultDisclaimer"
            text: qsTr("New inspections made with this library will start with this disclaimer for %1.").arg(page.view.categoryName)

            DialogButton {
                objectName: "cmdConfirm"
                text: qsTr("OK")
                Component.onCompleted: forceActiveFocus()
                onClicked: page.view.cmdConfirm_clickHandler()
            }
        }
    }
}
