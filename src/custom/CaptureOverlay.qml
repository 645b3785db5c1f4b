pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Custom
import Lorvane.Skins

// What a capturing page lays over itself while the camera or the photo library is at work: the viewfinder,
// the picker of the library's pictures, and the loading panel. Give it the page's whole area.
Item {
    id: overlay

    required property PictureCapture capture

    visible: capture.cameraOpen || capture.pickerOpen || capture.loading

    Loader {
        objectName: "viewfinder"
        anchors.fill: parent
        active: overlay.capture.cameraOpen
        source: overlay.capture.viewfinder
        onLoaded: item.capture = overlay.capture
    }

    Rectangle {
        objectName: "photoPicker"
        anchors.fill: parent
        visible: overlay.capture.pickerOpen
        color: Theme.surface

        Label {
            id: pickerTitle
            x: Theme.margin
            width: parent.width - 2 * Theme.margin - cancelPicker.width
            height: cancelPicker.height
            text: qsTr("Choose a picture")
            font.bold: true
            verticalAlignment: Text.AlignVCenter
        }

        FlatButton {
            id: cancelPicker
            objectName: "cmdCancelPicker"
            x: parent.width - width - Theme.gap
            y: Theme.gap
            text: qsTr("Cancel")
            secondary: true
            onClicked: overlay.capture.dismiss()
        }

        GridView {
            id: grid
            objectName: "listPhotos"
            readonly property int columns: Math.max(3, Math.floor(width / 120))
            y: cancelPicker.y + cancelPicker.height + Theme.gap
            width: parent.width
            height: parent.height - y
            clip: true
            cellWidth: width / columns
            cellHeight: cellWidth
            model: overlay.capture.pickerOpen ? overlay.capture.libraryPictures : []

            delegate: Item {
                id: cell
                required property url modelData
                required property int index
                width: grid.cellWidth
                height: grid.cellHeight

                Image {
                    objectName: "photo" + cell.index
                    anchors.fill: parent
                    anchors.margins: 2
                    source: cell.modelData
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    // A library of hundreds of photos would fill the shared cache, which outlives the window.
                    cache: false
                    autoTransform: true
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Picture %1").arg(cell.index + 1)
                    Accessible.onPressAction: overlay.capture.pick(cell.index)

                    TapHandler {
                        onTapped: overlay.capture.pick(cell.index)
                    }
                }
            }
        }

        EmptyHint {
            x: Theme.margin
            y: grid.y + Theme.gapLarge
            width: parent.width - 2 * Theme.margin
            visible: grid.count === 0
            glyph: Icons.picture
            text: qsTr("There are no pictures in the photo library.")
        }
    }

    Rectangle {
        objectName: "groupPictureLoading"
        anchors.fill: parent
        visible: overlay.capture.loading
        color: Theme.scrim

        Label {
            anchors.centerIn: parent
            text: qsTr("Loading")
            color: Theme.surface
        }
    }
}
