import QtQuick
import Lorvane.Custom

// A picture that can be tapped. Size it to the room there is, and bind `picture` to a ShownPicture of the view.
LVImageView {
    id: frame

    property string accessibleName: qsTr("Picture")

    // A swipe across the picture is no tap.
    signal clicked

    Item {
        objectName: "imagePicture"
        x: frame.pictureRect.x
        width: frame.pictureRect.width
        height: frame.pictureRect.height
        visible: width > 0 && height > 0
        Accessible.role: Accessible.Graphic
        Accessible.name: frame.accessibleName
        Accessible.onPressAction: frame.clicked()

        TapHandler {
            onTapped: frame.clicked()
        }
    }
}
