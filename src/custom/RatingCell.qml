import QtQuick
import Lorvane.Skins

// The rating square of a line row, or the empty square that keeps the column of rows without a rating.
Item {
    id: square

    property int cell: 0
    property bool empty: false
    property string text: ""
    property string styleClass: "fontSizeStandard"
    property color fill: "#dbdbdb"
    property bool collapsed: false
    // While its hold runs the square stands out to the right, over the room the other cells left.
    property real offset: 0

    width: 0
    height: parent ? parent.height : 0
    visible: !collapsed && width > 1
    Accessible.role: Accessible.StaticText
    Accessible.name: empty ? "" : qsTr("Rating %1").arg(text)

    Rectangle {
        x: square.offset + 4
        y: 4
        width: square.width - 8
        height: square.height - 8
        radius: 4
        color: square.empty ? "transparent" : square.fill
        border.width: square.empty ? 1 : 0
        border.color: Theme.rule

        Label {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            styleClass: square.styleClass
            text: square.empty ? "" : square.text
            color: Theme.inkOn(parent.color)
            elide: Text.ElideNone
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
        }
    }
}
