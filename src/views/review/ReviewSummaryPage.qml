pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Review

ScreenPage {
    id: page
    required property ReviewSummaryView view

    // Side by side, the list takes the left and the line the right.
    readonly property bool sideBySide: width > height
    readonly property real columnX: sideBySide ? Math.round(width * 0.45) : 0
    readonly property real columnWidth: width - columnX

    screen: view
    title: qsTr("Summary Review")

    TouchList {
        id: listLineItems
        objectName: "listLineItems"
        x: 0
        y: 10
        width: (page.sideBySide ? page.columnX : page.width) - steps.width - Theme.gap
        height: page.sideBySide ? parent.height - y - 10 : Math.round(parent.height * 0.34)
        enabled: page.view.hasItems
        model: page.view.listLineItems
        currentIndex: page.view.selectedIndex
        emptyText: qsTr("No line carries a rating that goes to the summary.")
        onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
        // The first line's head stays in sight.
        Component.onCompleted: positionViewAtBeginning()

        delegate: SummaryRow {
            width: listLineItems.width
            selected: index === page.view.selectedIndex
            onClicked: page.view.listLineItems_clickHandler(index)
        }
    }

    Column {
        id: steps
        x: listLineItems.width + Theme.gapSmall
        y: listLineItems.y + listLineItems.height - height
        spacing: Theme.gapSmall

        CustomComponentButtonFontIcon {
            objectName: "cmdPrevious"
            enabled: page.view.hasItems
            text: qsTr("Previous")
            glyph: Icons.up
            labelColor: Theme.accentInk
            buttonColor: Theme.accentWash
            onClicked: page.view.cmdPrevious_clickHandler()
        }

        CustomComponentButtonFontIcon {
            objectName: "cmdNext"
            enabled: page.view.hasItems
            text: qsTr("Next")
            glyph: Icons.down
            labelColor: Theme.accentInk
            buttonColor: Theme.accentWash
            onClicked: page.view.cmdNext_clickHandler()
        }
    }

    TextBox {
        id: textLineText
        objectName: "textLineText"
        x: page.columnX + Theme.margin
        y: page.sideBySide ? 10 : listLineItems.y + listLineItems.height + 7
        width: page.columnWidth - 2 * Theme.margin
        height: Math.round(parent.height * (page.sideBySide ? 0.4 : 0.24))
        visible: page.view.textShown && page.view.selectedIndex >= 0
        readOnly: true
        text: page.view.lineText
        placeholderText: page.view.headHint
    }

    PictureFrame {
        id: imagePicture
        readonly property real frameTop: page.view.textShown ? textLineText.y + textLineText.height + 7
                                                        : (page.sideBySide ? 10 : listLineItems.y + listLineItems.height + 2)
        x: page.columnX + (page.view.textShown ? 10 : 7)
        y: frameTop
        width: (more.visible ? more.x - Theme.gapSmall : page.width - 10) - x
        height: parent.height - y - (page.view.textShown ? 10 : 7)
        visible: page.view.pictureCount > 0
        picture: page.view.picture
        accessibleName: page.view.textShown ? qsTr("Enlarge the picture") : qsTr("Show the text again")
        onClicked: page.view.imagePicture_clickHandler()
    }

    CustomComponentButtonFontIcon {
        id: more
        objectName: "cmdMore"
        x: page.width - width - Theme.gapSmall
        y: imagePicture.y
        visible: page.view.pictureCount > 1 && page.view.textShown
        text: qsTr("Next picture")
        glyph: Icons.forward
        labelColor: Theme.accentInk
        buttonColor: Theme.accentWash
        onClicked: page.view.cmdMore_clickHandler()

        Label {
            objectName: "labelPictureNumber"
            anchors.top: parent.bottom
            anchors.topMargin: Theme.gapSmall
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("%1/%2").arg(page.view.selectedPicture + 1).arg(page.view.pictureCount)
            styleClass: "fontSizeMinusFour"
            color: Theme.mutedInk
        }
    }
}
