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

    // The line's roles, read here once. As the list drops a row it destroys the line's model item first, and the
    // bindings on it run once more with nothing to read: then the row falls back to an empty one.
    readonly property int cells: line?.cells ?? 0
    readonly property int subRows: line?.subRows ?? 0
    readonly property var widths: line?.widths ?? ({prompt: 0, description: 0, choice: 0, signature: 0, rating: 0,
                                                       note: 0, heldNote: 0})
    readonly property var texts: [[line?.prompt ?? "", line?.description ?? ""],
        [line?.prompt2 ?? "", line?.description2 ?? ""], [line?.prompt3 ?? "", line?.description3 ?? ""]]
    readonly property int noList: line?.noList ?? 0
    readonly property string ratingText: line?.ratingText ?? ""
    readonly property string ratingColor: line?.ratingColor ?? "transparent"
    readonly property string ratingStyle: line?.ratingStyle ?? "fontSizeStandard"
    readonly property string noteText: line?.noteText ?? ""
    readonly property bool noteBox: line?.noteBox ?? false
    readonly property string noteColor: line?.noteColor ?? "black"
    readonly property bool fill: line?.fill ?? false
    readonly property var collapsed: line?.collapsed ?? [0, 0, 0]
    readonly property int held: line?.held ?? 0
    readonly property bool inComponent: line?.inComponent ?? false
    readonly property bool picture: line?.picture ?? false
    readonly property string answer: line?.answer ?? ""
    readonly property bool answered: line?.answered ?? false
    readonly property int bar: line?.bar ?? 0
    readonly property bool renameOffered: line?.renameOffered ?? false
    readonly property bool deleteShown: line?.deleteShown ?? false

    readonly property real h: rows.rowHeight
    readonly property var descriptionCells: [Rows.Description, Rows.Description2, Rows.Description3]
    readonly property var descriptionNoList: [Rows.Description, Rows.Description2, Rows.Description3]

    objectName: "wholeLine"
    Accessible.role: Accessible.ListItem
    Accessible.name: texts[0][0]

    Rectangle {
        objectName: "backFill"
        width: parent.width
        height: row.h * row.subRows
        visible: row.fill
        color: Theme.accentWash
    }

    Column {
        Repeater {
            model: row.subRows

            delegate: Row {
                id: subRow

                required property int index
                readonly property int collapsed: row.collapsed[index]
                readonly property bool first: index === 0

                objectName: ["lineGroup", "lineGroup2", "lineGroup3"][index]
                height: row.h

                ComponentStrip {
                    inComponent: row.inComponent
                }

                RatingCell {
                    objectName: subRow.first && row.cells & Rows.Rating ? "groupRating"
                                : ["groupEmptyRating", "groupEmptyRating2", "groupEmptyRating3"][subRow.index]
                    readonly property bool rated: subRow.first && (row.cells & Rows.Rating) !== 0
                    cell: rated ? Rows.Rating : Rows.EmptyRating
                    empty: !rated
                    width: row.widths.rating
                    collapsed: (subRow.collapsed & cell) !== 0
                    text: row.ratingText
                    styleClass: row.ratingStyle
                    fill: row.ratingColor
                    offset: row.held === Rows.Rating ? 175 : 0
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
                    warning: (row.noList & cell) !== 0
                    text: row.texts[subRow.index][1]
                }

                ChoiceCell {
                    objectName: row.cells & Rows.CheckBox ? "groupCheckBox" : "groupOption"
                    cell: row.cells & Rows.CheckBox ? Rows.CheckBox : Rows.Option
                    marksCell: Rows.OptionMarks
                    checkList: (row.cells & Rows.CheckBox) !== 0
                    width: subRow.first ? row.widths.choice : 0
                    collapsed: (subRow.collapsed & cell) !== 0
                    answered: row.answered
                    text: row.answer
                }

                RowCell {
                    objectName: "groupSignature"
                    cell: Rows.Signature
                    width: subRow.first ? row.widths.signature : 0

                    Glyph {
                        anchors.centerIn: parent
                        text: Icons.edit
                        opacity: row.answered ? 1 : 0.25
                    }
                }

                NoteCell {
                    readonly property bool withText: (row.cells & Rows.NoteWithText) !== 0
                    objectName: withText ? "groupNoteWithText" : "groupNote"
                    cell: withText ? Rows.NoteWithText : Rows.Note
                    width: subRow.first ? row.widths.note : 0
                    collapsed: (subRow.collapsed & cell) !== 0
                    box: row.noteBox
                    text: row.noteText
                    noteColor: row.noteColor
                    warning: (row.noList & cell) !== 0
                    textWidth: row.held & cell ? row.widths.heldNote : width
                    // The picture mark stands at the row's end, where the note's text may reach.
                    coveredEnd: pictureMark.visible ? Math.max(0, x + textWidth - pictureMark.x + 2) : 0
                }
            }
        }
    }

    Glyph {
        id: pictureMark
        objectName: "imagePicture"
        x: parent.width - width - 2
        width: 16
        height: row.h
        size: Theme.fontSize - 4
        visible: row.picture && !(row.collapsed[0] & Rows.Picture)
        text: Icons.camera
        color: Theme.mutedInk
    }

    Item {
        objectName: "deleteButton"
        property int cell: Rows.DeleteButton
        x: parent.width - width
        width: Theme.touchTarget
        height: row.h
        visible: row.deleteShown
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
        active: row.bar !== 0

        LineEditBar {
            objectName: "groupEditLineBar"
            width: row.width
            height: row.height
            rowHeight: row.h
            mode: row.bar
            renameOffered: row.renameOffered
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
