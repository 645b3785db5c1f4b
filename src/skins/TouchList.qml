import QtQuick
import QtQuick.Templates as T
import Lorvane.Skins

// A virtualised list that says something helpful while it is empty.
ListView {
    id: list

    property alias emptyText: hint.text
    property alias emptyGlyph: hint.glyph
    // A muted line above the rows that scrolls away with them, for a low screen's sake. It is made here
    // because Qt 6.4 does not make the header of a file with `pragma ComponentBehavior: Bound`.
    property string caption
    property string captionName

    header: caption === "" ? null : captionLine

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1

    T.ScrollIndicator.vertical: ScrollIndicator {}

    Component {
        id: captionLine

        Label {
            readonly property TouchList owner: ListView.view as TouchList

            objectName: owner ? owner.captionName : ""
            width: owner ? owner.width : 0
            leftPadding: Theme.margin
            rightPadding: Theme.margin
            topPadding: Theme.gap
            bottomPadding: Theme.gapSmall
            text: owner ? owner.caption : ""
            elide: Text.ElideMiddle
            styleClass: "fontSizeMinusTwo"
            color: Theme.mutedInk
        }
    }

    EmptyHint {
        id: hint
        parent: list
        anchors.centerIn: parent
        width: Math.min(list.width - 2 * Theme.gapLarge, Theme.formWidth)
        visible: list.count === 0 && text !== ""
    }
}
