import QtQuick
import QtQuick.Templates as T
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Review

// A row of the summary review: a rating's head, or a line with or without pictures.
T.ItemDelegate {
    id: row

    required property int index
    required property int kind
    required property string desc
    required property string labelNote
    required property var picture
    property bool selected

    readonly property bool isHead: kind === SummaryItemList.SummaryReviewSectionHead
    readonly property bool hasPicture: kind === SummaryItemList.SummaryReviewItemPicture

    objectName: isHead ? "SummaryReviewSectionHead" : hasPicture ? "SummaryReviewItemPicture" : "SummaryReviewItem"
    implicitHeight: isHead ? Theme.controlHeight : Math.max(Theme.touchTarget, Theme.rowHeight)
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    focusPolicy: Qt.TabFocus
    Accessible.name: isHead ? desc : labelNote + " " + desc

    contentItem: Item {
        LVImageView {
            id: thumbnail
            width: row.hasPicture ? height * 4 / 3 : 0
            height: parent.height - 2 * Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            visible: row.hasPicture
            centered: true
            picture: row.picture
        }

        Label {
            objectName: "desc"
            x: row.hasPicture ? thumbnail.width + Theme.gap : 0
            width: parent.width - x
            height: row.isHead ? parent.height : parent.height / 2 + Theme.gapSmall
            text: row.desc
            font.bold: row.isHead
            color: row.isHead ? Theme.accentInk : Theme.ink
        }

        Label {
            objectName: "labelNote"
            x: row.hasPicture ? thumbnail.width + Theme.gap : 0
            y: parent.height / 2
            width: parent.width - x
            height: parent.height / 2
            visible: !row.isHead
            text: row.labelNote
            styleClass: "fontSizeMinusFour"
            color: Theme.mutedInk
        }
    }

    background: Rectangle {
        color: row.down ? Theme.pressed : row.selected ? Theme.accentWash : row.isHead ? Theme.backdrop : "transparent"

        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }
}
