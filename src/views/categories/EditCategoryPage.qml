pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Renderers
import Lorvane.Views.Categories

ScreenPage {
    id: page
    required property EditCategoryView view

    readonly property real h: page.view.rows.rowHeight
    readonly property real toolbarHeight: h > 79 ? 1.23 * h + 52 : h > 60 ? h + 44 : h + 35

    screen: view
    title: qsTr("Edit Category")

    component ToolbarButton: T.AbstractButton {
        id: toolButton
        property string glyph
        width: Math.max(Theme.touchTarget, implicitWidth)
        height: page.h
        implicitWidth: mark.implicitWidth + 2 * Theme.gap
        focusPolicy: Qt.TabFocus
        opacity: enabled ? 1 : Theme.disabledOpacity
        Accessible.name: text

        background: Rectangle {
            color: toolButton.down ? Theme.pressed : "transparent"
        }
        contentItem: Glyph {
            id: mark
            text: toolButton.glyph
            color: Theme.accentInk
        }
    }

    TouchList {
        id: list
        objectName: "listLines"
        y: page.toolbarHeight
        width: parent.width
        height: parent.height - y
        opacity: page.view.notApplicable ? 0.5 : 1
        interactive: !page.view.rows.holding && !page.walkthroughLocked
        enabled: !page.view.renaming
        model: page.view.rows
        cacheBuffer: 0
        reuseItems: true
        emptyText: qsTr("This category has no lines.")

        delegate: LineDelegate {
            rows: page.view.rows
        }

        Component.onCompleted: page.view.listLines = list
    }

    Binding {
        target: page.view.rows
        property: "rowWidth"
        value: list.width
    }

    Rectangle {
        id: toolbar
        objectName: "ToolBar"
        width: parent.width
        height: page.toolbarHeight
        color: Theme.surface
        enabled: !page.view.renaming

        SwipeBarrier {
            anchors.fill: parent
        }

        Rectangle {
            objectName: "backFillCategoryCompletionBar"
            width: toolbar.width / 2 * page.view.completion
            height: page.h
            color: Theme.accentWash
        }

        Row {
            width: parent.width
            height: page.h

            ToolbarButton {
                objectName: "imageBackV8"
                text: qsTr("Previous category")
                glyph: Icons.back
                onClicked: page.view.imageBackV8_clickHandler()
            }

            T.AbstractButton {
                id: nameButton
                objectName: "labelCurrentCategoryV8"
                width: parent.width - 2 * Theme.touchTarget - naBox.width - disclaimer.width - techNote.width
                height: page.h
                focusPolicy: Qt.TabFocus
                text: page.view.categoryName
                Accessible.name: text
                onClicked: page.view.cmdCategoriesDropdown_clickHandler()

                background: Rectangle {
                    color: nameButton.down ? Theme.pressed : "transparent"
                }
                contentItem: Row {
                    spacing: Theme.gapSmall
                    Label {
                        width: Math.min(implicitWidth, nameButton.width - dropMark.width - Theme.gapSmall)
                        height: nameButton.height
                        font.bold: true
                        // Large type shrinks a long name before it is cut short.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                        text: nameButton.text
                    }
                    Glyph {
                        id: dropMark
                        height: nameButton.height
                        text: page.view.dropDownOpen ? Icons.dropUp : Icons.dropDown
                    }
                }
            }

            ToolbarButton {
                objectName: "imageForwardV8"
                text: qsTr("Next category")
                glyph: Icons.forward
                onClicked: page.view.imageForwardV8_clickHandler()
            }

            T.AbstractButton {
                id: naBox
                objectName: "imageNACheckBoxV8"
                visible: page.view.naOffered
                width: visible ? implicitWidth : 0
                height: page.h
                implicitWidth: naRow.implicitWidth + 2 * Theme.gap
                checkable: false
                text: qsTr("Not applicable")
                Accessible.role: Accessible.CheckBox
                Accessible.checked: page.view.notApplicable
                Accessible.name: text
                onClicked: page.view.imageNACheckBoxV8_clickHandler()

                contentItem: Row {
                    id: naRow
                    spacing: Theme.gapSmall
                    Glyph {
                        height: naBox.height
                        text: page.view.notApplicable ? Icons.checkedBox : Icons.emptyBox
                        color: Theme.accentInk
                    }
                    Label {
                        height: naBox.height
                        text: "NA"
                    }
                }
            }

            ToolbarButton {
                id: disclaimer
                objectName: "cmdDisclaimerV8"
                visible: page.view.disclaimerOffered
                width: visible ? Theme.touchTarget : 0
                text: qsTr("Disclaimer")
                glyph: Icons.file
                onClicked: page.view.GoToDisclaimerEditNoteView()
            }

            ToolbarButton {
                id: techNote
                objectName: "cmdTechNoteV8"
                visible: page.view.techNoteOffered
                width: visible ? Theme.touchTarget : 0
                text: qsTr("Tech note")
                glyph: Icons.book
                onClicked: page.view.GoToTechNoteView()
            }
        }

        Slider {
            id: slider
            objectName: "sliderChooseCategory"
            x: Theme.margin
            y: page.h
            width: parent.width - 2 * Theme.margin
            height: toolbar.height - page.h
            from: page.view.sliderFrom
            to: page.view.sliderTo
            value: page.view.sliderStart
            enabled: page.view.sliderTo > page.view.sliderFrom
            Accessible.name: qsTr("Category")
            onPressedChanged: pressed ? page.view.sliderChooseCategory_pressHandler()
                                      : page.view.sliderChooseCategory_releaseHandler(Math.round(value))

            Label {
                objectName: "labelSliderTip"
                visible: slider.pressed
                anchors.horizontalCenter: parent.horizontalCenter
                y: -height
                styleClass: "fontSizeMinusTwo"
                text: page.view.sliderTip(Math.round(slider.value))
                color: Theme.accentInk
            }
        }

        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }

    WalkthroughCover {
        anchors.fill: toolbar
        lesson: page.view.walkthrough
    }

    // A tap beside the open drop-down closes it.
    When {
        active: page.view.dropDownOpen

        MouseArea {
            objectName: "dropDownCloser"
            y: page.h
            width: page.width
            height: page.height - y
            onClicked: page.view.cmdCategoriesDropdown_clickHandler()
        }
    }

    When {
        active: page.view.dropDownOpen

        Rectangle {
            objectName: "groupCategoryDropdown"
            y: page.h - 2
            width: page.width
            height: Math.min(page.height - y, dropList.contentHeight)
            color: Theme.surface
            border.color: Theme.rule

            TouchList {
                id: dropList
                objectName: "listCategories"
                anchors.fill: parent
                model: page.view.dropDownEntries
                enabled: !page.view.groupConnecting.shown

                delegate: ListRow {
                    id: entryRow
                    required property var modelData
                    required property int index

                    objectName: "categoryEntry"
                    width: ListView.view.width
                    opacity: modelData.current ? 0.5 : 1
                    text: modelData.name
                    glyph: modelData.current ? Icons.forward : ""
                    trailingGlyph: modelData.notApplicable ? Icons.ban : modelData.complete ? Icons.check : ""
                    onClicked: page.view.listCategories_changeHandler(index)
                }
            }
        }
    }

    When {
        active: page.view.renaming

        // At the bottom, above the keyboard, so that the row shows its new name as it is typed.
        Rectangle {
            objectName: "groupRenameLine"
            anchors.bottom: parent ? parent.bottom : undefined
            width: page.width
            height: field.height + 2 * Theme.gap
            color: Theme.backdrop

            Divider {
                width: parent.width
            }

            LineField {
                id: field
                objectName: "textInputRenameLine"
                x: Theme.margin
                y: Theme.gap
                width: parent.width - 2 * Theme.margin - closeRename.width - Theme.gap
                placeholderText: qsTr("Line name")
                text: page.view.renameStart
                onTextEdited: page.view.textInputRenameLine_changeHandler(text)
                onAccepted: page.view.finishRename()
                Component.onCompleted: {
                    cursorPosition = length;
                    forceActiveFocus();
                }
            }

            FlatButton {
                id: closeRename
                objectName: "cmdCloseNameChange"
                x: parent.width - width - Theme.margin
                y: Theme.gap
                text: qsTr("Done")
                onClicked: page.view.finishRename()
            }
        }
    }

    overlays: When {
        active: page.view.deleteComponentAsked

        Dialog {
            objectName: "groupDeleteComponent"
            width: page.width
            height: page.height
            text: qsTr("Delete this component and all of its lines?")

            DialogButton {
                objectName: "cmdDeleteDeclined"
                text: qsTr("Keep")
                onClicked: page.view.cmdDeleteDeclined_clickHandler()
            }
            DialogButton {
                objectName: "cmdDeleteConfirm"
                text: qsTr("Delete")
                onClicked: page.view.cmdDeleteConfirm_clickHandler()
            }
        }
    }
}
