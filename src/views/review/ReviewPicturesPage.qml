import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Review

ScreenPage {
    id: page
    required property ReviewPicturesView view

    readonly property bool empty: view.pictureCount === 0

    screen: view
    title: qsTr("Review Pictures")

    Rectangle {
        objectName: "backFill"
        width: parent.width * page.view.progress
        height: labelCounter.height
        color: Theme.accentWash
    }

    Label {
        id: labelCounter
        objectName: "labelCounter"
        width: parent.width
        height: Theme.controlHeight
        visible: !page.empty
        horizontalAlignment: Text.AlignHCenter
        text: page.view.counterText
    }

    EmptyHint {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gapLarge, Theme.formWidth)
        visible: page.empty
        glyph: Icons.picture
        text: page.view.counterText
    }

    PictureFrame {
        objectName: "pictureFrame"
        x: 10
        y: labelCounter.height + 10
        width: steps.x - Theme.gapSmall - x
        height: parent.height - y - 10
        visible: !page.empty
        centered: true
        picture: page.view.picture
        accessibleName: page.view.counterText
    }

    Column {
        id: steps
        x: page.width - width - Theme.gapSmall
        y: labelCounter.height + 10
        spacing: 10

        CustomComponentButtonFontIcon {
            objectName: "cmdPrevious"
            enabled: !page.empty
            text: qsTr("Previous")
            glyph: Icons.back
            labelColor: Theme.accentInk
            buttonColor: Theme.accentWash
            onClicked: page.view.cmdPrevious_clickHandler()
        }

        CustomComponentButtonFontIcon {
            objectName: "cmdNext"
            enabled: !page.empty
            text: qsTr("Next")
            glyph: Icons.forward
            labelColor: Theme.accentInk
            buttonColor: Theme.accentWash
            onClicked: page.view.cmdNext_clickHandler()
        }
    }
}
