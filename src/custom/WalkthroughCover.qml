import QtQuick
import Lorvane.Custom
import Lorvane.Skins

// Lies over a toolbar while the guided first use limits the screen; a tap asks whether to stop it.
Rectangle {
    id: cover

    required property WalkthroughLesson lesson

    visible: lesson !== null && lesson.toolbarCovered
    color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.6)

    MouseArea {
        objectName: "toolbarCover"
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Toolbar, locked during the walkthrough")
        onClicked: cover.lesson.toolbarCover_clickHandler()
    }
}
