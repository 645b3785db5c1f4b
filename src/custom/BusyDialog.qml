import QtQuick
import Lorvane.Custom
import Lorvane.Skins

Dialog {
    id: dialog
    required property BusyPanel panel

    objectName: "groupConnecting"
    textName: "labelCommunicationMessage"
    text: panel.status
    textColor: panel.statusColor
    modal: !panel.passable
    // A wait lasts only a moment; dimming the page for it would flicker.
    color: panel.hasButton ? Theme.scrim : "transparent"
    boxOpacity: panel.working ? 0.92 : 1

    DialogButton {
        objectName: "cmdCancelConnection"
        visible: dialog.panel.hasButton
        text: dialog.panel.working ? qsTr("Cancel") : qsTr("Close")
        secondary: dialog.panel.working || dialog.panel.offersRetry
        onClicked: dialog.panel.cmdCancelConnection_clickHandler()
    }

    DialogButton {
        objectName: "cmdRetry"
        visible: dialog.panel.offersRetry
        text: qsTr("Retry")
        onClicked: dialog.panel.cmdRetry_clickHandler()
    }
}
