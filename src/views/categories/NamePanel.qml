import QtQuick
import QtQuick.Layouts
import Lorvane.Skins

// A name to give, in a field with one button, over a dimmed page. It sits near the top, above the keyboard.
Rectangle {
    id: panel

    property alias caption: captionLabel.text
    property alias hint: hintLabel.text
    property alias fieldName: field.objectName
    property alias buttonName: button.objectName
    property alias buttonText: button.text
    property alias text: field.text

    signal edited(string text)
    signal accepted(string text)

    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Card {
        x: (panel.width - width) / 2
        y: Theme.margin
        width: Math.min(panel.width - 2 * Theme.margin, 20 * Theme.fontSize + 2 * Theme.gapLarge)
        spacing: Theme.gap
        Accessible.role: Accessible.Dialog
        Accessible.name: panel.caption

        Label {
            id: captionLabel
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            font.bold: true
        }

        LineField {
            id: field
            Layout.fillWidth: true
            Accessible.name: panel.caption
            onTextEdited: panel.edited(text)
            onAccepted: if (panel.enabled) panel.accepted(text)
            Component.onCompleted: {
                cursorPosition = length;
                forceActiveFocus();
            }
        }

        Label {
            id: hintLabel
            Layout.fillWidth: true
            visible: text !== ""
            wrapMode: Text.Wrap
            styleClass: "fontSizeMinusTwo"
            color: Theme.danger
        }

        FlatButton {
            id: button
            Layout.alignment: Qt.AlignRight
            onClicked: panel.accepted(field.text)
        }
    }
}
