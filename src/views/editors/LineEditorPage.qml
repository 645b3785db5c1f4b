pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Editors

// Every line editor with a toolbar. From the top: the toolbar, the prompt or the descriptions, the rating strip,
// the note, the choices and the room for the picture.
ScreenPage {
    id: page
    required property LineEditor view

    readonly property int row: Theme.rowHeight
    readonly property int side: Theme.margin
    readonly property int inner: width - 2 * side
    // The page's own children lie below the title bar.
    readonly property int bodyHeight: height - Theme.titleBarHeight

    screen: view
    title: qsTr("Edit Line")
    actions: TitleBarButton {
        objectName: "actionBarCmdNext"
        text: qsTr("Next")
        glyph: Icons.forward
        onClicked: page.view.actionBarCmdNext_clickHandler()
    }

    EditorToolbar {
        id: toolbar
        objectName: "ToolBar"
        width: page.width
        height: page.row
        z: 2
        toolbar: page.view.ToolBar
    }

    WalkthroughCover {
        anchors.fill: toolbar
        z: 3
        lesson: page.view.walkthrough
        cameraLeft: toolbar.cameraLeft
        cameraRight: toolbar.cameraRight
    }

    // At a large font the note or the choices may reach below the screen. A note moved up for the keyboard
    // keeps to the screen, so the flow stands still at its top meanwhile.
    Flickable {
        id: content
        anchors.fill: parent
        contentHeight: page.view.noteMovedUp ? height : Math.max(height, page.view.answersBottom + Theme.gap)
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        MouseArea {
            objectName: "background"
            width: content.width
            height: content.contentHeight
            onClicked: page.view.background_clickHandler()
        }

        Label {
            id: prompt
            objectName: "labelPrompt"
            x: page.side
            y: page.row + 5
            width: page.inner
            height: page.view.descriptionCount > 0 ? 0 : Math.max(page.row * 0.75, implicitHeight)
            visible: page.view.descriptionCount === 0 && page.view.promptShown
            text: page.view.prompt
            textFormat: Text.PlainText
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            verticalAlignment: Text.AlignVCenter
        }

        Column {
            id: descriptions
            x: page.side
            y: page.row + 5
            width: page.inner
            spacing: 5
            z: 4

            Repeater {
                model: page.view.descriptionCount

                delegate: DescriptionRow {
                    required property int index
                    readonly property var fields: [page.view.description1, page.view.description2,
                        page.view.description3]
                    readonly property var shown: [page.view.description1Shown, page.view.description2Shown,
                        page.view.description3Shown]

                    width: descriptions.width
                    opacity: shown[index] ? 1 : 0
                    enabled: shown[index]
                    field: fields[index]
                    prompt: page.view.descriptionPrompts[index]
                    suffix: index ? String(index + 1) : ""
                    listHeight: page.bodyHeight - descriptions.y - y - implicitHeight - 5
                }
            }
        }

        readonly property int headBottom: page.view.descriptionCount > 0 ? descriptions.y + descriptions.height
                                                                           : prompt.y + prompt.height

        RatingStrip {
            id: ratings
            x: page.side
            y: content.headBottom + 5
            height: page.view.hasRating ? page.row - 8 : 0
            visible: page.view.hasRating && page.view.promptShown
            view: page.view
        }

        readonly property int flowBottom: page.view.hasRating ? ratings.y + ratings.height : content.headBottom

        Binding {
            target: page.view
            property: "noteFlowTop"
            value: content.flowBottom + 5
        }

        Binding {
            target: page.view
            property: "stripBox"
            value: Qt.rect(ratings.x, ratings.y, page.inner, ratings.height)
        }

        When {
            active: page.view.pictures !== null

            PicturePanelItem {
                objectName: "groupPicture"
                y: page.view.pictureTop
                width: page.width
                height: Math.max(0, content.height - y)
                // Where a phrase list is open, or no picture fits, the frame gives way.
                visible: page.view.pictureShown && height > 2 * page.row
                panel: page.view.pictures
                colorsOpen: page.view.open === LineEditor.Colors
                offersCapture: false
            }
        }

        When {
            active: page.view.hasNote

            NotePanel {
                width: page.width
                height: page.bodyHeight
                scrolled: content.contentY
                // A note moved up for the keyboard may lie over the descriptions, whose lists lie over it else.
                z: page.view.noteMovedUp ? 5 : 3
                view: page.view
            }
        }

        Binding {
            target: page.view
            property: "promptBox"
            value: Qt.rect(page.side, prompt.y, page.inner, prompt.height)
        }

        Binding {
            target: page.view
            property: "choiceHeight"
            value: Math.max(34, Math.round(Theme.fontSize * 1.6))
        }

        Repeater {
            model: page.view.choiceLabels

            delegate: Item {
                id: choice

                required property int index
                required property string modelData
                readonly property rect place: page.view.choicePlaces[index] ?? Qt.rect(0, 0, 0, 0)
                readonly property bool ticked: page.view.choiceStates[index] ?? false

                x: place.x
                y: place.y
                width: place.width
                height: place.height

                CheckBox {
                    objectName: visible ? "opt" + (choice.index + 1) : ""
                    anchors.fill: parent
                    visible: page.view.hasCheckBoxes
                    text: choice.modelData
                    marked: choice.ticked
                    onClicked: page.view.opt_clickHandler(choice.index + 1)
                }

                RadioButton {
                    objectName: visible ? "opt" + (choice.index + 1) : ""
                    anchors.fill: parent
                    visible: page.view.hasOptions
                    text: choice.modelData
                    marked: choice.ticked
                    onClicked: page.view.opt_clickHandler(choice.index + 1)
                }
            }
        }
    }
}
