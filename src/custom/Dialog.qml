import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lorvane.Skins

// A message with a row of buttons over a dimmed page, which takes no touches meanwhile. Its children are the
// buttons. A long message scrolls, so that the buttons always stay in reach. One that is not modal lies at
// the foot of the page and leaves the page its touches.
Rectangle {
    id: dialog

    property bool modal: true
    // The room that the message takes at the foot of the page when it is not modal.
    readonly property real footHeight: box.height + 2 * Theme.margin
    property alias text: message.text
    property alias textColor: message.color
    property alias textName: message.objectName
    property alias boxOpacity: box.opacity
    default property alias buttons: buttonRow.data

    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        visible: dialog.modal
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Card {
        id: box
        x: (dialog.width - width) / 2
        y: dialog.modal ? (dialog.height - height) / 2 : dialog.height - height - Theme.margin
        width: Math.min(dialog.width - 2 * Theme.margin, 20 * Theme.fontSize + 2 * Theme.gapLarge)
        spacing: Theme.gap
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.text

        Flickable {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, dialog.height - buttonRow.implicitHeight - 5 * Theme.margin)
            contentHeight: message.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            T.ScrollIndicator.vertical: ScrollIndicator {}

            Label {
                id: message
                width: parent.width
                padding: Theme.gap
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }

        RowLayout {
            id: buttonRow
            spacing: Theme.gap
        }
    }
}
