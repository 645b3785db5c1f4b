pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Review

ScreenPage {
    id: page
    required property CompletenessCheckView view

    readonly property real categoryWidth: Math.round(width * 0.4)

    screen: view
    title: qsTr("Completeness Check")

    Rectangle {
        id: lineHeader
        objectName: "lineHeader"
        width: parent.width
        height: Theme.controlHeight
        color: Theme.backdrop
        visible: listIncompleteCategoryLines.count > 0

        Label {
            objectName: "labelCategoryHeader"
            x: Theme.margin
            width: page.categoryWidth - Theme.margin
            height: parent.height
            text: qsTr("Category")
            styleClass: "fontSizeMinusTwo"
            color: Theme.mutedInk
        }

        Label {
            objectName: "labelLineName"
            x: page.categoryWidth + Theme.gap
            width: parent.width - x - Theme.margin
            height: parent.height
            text: qsTr("Line still to answer")
            styleClass: "fontSizeMinusTwo"
            color: Theme.mutedInk
        }
    }

    TouchList {
        id: listIncompleteCategoryLines
        objectName: "listIncompleteCategoryLines"
        y: lineHeader.visible ? lineHeader.height : 0
        width: parent.width
        height: parent.height - y
        model: page.view.listIncompleteCategoryLines
        emptyGlyph: Icons.checkCircle
        emptyText: qsTr("Every line that needs an answer has one.")

        delegate: T.ItemDelegate {
            id: row

            required property int index
            required property string categoryName
            required property string lineName

            objectName: "incompleteLineRow"
            width: listIncompleteCategoryLines.width
            // The line's name sets the height; the category's name fits into it.
            implicitHeight: Math.max(Theme.touchTarget, Theme.rowHeight, line.implicitHeight + 2 * Theme.gap)
            focusPolicy: Qt.TabFocus
            Accessible.name: categoryName + ", " + lineName
            onClicked: page.view.listIncompleteCategoryLines_clickHandler(index)

            contentItem: Item {
                Label {
                    id: category
                    objectName: "labelCategoryName"
                    x: Theme.margin
                    width: page.categoryWidth - Theme.margin
                    height: parent.height
                    text: row.categoryName
                    styleClass: "fontSizeMinusTwo"
                    color: Theme.mutedInk
                    // A word too long for the column makes the text smaller rather than break.
                    wrapMode: Text.WordWrap
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 10
                }

                Label {
                    id: line
                    objectName: "labelLineName"
                    x: page.categoryWidth + Theme.gap
                    width: parent.width - x - Theme.margin - chevron.width
                    height: parent.height
                    text: row.lineName
                    wrapMode: Text.Wrap
                }

                Glyph {
                    id: chevron
                    x: parent.width - width - Theme.margin
                    height: parent.height
                    text: Icons.forward
                    size: Theme.fontSize - 4
                    color: Theme.outline
                }
            }

            background: Rectangle {
                color: row.down || row.visualFocus ? Theme.pressed : "transparent"

                Divider {
                    anchors.bottom: parent.bottom
                    width: parent.width
                }
            }
        }
    }
}
