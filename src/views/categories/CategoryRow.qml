pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lorvane.Skins
import Lorvane.Views.Categories

// One category of the list, and its edit bar below it while the bar is open. A hold on the row opens the bar.
Column {
    id: row

    required property ChooseCategoryViewV8 view
    required property int index
    required property string name
    required property bool complete
    required property bool notApplicable
    required property bool cover
    required property bool barOpen
    required property int bar

    T.ItemDelegate {
        id: lineGroup
        objectName: "categoryRow"
        width: row.width
        implicitHeight: Math.max(Theme.touchTarget, Theme.rowHeight, nameLabel.implicitHeight + 2 * Theme.gap)
        focusPolicy: Qt.TabFocus
        Accessible.name: row.name
        Accessible.description: row.notApplicable ? qsTr("Not applicable") : row.complete ? qsTr("Complete") : ""

        onPressed: row.view.categoryPressed(row.index, mapToItem(null, 0, 0, width, height))
        onClicked: row.view.categoryTapped(row.index)

        contentItem: RowLayout {
            spacing: Theme.gap

            Glyph {
                objectName: "checkComplete"
                Layout.preferredWidth: Theme.fontSize * 1.4
                text: row.cover ? Icons.camera : row.notApplicable ? Icons.ban
                                                  : row.complete ? Icons.checkCircle : Icons.oval
                color: row.complete && !row.notApplicable ? Theme.accentInk : Theme.outline
            }

            Label {
                id: nameLabel
                objectName: "labelCategoryName"
                Layout.fillWidth: true
                text: row.name
                wrapMode: Text.Wrap
                maximumLineCount: 3
                color: !row.notApplicable ? Theme.ink : Theme.mutedInk
            }

            Rectangle {
                objectName: "isNA"
                visible: row.notApplicable
                Layout.preferredWidth: naLabel.implicitWidth + 2 * Theme.gapSmall
                Layout.preferredHeight: naLabel.implicitHeight + Theme.gapSmall
                radius: Theme.gapSmall
                color: Theme.backdrop
                border.color: Theme.outline

                Label {
                    id: naLabel
                    anchors.centerIn: parent
                    text: qsTr("N/A")
                    styleClass: "fontSizeMinusFour"
                    color: Theme.mutedInk
                    font.bold: true
                }
            }

            Glyph {
                text: Icons.forward
                size: Theme.fontSize - 4
                color: Theme.outline
            }
        }

        leftPadding: Theme.margin
        rightPadding: Theme.margin

        background: Rectangle {
            color: lineGroup.down || lineGroup.visualFocus ? Theme.pressed : row.barOpen ? Theme.accentWash : "transparent"
        }
    }

    When {
        active: row.barOpen && row.bar !== CategoryRows.Hidden

        Rectangle {
            objectName: "groupEditBar"
            width: row.width
            height: (row.bar === CategoryRows.Question ? question.implicitHeight : barContent.implicitHeight) + 2 * Theme.gapSmall
            color: Theme.accentWash

            // One line of buttons, or several where large type leaves too little room to read each caption.
            GridLayout {
                id: barContent
                objectName: row.bar === CategoryRows.Paste ? "groupPasteButtons" : "groupEditButtons"
                x: Theme.gap
                y: Theme.gapSmall
                width: Math.min(parent.width - 2 * Theme.gap, Theme.formWidth)
                visible: row.bar !== CategoryRows.Question
                columnSpacing: Theme.gapSmall
                rowSpacing: Theme.gapSmall
                columns: Math.max(1, Math.min(shown, Math.floor((width + columnSpacing) / (widest + columnSpacing))))

                readonly property bool pasting: row.bar === CategoryRows.Paste
                readonly property int shown: pasting ? 6 : 5
                readonly property real widest: Math.max(na.neededWidth, rename.neededWidth, remove.neededWidth,
                                                        copy.neededWidth, paste.neededWidth, close.neededWidth)

                BarButton {
                    id: na
                    objectName: barContent.pasting ? "cmdNAP" : "cmdNA"
                    text: row.notApplicable ? qsTr("Applicable") : qsTr("N/A")
                    glyph: row.notApplicable ? Icons.checkCircle : Icons.ban
                    onClicked: row.view.cmdNA_clickHandler(row.index)
                }
                BarButton {
                    id: rename
                    objectName: barContent.pasting ? "cmdRenameP" : "cmdRename"
                    text: qsTr("Rename")
                    glyph: Icons.edit
                    onClicked: row.view.cmdRename_clickHandler(row.index)
                }
                BarButton {
                    id: remove
                    objectName: barContent.pasting ? "cmdDeleteP" : "cmdDelete"
                    text: qsTr("Delete")
                    glyph: Icons.trash
                    destructive: true
                    onClicked: row.view.cmdDelete_clickHandler()
                }
                BarButton {
                    id: copy
                    objectName: barContent.pasting ? "cmdCopyP" : "cmdCopy"
                    text: qsTr("Copy")
                    glyph: Icons.copy
                    onClicked: row.view.cmdCopy_clickHandler(row.index)
                }
                BarButton {
                    id: paste
                    objectName: "cmdPasteP"
                    visible: barContent.pasting
                    text: qsTr("Paste")
                    glyph: Icons.clipboard
                    onClicked: row.view.cmdPasteP_clickHandler(row.index)
                }
                BarButton {
                    id: close
                    objectName: "cmdClose"
                    visible: !barContent.pasting
                    text: qsTr("Close")
                    glyph: Icons.close
                    onClicked: row.view.cmdClose_clickHandler(row.index)
                }
                BarButton {
                    objectName: "cmdCancel"
                    visible: barContent.pasting
                    text: qsTr("Cancel")
                    glyph: Icons.close
                    onClicked: row.view.cmdCancel_clickHandler()
                }
            }

            ColumnLayout {
                id: question
                objectName: "groupDeleteCategory"
                x: Theme.margin
                y: Theme.gapSmall
                width: Math.min(parent.width - 2 * Theme.margin, Theme.formWidth)
                visible: row.bar === CategoryRows.Question
                spacing: Theme.gapSmall

                Label {
                    objectName: "labelDeleteCategory"
                    Layout.fillWidth: true
                    text: qsTr("Delete this category and all its answers?")
                    wrapMode: Text.Wrap
                    styleClass: "fontSizeMinusTwo"
                }

                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    spacing: Theme.gap

                    FlatButton {
                        objectName: "cmdDeleteDeclined"
                        text: qsTr("Keep")
                        secondary: true
                        onClicked: row.view.cmdDeleteDeclined_clickHandler()
                    }
                    FlatButton {
                        objectName: "cmdDeleteConfirm"
                        text: qsTr("Delete")
                        destructive: true
                        onClicked: row.view.cmdDeleteConfirm_clickHandler(row.index)
                    }
                }
            }
        }
    }

    Divider {
        width: row.width
    }
}
