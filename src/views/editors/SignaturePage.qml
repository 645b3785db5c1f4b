import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Editors

// The signature pad: the prompt, the pad in the proportions of the box on the report, the name, and the three
// buttons. It has no Back: Cancel is the way out that keeps nothing.
ScreenPage {
    id: page
    required property ElectronicSignatureEditor view

    readonly property int side: Theme.margin
    readonly property int inner: width - 2 * side
    // A box of no size gets the usual proportions of a signature line.
    readonly property real ratio: view.aspectRatio > 0 ? view.aspectRatio : 1 / 3
    readonly property real roomForPad: height - Theme.titleBarHeight - prompt.height - (page.view.nameShown ? nameField.height
                                                                  + nameLabel.height : 0) - buttons.height
                                       - 6 * Theme.gap

    screen: view
    title: qsTr("Edit Line")
    hasBackButton: false
    actions: TitleBarButton {
        objectName: "actionBarCmdNext"
        text: qsTr("Next")
        glyph: Icons.forward
        onClicked: page.view.actionBarCmdNext_clickHandler()
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 2 * Theme.gap
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Column {
            id: column
            x: page.side
            y: Theme.gap
            width: page.inner
            spacing: Theme.gap

            Label {
                id: prompt
                objectName: "labelPrompt"
                width: parent.width
                text: page.view.signaturePrompt
                font.bold: true
                wrapMode: Text.Wrap
            }

            SignaturePad {
                id: pad
                objectName: "labelSignatureBox"
                // As wide as there is room, and as high as the proportions and the screen allow.
                width: Math.min(parent.width, Math.max(page.roomForPad, Theme.touchTarget) / page.ratio)
                height: width * page.ratio
                anchors.horizontalCenter: parent.horizontalCenter
                codes: page.view.codes

                SwipeBarrier {
                    anchors.fill: parent
                }

                MouseArea {
                    anchors.fill: parent
                    preventStealing: true
                    Accessible.role: Accessible.Canvas
                    Accessible.name: qsTr("Signature")
                    onPressed: mouse => page.view.pad_pressHandler(Qt.point(mouse.x, mouse.y),
                                                                    Qt.size(pad.width, pad.height))
                    onPositionChanged: mouse => page.view.pad_moveHandler(Qt.point(mouse.x, mouse.y),
                                                                          Qt.size(pad.width, pad.height))
                    onReleased: mouse => page.view.pad_releaseHandler(Qt.point(mouse.x, mouse.y),
                                                                      Qt.size(pad.width, pad.height))
                }
            }

            Label {
                id: nameLabel
                objectName: "labelPrompt2"
                width: parent.width
                visible: page.view.nameShown
                text: page.view.namePrompt
                styleClass: "fontSizeMinusTwo"
                color: Theme.mutedInk
            }

            LineField {
                id: nameField
                objectName: "textDescription2"
                width: parent.width
                visible: page.view.nameShown
                text: page.view.name
                placeholderText: page.view.namePrompt
                onTextEdited: page.view.textDescription2_changeHandler(text)
            }

            Row {
                id: buttons
                anchors.right: parent.right
                spacing: Theme.gap

                FlatButton {
                    objectName: "cmdClear"
                    secondary: true
                    glyph: Icons.eraser
                    text: qsTr("Clear")
                    onClicked: page.view.cmdClear_clickHandler()
                }

                FlatButton {
                    objectName: "cmdCancel"
                    secondary: true
                    text: qsTr("Cancel")
                    onClicked: page.view.cmdCancel_clickHandler()
                }

                FlatButton {
                    objectName: "cmdSave"
                    glyph: Icons.save
                    text: qsTr("Save")
                    onClicked: page.view.cmdSave_clickHandler()
                }
            }
        }
    }
}
