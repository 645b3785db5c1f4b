pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Notes

ScreenPage {
    id: page
    required property EditCostEstimateView view

    readonly property real half: (width - 2 * Theme.margin - Theme.gap) / 2

    screen: view
    title: qsTr("Cost Estimate")

    actions: TitleBarButton {
        objectName: "actionBarCmdNext"
        text: qsTr("Done")
        glyph: Icons.check
        onClicked: page.view.actionBarCmdNext_clickHandler()
    }

    // At large type the costs grow taller than a low page, so the form scrolls; the copy button rests at the
    // bottom while there is room and follows the note where there is not.
    Flickable {
        id: form
        objectName: "flickForm"
        anchors.fill: parent
        contentHeight: copy.y + copy.height + Theme.margin
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        clip: true

        T.ScrollIndicator.vertical: ScrollIndicator {}

        MouseArea {
            objectName: "groupBackground"
            width: form.width
            height: form.contentHeight
            onClicked: page.view.background_clickHandler()
        }

        Label {
            id: prompt
            objectName: "lblPrompt"
            x: Theme.margin
            width: form.width - 2 * Theme.margin
            height: Theme.controlHeight
            text: page.view.prompt
            font.bold: true
        }

        // Two abreast, or one under the other where a name would have to break inside a word.
        Flow {
            id: classification
            x: Theme.margin
            y: prompt.height
            width: form.width - 2 * Theme.margin
            spacing: Theme.gap

            Repeater {
                model: page.view.classificationNames

                RadioButton {
                    required property int index
                    required property string modelData

                    objectName: "optionCTCClassification" + (index + 1)
                    width: implicitWidth > page.half ? classification.width : page.half
                    text: modelData
                    marked: page.view.classification === index
                    onClicked: page.view.optionCTCClassification_clickHandler(index)
                }
            }
        }

        Row {
            id: costs
            x: Theme.margin
            y: classification.y + classification.height + Theme.gapSmall
            spacing: Theme.gap

            Repeater {
                model: page.view.costNames

                Column {
                    id: cost

                    required property int index
                    required property string modelData
                    readonly property bool refused: page.view.costRefused[index]

                    width: page.half
                    spacing: Theme.gapSmall

                    Label {
                        width: cost.width
                        text: cost.modelData
                        styleClass: "fontSizeMinusTwo"
                        color: Theme.mutedInk
                    }

                    LineField {
                        objectName: "CostEstimateCost" + (cost.index + 1)
                        width: cost.width
                        text: page.view.costs[cost.index]
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        placeholderText: cost.modelData
                        onActiveFocusChanged: if (activeFocus) selectAll()
                        onTextEdited: page.view.CostEstimateCost_changeHandler(cost.index, text)
                    }

                    Label {
                        objectName: "labelCostRefused" + (cost.index + 1)
                        width: cost.width
                        visible: cost.refused
                        text: qsTr("Not kept: type a whole amount, such as 1500")
                        styleClass: "fontSizeMinusFour"
                        color: Theme.danger
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        PhraseTextBox {
            id: textNote
            x: Theme.margin
            y: costs.y + costs.height + Theme.gap
            width: form.width - 2 * Theme.margin - phrases.width - Theme.gapSmall
            height: copy.y - y - Theme.gapSmall
            field: page.view.textNote
            placeholderText: qsTr("What the work involves")
        }

        PhraseButton {
            id: phrases
            x: form.width - width - Theme.margin
            y: textNote.y
            field: page.view.textNote
        }

        FlatButton {
            id: copy
            objectName: "cmdCopyTextFromNote"
            x: Theme.margin
            y: Math.max(form.height - height - Theme.margin, textNote.y + 2 * Theme.controlHeight + Theme.gapSmall)
            width: form.width - 2 * Theme.margin
            enabled: page.view.canCopyNote
            secondary: true
            glyph: Icons.copy
            text: qsTr("Copy the Line's Note")
            onClicked: page.view.cmdCopyTextFromNote_clickHandler()
        }

        // Where the form is low, the list rises over the costs to keep three rows.
        PhraseList {
            x: Theme.margin
            y: Math.max(0, Math.min(textNote.y + Theme.controlHeight, form.contentHeight - 3 * Theme.controlHeight - 2 * Theme.margin))
            width: form.width - 2 * Theme.margin
            height: form.contentHeight - y - Theme.margin
            field: page.view.textNote
        }
    }

    Connections {
        target: page.view.textNote

        function onPicked() {
            textNote.editor.forceActiveFocus()
            textNote.editor.cursorPosition = textNote.editor.length
        }
    }
}
