import QtQuick
import Lorvane.Application
import Lorvane.Skins

// Sizes everywhere are in Qt's device-independent pixels, which on a phone are those of a 160-dpi screen.
Window {
    id: window
    required property Main main

    title: qsTr("Lorvane Inspector")
    color: Theme.surface
    minimumWidth: 320
    minimumHeight: 320

    Item {
        objectName: "stage"
        width: window.width
        height: window.height - window.main.keyboardHeight
    }

    Splash {
        anchors.fill: parent
        opacity: window.main.splashShown ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: 150 }
        }
    }
}
