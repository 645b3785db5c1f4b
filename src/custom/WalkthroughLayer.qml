pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lorvane.Custom
import Lorvane.Skins

// The hand and the message box of the guided first use, over the whole page. The hand's finger points up at
// its control, near the control's lower edge. The box keeps clear of both, beside them on the side of the
// page's middle where it fits; with no hand, it stands at the bottom of the page.
Item {
    id: layer

    required property WalkthroughLesson lesson
    required property Item scope
    property real topInset

    readonly property CustomComponentWalkthroughPopup popup: lesson.customComponentWalkthroughPopup
    readonly property CustomComponentWalkthroughHand hand: lesson.labelHand
    readonly property bool handShown: hand.shown && spot.found
    readonly property point fingertip: Qt.point(spot.area.x + spot.area.width / 2,
                                                spot.area.y + spot.area.height - Math.min(spot.area.height * 0.3, Theme.gap + Theme.gapSmall))
    // What the box must leave free.
    readonly property real clearTop: Math.min(spot.area.y, glyph.y)
    readonly property real clearBottom: Math.max(spot.area.y + spot.area.height, glyph.y + glyph.height)
    readonly property real boxNeeds: Math.min(popup.messageHeight, message.implicitHeight) + buttons.implicitHeight + 3 * Theme.gap
    readonly property real roomBelow: height - clearBottom - 2 * Theme.gap
    readonly property real roomAbove: clearTop - topInset - 2 * Theme.gap
    // On the side of the page's middle, so that the controls around the one pointed at stay free.
    readonly property bool boxBelow: fingertip.y <= height / 2 ? roomBelow >= boxNeeds || roomBelow > roomAbove
                                                               : roomAbove < boxNeeds && roomBelow > roomAbove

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
        // The message takes the room it needs up to the height asked for, and scrolls beyond.
        height: Math.max(buttons.implicitHeight + 2 * Theme.gap, Math.min(layer.boxNeeds, room))
        x: (layer.width - width) / 2
        y: !layer.handShown ? layer.height - height - Theme.gap
                            : layer.boxBelow ? layer.clearBottom + Theme.gap : layer.clearTop - height - Theme.gap
        readonly property real room: !layer.handShown ? layer.height - layer.topInset - 2 * Theme.gap
                                                      : layer.boxBelow ? layer.roomBelow : layer.roomAbove
        radius: Theme.radius
        color: layer.popup.background
        border.color: Qt.darker(layer.popup.background, 1.15)
        Accessible.role: Accessible.AlertMessage
        Accessible.name: layer.popup.message

        // Touches on the box stay with it. The page fills the window.
        MouseArea {
            anchors.fill: parent
        }

        Binding {
            target: layer.popup
            property: "area"
            value: Qt.rect(box.x, box.y, box.width, box.height)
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
        // Over a control at the page's foot, the finger goes up into it rather than the hand off the page, but
        // no higher than the control's top edge.
        y: Math.min(layer.fingertip.y, Math.max(layer.height - height, spot.area.y + Theme.gapSmall)) - tip.y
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
