import QtQuick
import Lorvane.Custom
import Lorvane.Skins

// One phrase of a PhraseList, behind its add label.
MouseArea {
    id: row

    required property PhraseField field
    required property int index
    required property string modelData
    property alias addLabelName: addLabel.objectName

    objectName: "phraseRow"
    height: Math.max(Theme.touchTarget, phrase.implicitHeight + 2 * Theme.gap)
    Accessible.role: Accessible.ListItem
    Accessible.name: modelData
    onClicked: mouse => field.list_clickHandler(index, mouse.x)
    onDoubleClicked: field.list_doubleClickHandler(index)

    Rectangle {
        anchors.fill: parent
        color: row.pressed ? Theme.pressed : row.field.selectedIndex === row.index ? Theme.accentWash : "transparent"

        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }

    // Beside the phrase's first line, so that it stays in view when a long phrase reaches below the list.
    MouseArea {
        id: addLabel
        width: Theme.touchTarget
        height: Math.min(row.height, Math.max(Theme.touchTarget, phrase.firstLineHeight + 2 * Theme.gap))
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Add %1").arg(row.modelData)
        onClicked: row.field.addItem_clickHandler(row.index)
        onDoubleClicked: row.field.addItem_doubleClickHandler(row.index)

        Glyph {
            anchors.fill: parent
            text: Icons.addCircle
            size: Math.min(Theme.fontSize + 4, 32)
            color: addLabel.pressed ? Theme.ink : Theme.accentInk
        }
    }

    Label {
        id: phrase
        readonly property real firstLineHeight: lineCount > 0 ? implicitHeight / lineCount : implicitHeight
        x: 54
        width: row.width - x - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: row.modelData
        styleClass: "fontSizeMinusTwo"
        wrapMode: Text.Wrap
    }
}
