pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lorvane.Custom
import Lorvane.Skins

// The colour picker's panel: three channel sliders, the hex digits, and the preview that confirms.
Card {
    id: card

    required property CustomComponentColorPicker picker

    objectName: "customComponentColorPicker"
    spacing: Theme.gap

    Repeater {
        model: [
            { name: "Red", text: qsTr("Red") },
            { name: "Green", text: qsTr("Green") },
            { name: "Blue", text: qsTr("Blue") }
        ]

        RowLayout {
            id: channel
            required property int index
            required property var modelData

            Layout.fillWidth: true
            spacing: Theme.gap

            Label {
                objectName: "label" + channel.modelData.name + "Color"
                Layout.preferredWidth: Theme.touchTarget * 1.5
                text: channel.modelData.text
            }

            Slider {
                objectName: "slider" + channel.modelData.name + "Color"
                Layout.fillWidth: true
                from: 0
                to: 255
                value: [card.picker.red, card.picker.green, card.picker.blue][channel.index]
                Accessible.name: channel.modelData.text
                onMoved: card.picker.slider_changeHandler(channel.index, value)
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        LineField {
            objectName: "textButtonColor"
            Layout.fillWidth: true
            text: card.picker.text
            placeholderText: qsTr("Hex colour")
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            onTextEdited: card.picker.textButtonColor_changeHandler(text)
            background: FieldFrame {}
        }

        CustomComponentButtonFontIcon {
            objectName: "buttonColorPicker"
            implicitWidth: Theme.touchTarget * 2
            implicitHeight: Theme.touchTarget
            text: qsTr("Use this colour")
            glyph: Icons.check
            buttonColor: card.picker.preview
            labelColor: Theme.inkOn(card.picker.preview)
            onClicked: card.picker.buttonColorPicker_clickHandler()
        }
    }
}
