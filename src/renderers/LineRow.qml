pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Renderers

// The skeleton of a line row: up to three sub-rows of cells, the completion fill behind them and the edit
// bar over them. It shows its line's roles and nothing of its own, as the list reuses it for other lines.
Item {
    id: row

    required property var line
    required property LineRows rows

    readonly property int cells: line.cells
    readonly property var widths: line.widths
    readonly property real h: rows.rowHeight
    readonly property var texts: [[line.prompt, line.description], [line.prompt2, line.description2],
        [line.prompt3, line.description3]]
    readonly property var descriptionCells: [Rows.Description, Rows.Description2, Rows.Description3]
    readonly property var descriptionNoList: [Rows.Description, Rows.Description2, Rows.Description3]

    objectName: "wholeLine"
    Accessible.role: Accessible.ListItem
    Accessible.name: line.prompt

    Rectangle {
        objectName: "backFill"
        width: parent.width
        height: row.h * row.line.subRows
        visible: row.line.fill
        color: Theme.accentWash
    }

    Column {
        Repeater {
            model: row.line.subRows

            delegate: Row {
                id: subRow

                required property int index
                readonly property int collapsed: row.line.collapsed[index]
                readonly property bool first: index === 0

                objectName: ["lineGroup", "lineGroup2", "lineGroup3"][index]
                height: row.h

                ComponentStrip {
                    inComponent: row.line.inComponent
                }

                RatingCell {
                    objectName: subRow.first && row.cells & Rows.Rating ? "groupRating"
                                : ["groupEmptyRating", "groupEmptyRating2", "groupEmptyRating3"][subRow.index]
                    readonly property bool rated: subRow.first && (row.cells & Rows.Rating) !== 0
                    cell: rated ? Rows.Rating : Rows.EmptyRating
                    empty: !rated
                    width: row.widths.rating
                    collapsed: (subRow.collapsed & cell) !== 0
                    text: row.line.ratingText
                    styleClass: row.line.ratingStyle
                    fill: row.line.ratingColor
                    offset: row.line.held === Rows.Rating ? 175 : 0
                }

                RowCell {
                    objectName: ["groupPrompt", "groupPrompt2", "groupPrompt3"][subRow.index]
                    cell: Rows.Prompt
                    width: row.widths.prompt
                    collapsed: (subRow.collapsed & Rows.Prompt) !== 0
                    text: row.texts[subRow.index][0]
                }

                RowCell {
                    objectName: ["groupDescription", "groupDescription2", "groupDescription3"][subRow.index]
                    cell: row.descriptionCells[subRow.index]
                    framed: true
                    width: row.widths.description
                    collapsed: (subRow.collapsed & cell) !== 0
                    warning: (row.line.noList & cell) !== 0
                    text: row.texts[subRow.index][1]
                }

                ChoiceCell {
                    objectName: row.cells & Rows.CheckBox ? "groupCheckBox" : "groupOption"
                    cell: row.cells & Rows.CheckBox ? Rows.CheckBox : Rows.Option
                    marksCell: Rows.OptionMarks
                    checkList: (row.cells & Rows.CheckBox) !== 0
                    width: subRow.first ? row.widths.choice : 0
                    collapsed: (subRow.collapsed & cell) !== 0
                    answered: row.line.answered
                    text: row.line.answer
                }

                RowCell {
                    objectName: "groupSignature"
                    cell: Rows.Signature
                    width: subRow.first ? row.widths.signature : 0

                    Glyph {
                        anchors.centerIn: parent
                        text: Icons.edit
                        opacity: row.line.answered ? 1 : 0.25
                    }
                }

                NoteCell {
                    readonly property bool withText: (row.cells & Rows.NoteWithText) !== 0
                    objectName: withText ? "groupNoteWithText" : "groupNote"
                    cell: withText ? Rows.NoteWithText : Rows.Note
                    width: subRow.first ? row.widths.note : 0
                    collapsed: (subRow.collapsed & cell) !== 0
                    box: row.line.noteBox
                    text: row.line.noteText
                    noteColor: row.line.noteColor
                    warning: (row.line.noList & cell) !== 0
                    textWidth: row.line.held & cell ? row.width - 80 : width
                }
            }
        }
    }

    Glyph {
        objectName: "imagePicture"
        x: parent.width - width - 2
        width: 16
        height: row.h
        size: Theme.fontSize - 4
        visible: row.line.picture && !(row.line.collapsed[0] & Rows.Picture)
        text: Icons.camera
        color: Theme.mutedInk
    }

    Item {
        objectName: "deleteButton"
        property int cell: Rows.DeleteButton
        x: parent.width - width
        width: Theme.touchTarget
        height: row.h
        visible: row.line.deleteShown
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Delete component")

        Glyph {
            anchors.centerIn: parent
            text: Icons.trash
            color: Theme.danger
        }
    }

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }

    When {
        active: row.line.bar !== 0

        LineEditBar {
            objectName: "groupEditLineBar"
            width: row.width
            height: row.height
            rowHeight: row.h
            mode: row.line.bar
            renameOffered: row.line.renameOffered
            onRenameChosen: row.rows.renameLine()
            onDeleteChosen: row.rows.askDeleteLine()
            onCopyChosen: row.rows.copyLine()
            onCloseChosen: row.rows.closeBar()
            onPasteChosen: row.rows.pasteLine()
            onCancelChosen: row.rows.cancelPaste()
            onDeleteConfirmed: row.rows.confirmDeleteLine()
            onDeleteDeclined: row.rows.declineDeleteLine()
        }
    }
}
