pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Skins
import Lorvane.Views.Editors

// The rating boxes of a line: full strength while the rating is selected, faint otherwise.
Item {
    id: strip

    required property LineEditor view

    objectName: "groupRating"
    implicitWidth: boxes.implicitWidth

    Row {
        id: boxes
        height: strip.height
        spacing: 5

        Repeater {
            model: strip.view.ratingBoxes

            delegate: MouseArea {
                id: box

                required property int index
                required property var modelData

                objectName: "rating" + (index + 1)
                width: strip.view.ratingWidth
                height: strip.height
                Accessible.role: Accessible.CheckBox
                Accessible.name: modelData.abb
                Accessible.checked: modelData.selected
                onClicked: strip.view.rating_clickHandler(index + 1)

                Rectangle {
                    objectName: "rating" + (box.index + 1) + "Rect"
                    anchors.fill: parent
                    radius: 3
                    color: box.modelData.color
                    opacity: box.modelData.selected ? 1 : 0.2
                }

                Label {
                    anchors.fill: parent
                    text: box.modelData.abb
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    styleClass: "fontSizeMinusTwo"
                    font.bold: true
                    elide: Text.ElideNone
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    color: box.modelData.selected ? Theme.inkOn(box.modelData.color) : Theme.ink
                }
            }
        }
    }
}
