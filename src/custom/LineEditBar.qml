pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Skins

// The bar that a long press opens over a line row: rename, delete, copy and close, or with a copied line
// waiting, paste and cancel too; Delete asks first. It only forwards; the row's list does the work.
Rectangle {
    id: bar

    // 1 edit, 2 paste, 3 the delete question.
    property int mode: 1
    property bool renameOffered: true
    property real rowHeight: 44

    signal renameChosen
    signal deleteChosen
    signal copyChosen
    signal closeChosen
    signal pasteChosen
    signal cancelChosen
    signal deleteConfirmed
    signal deleteDeclined

    color: Theme.surface
    border.color: Theme.accent
    border.width: 1

    component BarButton: FlatButton {
        secondary: true
        styleClass: "fontSizeMinusTwo"
        horizontalPadding: Theme.gapSmall
        height: Math.min(bar.rowHeight - 8, Math.max(Theme.touchTarget, implicitHeight))
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    }

    Row {
        objectName: "hGroupV8"
        x: Theme.gapSmall
        width: parent.width - 2 * Theme.gapSmall
        height: bar.rowHeight
        spacing: Theme.gapSmall
        visible: bar.mode !== 3

        readonly property int count: (bar.renameOffered ? 4 : 3) + (bar.mode === 2 ? 1 : 0)
        readonly property real buttonWidth: (width - (count - 1) * spacing) / count

        BarButton {
            objectName: bar.mode === 2 ? "cmdRenameP" : "cmdRenameV8"
            visible: bar.renameOffered
            width: parent.buttonWidth
            text: qsTr("Rename")
            onClicked: bar.renameChosen()
        }
        BarButton {
            objectName: bar.mode === 2 ? "cmdDeleteP" : "cmdDeleteV8"
            width: parent.buttonWidth
            destructive: true
            text: qsTr("Delete")
            onClicked: bar.deleteChosen()
        }
        BarButton {
            objectName: bar.mode === 2 ? "cmdCopyP" : "cmdCopyV8"
            width: parent.buttonWidth
            text: qsTr("Copy")
            onClicked: bar.copyChosen()
        }
        BarButton {
            objectName: "cmdPasteP"
            visible: bar.mode === 2
            width: parent.buttonWidth
            secondary: false
            text: qsTr("Paste")
            onClicked: bar.pasteChosen()
        }
        BarButton {
            objectName: bar.mode === 2 ? "cmdCancelP" : "cmdCloseV8"
            width: parent.buttonWidth
            text: bar.mode === 2 ? qsTr("Cancel") : qsTr("Close")
            onClicked: bar.mode === 2 ? bar.cancelChosen() : bar.closeChosen()
        }
    }

    Item {
        objectName: "groupDeleteCategoryV8"
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        visible: bar.mode === 3

        Label {
            objectName: "labelDeleteCategoryV8"
            width: parent.width
            height: parent.height - buttons.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Delete this line and its pictures?")
            // Large type makes the question smaller, and two lines, before cutting it short.
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
        }
        Row {
            id: buttons
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            height: Math.min(bar.rowHeight, Theme.touchTarget)
            spacing: Theme.gap

            BarButton {
                objectName: "cmdDeleteDeclinedV8"
                width: Math.min(140, bar.width / 2 - Theme.gap)
                text: qsTr("Keep")
                onClicked: bar.deleteDeclined()
            }
            BarButton {
                objectName: "cmdDeleteConfirmV8"
                width: Math.min(140, bar.width / 2 - Theme.gap)
                secondary: false
                destructive: true
                text: qsTr("Delete")
                onClicked: bar.deleteConfirmed()
            }
        }
    }
}
