import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Editors

// The line toolbar: its buttons, or the one question that clearing or deleting asks first.
Rectangle {
    id: bar

    required property CustomComponentToolbarEditLine toolbar
    readonly property bool asking: toolbar.question !== CustomComponentToolbarEditLine.None
    // Where the camera button lies across the bar.
    readonly property real cameraLeft: tools.x + camera.x
    readonly property real cameraRight: cameraLeft + camera.width

    color: Theme.surface

    SwipeBarrier {
        anchors.fill: parent
    }

    Row {
        id: tools
        objectName: "hGroupV8"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gapSmall
        height: parent.height
        visible: !bar.asking
        spacing: Theme.gapSmall

        CustomComponentButtonFontIcon {
            id: camera
            objectName: "cmdTakePictureV8"
            anchors.verticalCenter: parent.verticalCenter
            height: bar.height - 4
            width: Math.max(Theme.touchTarget, height)
            visible: bar.toolbar.picturesShown
            text: qsTr("Take a picture")
            glyph: Icons.camera
            labelColor: Theme.accentInk
            onClicked: bar.toolbar.cmdTakePictureV8_clickHandler()
        }

        CustomComponentButtonFontIcon {
            objectName: "cmdCameraRollV8"
            anchors.verticalCenter: parent.verticalCenter
            height: bar.height - 4
            width: Math.max(Theme.touchTarget, height)
            visible: bar.toolbar.picturesShown
            text: qsTr("Picture from the photo library")
            glyph: Icons.picture
            labelColor: Theme.accentInk
            onClicked: bar.toolbar.cmdCameraRollV8_clickHandler()
        }

        CustomComponentButtonFontIcon {
            objectName: "cmdEditCostEstimateV8"
            anchors.verticalCenter: parent.verticalCenter
            height: bar.height - 4
            width: Math.max(Theme.touchTarget, height)
            visible: bar.toolbar.costEstimateShown
            text: qsTr("Cost estimate")
            glyph: Icons.cost
            labelColor: Theme.accentInk
            onClicked: bar.toolbar.cmdEditCostEstimateV8_clickHandler()
        }

        CustomComponentButtonFontIcon {
            objectName: "cmdClearV8"
            anchors.verticalCenter: parent.verticalCenter
            height: bar.height - 4
            width: Math.max(Theme.touchTarget, height)
            text: qsTr("Clear line")
            glyph: Icons.eraser
            labelColor: Theme.accentInk
            onClicked: bar.toolbar.cmdClearV8_clickHandler()
        }

        CustomComponentButtonFontIcon {
            objectName: "cmdDeleteV8"
            anchors.verticalCenter: parent.verticalCenter
            height: bar.height - 4
            width: Math.max(Theme.touchTarget, height)
            visible: bar.toolbar.deleteShown
            text: qsTr("Delete line")
            glyph: Icons.trash
            labelColor: Theme.danger
            onClicked: bar.toolbar.cmdDeleteV8_clickHandler()
        }
    }

    Item {
        id: question

        readonly property bool clearing: bar.toolbar.question === CustomComponentToolbarEditLine.Clear

        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.gapSmall
        visible: bar.asking

        Label {
            objectName: question.clearing ? "labelClearLine" : "labelDeleteLine"
            anchors.left: parent.left
            anchors.right: buttons.left
            anchors.verticalCenter: parent.verticalCenter
            text: question.clearing ? qsTr("Clear this line's answers?") : qsTr("Delete this line?")
            // Large type makes the question smaller, and two lines, before cutting it short.
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
        }

        Row {
            id: buttons
            anchors.right: parent.right
            height: parent.height
            spacing: Theme.gapSmall

            FlatButton {
                objectName: question.clearing ? "cmdClearConfirm" : "cmdDeleteConfirm"
                anchors.verticalCenter: parent.verticalCenter
                height: Math.min(implicitHeight, bar.height - 4)
                destructive: true
                text: question.clearing ? qsTr("Clear") : qsTr("Delete")
                onClicked: question.clearing ? bar.toolbar.cmdClearConfirm_clickHandler()
                                                  : bar.toolbar.cmdDeleteConfirm_clickHandler()
            }

            FlatButton {
                objectName: question.clearing ? "cmdClearDeclined" : "cmdDeleteDeclined"
                anchors.verticalCenter: parent.verticalCenter
                height: Math.min(implicitHeight, bar.height - 4)
                secondary: true
                text: qsTr("Cancel")
                onClicked: question.clearing ? bar.toolbar.cmdClearDeclined_clickHandler()
                                                  : bar.toolbar.cmdDeleteDeclined_clickHandler()
            }
        }
    }

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !bar.asking
    }
}
