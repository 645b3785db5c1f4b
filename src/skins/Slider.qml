import QtQuick
import QtQuick.Templates as T
import Lorvane.Skins

// Bind `value` to set it, and store from `moved`.
T.Slider {
    id: slider

    implicitWidth: 200
    implicitHeight: Theme.touchTarget
    stepSize: 1
    snapMode: T.Slider.SnapAlways
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: (slider.height - height) / 2
        width: 24
        height: 24
        radius: 12
        color: Theme.accentInk
        border.width: slider.pressed || slider.visualFocus ? 4 : 0
        border.color: Theme.accentWash
    }

    background: Rectangle {
        x: slider.leftPadding
        y: (slider.height - height) / 2
        width: slider.availableWidth
        height: 4
        radius: 2
        color: Theme.rule

        Rectangle {
            width: slider.visualPosition * parent.width
            height: parent.height
            radius: parent.radius
            color: Theme.accentInk
        }
    }
}
