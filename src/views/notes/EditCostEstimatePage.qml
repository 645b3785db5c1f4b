pragma ComponentBehavior: Bound
import QtQuick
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

    MouseArea {
        objectName: "groupBackground"
        anchors.fill: parent
        onClicked: page.view.background_clickHandler()
    }

    Label {
        id: prompt
        objectName: "lblPrompt"
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Theme.controlHeight
        text: page.view.prompt
        font.bold: true
    }

    Row {
        id: classification
        x: Theme.margin
        y: prompt.height
        spacing: Theme.gap

        Repeater {
            model: page.view.classificationNames

            RadioButton {
                required property int index
                required property string modelData

                objectName: "optionCTCClassification" + (index + 1)
                width: page.half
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
        width: parent.width - 2 * Theme.margin - phrases.width - Theme.gapSmall
        height: Math.max(2 * Theme.controlHeight, copy.y - y - Theme.gapSmall)
        field: page.view.textNote
        placeholderText: qsTr("What the work involves")
    }

    PhraseButton {
        id: phrases
        x: page.width - width - Theme.margin
        y: textNote.y
        field: page.view.textNote
    }

    FlatButton {
        id: copy
        objectName: "cmdCopyTextFromNote"
        x: Theme.margin
        y: parent.height - height - Theme.margin
        width: parent.width - 2 * Theme.margin
        enabled: page.view.canCopyNote
        secondary: true
        glyph: Icons.copy
        text: qsTr("Copy the Line's Note")
        onClicked: page.view.cmdCopyTextFromNote_clickHandler()
    }

    // Where the page is low, the list rises over the costs to keep three rows.
    PhraseList {
        x: Theme.margin
        y: Math.max(0, Math.min(textNote.y + Theme.controlHeight, parent.height - 3 * Theme.controlHeight - 2 * Theme.margin))
        width: parent.width - 2 * Theme.margin
        height: parent.height - y - Theme.margin
        field: page.view.textNote
    }

    Connections {
        target: page.view.textNote

        function onPicked() {
            textNote.editor.forceActiveFocus()
            textNote.editor.cursorPosition = textNote.editor.length
        }
    }
}
