import QtQuick
import QtMultimedia
import Lorvane.Custom
import Lorvane.Skins

// The camera's picture and its shutter. It is loaded only when a picture is to be taken, so that the camera
// is not touched before.
Rectangle {
    id: finder

    property PictureCapture capture

    color: "black"

    CaptureSession {
        camera: Camera {
            active: true
            onErrorOccurred: finder.capture.dismiss()
        }
        imageCapture: ImageCapture {
            id: still
            onImageSaved: (requestId, path) => finder.capture.cameraTook(path)
            onErrorOccurred: finder.capture.dismiss()
        }
        videoOutput: output
    }

    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
    }

    CustomComponentButtonFontIcon {
        objectName: "cmdShutter"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gapLarge
        width: 72
        height: 72
        text: qsTr("Take the picture")
        glyph: Icons.camera
        fontSize: 40
        labelColor: Theme.surface
        enabled: still.readyForCapture
        onClicked: still.captureToFile(finder.capture.cameraFile)
    }

    CustomComponentButtonFontIcon {
        objectName: "cmdCancelCamera"
        x: Theme.gap
        y: Theme.gap
        text: qsTr("Cancel")
        glyph: Icons.close
        labelColor: Theme.surface
        onClicked: finder.capture.dismiss()
    }
}
