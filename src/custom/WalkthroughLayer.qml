pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lorvane.Custom
import Lorvane.Skins

// The hand and the message box of the guided first use, over the whole page. The hand's finger points at the
// middle of its control. The box keeps clear of both: below the title bar when the control lies in the lower
// half of the page, at the bottom otherwise.
Item {
    id: layer

    required property WalkthroughLesson lesson
    required property Item scope
    property real topInset

    readonly property CustomComponentWalkthroughPopup popup: lesson.customComponentWalkthroughPopup
    readonly property CustomComponentWalkthroughHand hand: lesson.labelHand
    readonly property bool handShown: hand.shown && spot.found
    readonly property point fingertip: Qt.point(spot.area.x + spot.area.width / 2, spot.area.y + spot.area.height / 2)
    // What the box must leave free.
    readonly property real clearTop: handShown ? spot.area.y : height
    readonly property real clearBottom: handShown ? Math.max(spot.area.y + spot.area.height, glyph.y + glyph.height) : topInset
    readonly property bool boxAtTop: handShown && fingertip.y > height / 2

    HandSpot {
        id: spot
        anchors.fill: parent
        scope: layer.scope
        hand: layer.hand
    }

    Rectangle {
        id: box
        objectName: "customComponentWalkthroughPopup"
        visible: layer.popup.shown
        width: Math.min(layer.popup.widthPopup, layer.width - 2 * Theme.margin)
        // The message keeps the height asked for; the button row takes what it needs.
        height: Math.max(buttons.implicitHeight + 2 * Theme.gap,
                         Math.min(layer.popup.messageHeight + buttons.implicitHeight + 3 * Theme.gap,
                                  layer.boxAtTop ? layer.clearTop - layer.topInset - 2 * Theme.gap
                                                 : layer.height - layer.clearBottom - 2 * Theme.gap))
        x: (layer.width - width) / 2
        y: layer.boxAtTop ? layer.topInset + Theme.gap : layer.height - height - Theme.gap
        radius: Theme.radius
        color: layer.popup.background
        border.color: Qt.darker(layer.popup.background, 1.15)
        Accessible.role: Accessible.AlertMessage
        Accessible.name: layer.popup.message

        // Touches on the box stay with it.
        MouseArea {
            anchors.fill: parent
        }

        Flickable {
            id: scroller
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            height: parent.height - buttons.implicitHeight - 3 * Theme.gap
            contentHeight: message.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            T.ScrollIndicator.vertical: ScrollIndicator {}

            Label {
                id: message
                objectName: "TextAreaMessage"
                width: scroller.width
                text: layer.popup.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }

            Connections {
                target: layer.popup
                function onScrollToTop() { scroller.contentY = 0 }
            }
        }

        RowLayout {
            id: buttons
            x: Theme.gap
            y: parent.height - height - Theme.gap
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gap

            FlatButton {
                objectName: "cmdStopWalkthrough"
                Layout.fillWidth: true
                Layout.preferredWidth: layer.popup.widthMainButton
                secondary: layer.popup.twoButtons
                text: layer.popup.buttonMessage
                onClicked: layer.popup.cmdStopWalkthrough_clickHandler()
            }

            FlatButton {
                objectName: "cmdSecond"
                Layout.fillWidth: true
                Layout.preferredWidth: layer.popup.widthMainButton
                visible: layer.popup.twoButtons
                text: qsTr("Visit Website")
                onClicked: layer.popup.cmdSecond_clickHandler()
            }
        }
    }

    Glyph {
        id: glyph
        objectName: "labelHand"

        // Where the finger points, in this item.
        readonly property point tip: Qt.point(width * 0.36, 0)

        visible: layer.handShown
        size: 2 * Theme.fontSize
        x: layer.fingertip.x - tip.x
        y: layer.fingertip.y - tip.y
        text: layer.hand.glyphShown ? Icons.hand : ""
        color: layer.hand.color
        style: Text.Outline
        styleColor: Theme.surface
        verticalAlignment: Text.AlignTop
        // Keeps its size while the glyph blinks.
        width: size
        height: size
    }
}
