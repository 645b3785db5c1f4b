import QtQuick
import Lorvane.Custom

// Lies over a toolbar while the guided first use limits the screen; a tap asks whether to stop it.
MouseArea {
    id: cover

    required property WalkthroughLesson lesson

    objectName: "toolbarCover"
    visible: lesson !== null && lesson.toolbarCovered
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Toolbar, locked during the walkthrough")
    onClicked: cover.lesson.toolbarCover_clickHandler()
}
