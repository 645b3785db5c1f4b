import QtQuick
import QtQuick.Templates as T
import Lorvane.Skins

// What a check box and a radio button share. A tap does not change the mark: bind `marked` to the answer and
// change the answer from `clicked`, so that the mark cannot show what was not stored.
T.AbstractButton {
    id: toggle

    property bool marked
    property alias styleClass: caption.styleClass
    property alias fontSize: caption.font.pixelSize
    readonly property int markSize: Math.round(Theme.fontSize * 0.8) + 10

    implicitWidth: leftPadding + rightPadding + Math.ceil(implicitContentWidth)
    implicitHeight: Math.max(Theme.controlHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: markSize + Theme.gap + Theme.gapSmall
    rightPadding: Theme.gap
    verticalPadding: Theme.gapSmall
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: marked

    contentItem: Label {
        id: caption
        text: toggle.text
        // A word too long for the width makes the caption smaller rather than break.
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
    }

    background: Rectangle {
        visible: toggle.down || toggle.visualFocus
        radius: Theme.radius
        color: Theme.pressed
    }
}
