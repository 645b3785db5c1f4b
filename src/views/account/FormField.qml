import QtQuick
import QtQuick.Layouts
import Lorvane.Skins

// An entry field of one line under its caption.
LineField {
    id: field

    property alias caption: captionLabel.text
    property alias captionName: captionLabel.objectName
    property color fill: Theme.surface

    Layout.fillWidth: true
    Layout.topMargin: captionLabel.height + Theme.gapSmall
    implicitHeight: font.pixelSize + 30
    Accessible.name: caption

    Label {
        id: captionLabel
        y: -height - Theme.gapSmall
        width: field.width
        color: Theme.mutedInk
        font.pixelSize: field.font.pixelSize
    }

    background: FieldFrame {
        active: field.activeFocus
        color: field.fill
    }
}
