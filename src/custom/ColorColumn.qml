pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Lorvane.Custom
import Lorvane.Skins

// The ten colours of the palette, one below the other. It shows while its chooser is open, and scrolls when it is
// given less than its implicit height.
Rectangle {
    id: column

    required property CustomComponentChooseColorText chooser

    visible: chooser.open
    implicitWidth: 6 * Theme.fontSize + Theme.controlHeight + Theme.margin
    implicitHeight: chooser.names.length * Theme.controlHeight + 2
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.outline

    TouchList {
        id: list
        objectName: "scrollerColors"
        anchors.fill: parent
        anchors.margins: 1
        model: column.visible ? column.chooser.names : []

        delegate: T.ItemDelegate {
            id: button

            required property int index
            required property string modelData
            readonly property color paint: column.chooser.colorAt(index)

            objectName: "cmdColor" + (index + 1)
            width: list.width
            height: Theme.controlHeight
            leftPadding: height + Theme.gapSmall
            rightPadding: Theme.gap
            text: modelData
            focusPolicy: Qt.TabFocus
            Accessible.name: text
            onClicked: column.chooser.cmdColor_clickHandler(index)

            contentItem: Label {
                text: button.text
                styleClass: "fontSizeMinusTwo"
            }

            background: Rectangle {
                radius: Theme.radius
                color: button.down || button.visualFocus ? Theme.pressed : "transparent"
            }

            Rectangle {
                x: Theme.gap
                y: Theme.gap
                width: button.height - 2 * Theme.gap
                height: width
                radius: width / 2
                color: button.paint
                border.color: Theme.outline

                Glyph {
                    anchors.fill: parent
                    visible: column.chooser.index === button.index
                    text: Icons.check
                    size: parent.height / 2
                    color: Theme.inkOn(button.paint)
                }
            }
        }
    }
}
