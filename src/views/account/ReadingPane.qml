import QtQuick
import QtQuick.Layouts
import Lorvane.Skins

// A long text that scrolls between a notice and a button, which both stay in view.
ColumnLayout {
    id: pane

    property alias notice: noticeLabel.text
    property alias noticeName: noticeLabel.objectName
    property alias text: box.text
    property alias textName: box.objectName

    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.margin
    width: Math.min(parent.width - 2 * Theme.margin, 1.5 * Theme.formWidth)
    height: parent.height - 2 * Theme.margin
    spacing: Theme.gap + Theme.gapSmall

    Paragraph {
        id: noticeLabel
        color: Theme.mutedInk
        font.pixelSize: Math.min(Theme.fontSize - 2, 22)
    }

    TextBox {
        id: box
        Layout.fillWidth: true
        Layout.fillHeight: true
        readOnly: true
        font.pixelSize: Theme.fontSize - 2
    }
}
