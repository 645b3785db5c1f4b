import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Pictures

ScreenPage {
    id: page
    required property EditCoverPageView view

    readonly property bool landscape: width > height

    screen: view
    title: qsTr("Edit Cover Page")

    Column {
        id: fields
        x: Theme.margin
        y: Theme.gap
        width: (page.landscape ? parent.width / 2 : parent.width) - 2 * Theme.margin
        spacing: Theme.gapSmall

        Label {
            objectName: "labelPrompt"
            width: parent.width
            text: qsTr("Prepared for")
            color: Theme.mutedInk
        }

        LineField {
            objectName: "textPreparedFor"
            width: parent.width
            text: page.view.preparedFor
            placeholderText: qsTr("Prepared for")
            onTextEdited: page.view.textPreparedFor_changeHandler(text)
        }

        Label {
            width: parent.width
            text: qsTr("Address")
            color: Theme.mutedInk
        }

        TextBox {
            objectName: "textAddress"
            width: parent.width
            height: page.landscape ? Math.max(2 * Theme.controlHeight, fields.parent.height - fields.y - y - 56 - 3 - Theme.gap) : 3 * Theme.controlHeight
            text: page.view.address
            placeholderText: qsTr("Address")
            onTextEdited: (typed) => page.view.textAddress_changeHandler(typed)
        }
    }

    Row {
        id: photoButtons
        x: Theme.margin
        y: fields.y + fields.height + 3
        spacing: 1

        CustomComponentButtonFontIcon {
            objectName: "cmdTakePhoto"
            width: 56
            height: 56
            text: qsTr("Take the cover photo")
            glyph: Icons.camera
            fontSize: 40
            onClicked: page.view.cmdTakePhoto_clickHandler()
        }

        CustomComponentButtonFontIcon {
            objectName: "cmdPhotoLibrary"
            width: 56
            height: 56
            text: qsTr("Cover photo from the camera roll")
            glyph: "\uf008"
            fontSize: 40
            onClicked: page.view.cmdPhotoLibrary_clickHandler()
        }
    }

    PictureFrame {
        objectName: "coverPhoto"
        visible: page.view.photo.exists
        x: page.landscape ? fields.x + fields.width + Theme.margin : 10
        y: page.landscape ? fields.y : photoButtons.y + photoButtons.height + 3
        width: parent.width - x - (page.landscape ? 3 : 13)
        height: parent.height - y - (page.landscape ? 2 : 13)
        centered: page.landscape
        picture: page.view.photo
        accessibleName: qsTr("Cover photo")
        onClicked: page.view.imagePicture_clickHandler()
    }

    EmptyHint {
        visible: !page.view.photo.exists
        x: page.landscape ? fields.x + fields.width + Theme.margin : Theme.margin
        y: page.landscape ? fields.y + Theme.gapLarge : photoButtons.y + photoButtons.height + Theme.gapLarge
        width: parent.width - x - Theme.margin
        glyph: Icons.camera
        text: qsTr("No cover photo yet. Take one, or choose one from the camera roll.")
    }
}
