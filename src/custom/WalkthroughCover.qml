pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Custom
import Lorvane.Skins

// Lies over a toolbar while the guided first use limits the screen; a tap asks whether to stop it. Where the
// lesson frees the toolbar's camera, the cover leaves the span from `cameraLeft` to `cameraRight` open.
Item {
    id: cover

    required property WalkthroughLesson lesson
    property real cameraLeft: 0
    property real cameraRight: 0
    readonly property bool cameraFree: lesson !== null && lesson.toolbarCameraFree

    visible: lesson !== null && lesson.toolbarCovered

    component Part: Rectangle {
        height: cover.height
        color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.6)

        MouseArea {
            objectName: "toolbarCover"
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Toolbar, locked during the walkthrough")
            onClicked: cover.lesson.toolbarCover_clickHandler()
        }
    }

    Part {
        width: cover.cameraFree ? cover.cameraLeft : cover.width
    }

    Part {
        x: cover.cameraRight
        width: cover.width - x
        visible: cover.cameraFree
    }
}
