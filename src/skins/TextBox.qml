import QtQuick
import QtQuick.Templates as T
import Lorvane.Skins

// An entry field of several lines, which scrolls. Bind `text` to fill it, and store from `textEdited`, which
// only a person's edit sends.
FieldFrame {
    id: box

    property string text
    property string placeholderText
    property alias textColor: area.color
    property alias readOnly: area.readOnly
    property alias font: area.font
    readonly property alias editor: area

    signal textEdited(string typed)

    implicitWidth: 200
    implicitHeight: 3 * Theme.controlHeight
    active: area.activeFocus && !readOnly

    // The text area cannot tell who changed its text, so it is filled only here.
    function fill() {
        if (area.text === text)
            return
        area.filling = true
        area.text = text
        if (area.activeFocus)
            area.cursorPosition = area.length
        area.filling = false
    }
    onTextChanged: fill()
    Component.onCompleted: fill()

    Flickable {
        anchors.fill: parent
        anchors.margins: 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        T.ScrollIndicator.vertical: ScrollIndicator {}
        T.TextArea.flickable: T.TextArea {
            id: area

            property bool filling: true

            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: Theme.gap + 2
            color: Theme.ink
            selectionColor: Theme.accentWash
            selectedTextColor: Theme.ink
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font.family: Theme.textFont
            font.pixelSize: Theme.fontSize
            Accessible.name: box.placeholderText

            Component.onCompleted: filling = false
            onTextChanged: if (!filling && text !== box.text) box.textEdited(text)
        }
    }

    Label {
        anchors.fill: parent
        anchors.margins: area.padding + 2
        visible: !area.length && !area.preeditText
        text: box.placeholderText
        color: Theme.mutedInk
        font.pixelSize: area.font.pixelSize
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignTop
    }
}
