import QtQuick
import QtQuick.Templates as T
import Lorvane.Skins

// A virtualised list that says something helpful while it is empty.
ListView {
    id: list

    property alias emptyText: hint.text
    property alias emptyGlyph: hint.glyph

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1

    T.ScrollIndicator.vertical: ScrollIndicator {}

    EmptyHint {
        id: hint
        parent: list
        anchors.centerIn: parent
        width: Math.min(list.width - 2 * Theme.gapLarge, Theme.formWidth)
        visible: list.count === 0 && text !== ""
    }
}
