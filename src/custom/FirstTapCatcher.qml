import QtQuick

// Lies over an entry field that lacks the focus. The field would put the caret where the finger is, and would
// take the focus at the very start of a swipe.
MouseArea {
    anchors.fill: parent
    visible: !parent.activeFocus
    cursorShape: Qt.IBeamCursor
    onClicked: parent.forceActiveFocus(Qt.MouseFocusReason)
}
