import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Pictures

ScreenPage {
    id: page
    required property PictureView view

    screen: view
    title: qsTr("Picture")
    overlays: CaptureOverlay {
        width: page.width
        height: page.height
        capture: page.view.capture
    }

    FlatButton {
        id: close
        objectName: "cmdClosePicture"
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin
        text: qsTr("Close")
        enabled: !page.view.closing
        onClicked: page.view.cmdClosePicture_clickHandler()
    }

    PictureFrame {
        objectName: "pictureFrame"
        x: 10
        y: close.y + close.height + 5
        width: parent.width - 20
        height: buttons.y - 5 - y
        centered: true
        picture: page.view.picture
    }

    Row {
        id: buttons
        objectName: "groupCustomButtons"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 10
        spacing: Theme.gap

        CustomComponentButtonFontIcon {
            objectName: "customTakeAnotherPicture"
            width: 64
            height: 56
            text: qsTr("Take another picture")
            glyph: Icons.camera
            fontSize: 40
            onClicked: page.view.customTakeAnotherPicture_clickHandler()
        }

        CustomComponentButtonFontIcon {
            objectName: "customCameraRollPicture"
            width: 64
            height: 56
            text: qsTr("Camera roll")
            glyph: "\uf008"
            fontSize: 40
            onClicked: page.view.customCameraRollPicture_clickHandler()
        }

        CustomComponentButtonFontIcon {
            objectName: "customEditPicture"
            width: 64
            height: 56
            text: qsTr("Edit markup")
            glyph: Icons.picture
            fontSize: 40
            secondLabelText: Icons.edit
            secondLabelFontSize: 30
            secondLabelColor: Theme.iconColor
            enabled: page.view.hasCurrentPicture
            onClicked: page.view.customEditPicture_clickHandler()
        }

        CustomComponentButtonFontIcon {
            objectName: "customDelete"
            width: 64
            height: 56
            text: qsTr("Delete the picture")
            glyph: Icons.picture
            fontSize: 40
            secondLabelText: Icons.close
            secondLabelFontSize: 25
            secondLabelColor: "#FF0000"
            enabled: page.view.hasCurrentPicture
            onClicked: page.view.customDelete_clickHandler()
        }
    }
}
