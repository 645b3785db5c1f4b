pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Custom
import Lorvane.Skins

// The dropped-down phrases of a PhraseField, with the button that edits them. It shows while the list is open.
Rectangle {
    id: panel

    required property PhraseField field
    property string listName: "listCommonNotes"
    property string addLabelName: "addItem"
    property string editButtonName: "cmdEditList"
    // Where the list is too low to give up a row, the button stands beside it, unless that would leave the
    // phrases too narrow to read, as with large type on a narrow screen.
    readonly property bool buttonBeside: height < 4 * Theme.controlHeight && editButton.width < width / 3

    visible: field.open
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.outline

    SwipeBarrier {
        anchors.fill: parent
    }

    MouseArea {
        anchors.fill: parent
        onDoubleClicked: panel.field.list_doubleClickHandler(-1)
    }

    TouchList {
        id: list
        objectName: panel.listName
        x: 1
        y: 1
        width: (panel.buttonBeside ? editButton.x - Theme.gapSmall : panel.width) - 2
        height: (panel.buttonBeside ? panel.height : editButton.y - Theme.gapSmall) - 2
        interactive: contentHeight > height
        model: panel.visible ? panel.field.phrases : []
        emptyText: qsTr("No phrases yet. Add some with Edit List.")

        delegate: PhraseRow {
            width: list.width
            field: panel.field
            addLabelName: panel.addLabelName
        }
    }

    FlatButton {
        id: editButton
        objectName: panel.editButtonName
        x: panel.width - width - Theme.gapSmall
        y: panel.height - height - Theme.gapSmall
        height: Math.min(implicitHeight, panel.height - 2 * Theme.gapSmall)
        secondary: true
        glyph: Icons.edit
        text: qsTr("Edit List")
        styleClass: "fontSizeMinusTwo"
        onClicked: panel.field.cmdEditList_clickHandler()
    }
}
