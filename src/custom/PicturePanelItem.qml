import QtQuick
import Lorvane.Custom
import Lorvane.Skins

// A line editor's picture with the buttons for the next one and for taking more. Give it the page's whole width
// from the picture's top down, and hide it while a phrase list is open or there is no room.
Item {
    id: item

    required property PicturePanel panel
    // The note colours lie where the next-picture button is.
    property bool colorsOpen: false
    // For an editor whose toolbar has its own camera and camera-roll buttons.
    property bool offersCapture: true

    PictureFrame {
        x: 10
        width: (item.panel.pictureCount > 1 || item.offersCapture ? buttons.x - 2 : item.width - 5) - x
        height: item.height - 10
        picture: item.panel.picture
        accessibleName: qsTr("Edit the picture")
        onClicked: item.panel.imagePicture_clickHandler()
    }

    Column {
        id: buttons
        x: item.width - width - 5
        spacing: Theme.gap

        CustomComponentButtonFontIcon {
            objectName: "cmdTakePicture"
            visible: item.offersCapture
            text: qsTr("Take a picture")
            glyph: Icons.camera
            onClicked: item.panel.cmdTakePicture_clickHandler()
        }

        CustomComponentButtonFontIcon {
            objectName: "cmdCameraRoll"
            visible: item.offersCapture
            text: qsTr("Picture from the camera roll")
            glyph: "\uf008"
            onClicked: item.panel.cmdCameraRoll_clickHandler()
        }

        CustomComponentButtonFontIcon {
            id: next
            objectName: "cmdNextPicture"
            visible: item.panel.pictureCount > 1 && !item.colorsOpen
            text: qsTr("Next picture")
            glyph: Icons.forward
            labelColor: Theme.accentInk
            buttonColor: Theme.accentWash
            onClicked: item.panel.cmdNextPicture_clickHandler()

            Label {
                anchors.top: parent.bottom
                anchors.topMargin: Theme.gapSmall
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("%1/%2").arg(item.panel.pictureIndex + 1).arg(item.panel.pictureCount)
                styleClass: "fontSizeMinusFour"
                color: Theme.mutedInk
            }
        }
    }
}
