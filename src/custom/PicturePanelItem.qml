import QtQuick
import Lorvane.Custom
import Lorvane.Skins

// A line editor's picture with the button for the next one. Give it the page's whole width from the picture's top
// down, and hide it while a phrase list is open or there is no room.
Item {
    id: item

    required property PicturePanel panel
    // The note colours lie where the button is.
    property bool colorsOpen: false

    PictureFrame {
        x: 10
        width: (item.panel.pictureCount > 1 ? next.x - 2 : item.width - 5) - x
        height: item.height - 10
        picture: item.panel.picture
        accessibleName: qsTr("Edit the picture")
        onClicked: item.panel.imagePicture_clickHandler()
    }

    CustomComponentButtonFontIcon {
        id: next
        objectName: "cmdNextPicture"
        x: item.width - width - 5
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
