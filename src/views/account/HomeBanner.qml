pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Skins

// The logo above a street of houses, in the title bar's colour.
Rectangle {
    id: banner

    readonly property real houseWidth: Math.min(84, Math.max(30, (height - logo.height) * 0.3))

    implicitHeight: logo.height + 2 * Theme.gapLarge
    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.titleBarColor }
        GradientStop { position: 1; color: Qt.darker(Theme.titleBarColor, 1.2) }
    }

    Repeater {
        model: Math.ceil(banner.width / (1.15 * banner.houseWidth)) + 1

        Rectangle {
            id: house
            required property int index

            x: (index * 1.15 - 0.4) * banner.houseWidth
            anchors.bottom: banner.bottom
            width: banner.houseWidth
            height: width * [0.6, 0.85, 0.55, 0.7, 0.95][index % 5]
            color: Qt.darker(Theme.titleBarColor, index % 2 ? 1.32 : 1.42)

            // A square on its corner: the upper half is the roof.
            Rectangle {
                anchors.horizontalCenter: house.horizontalCenter
                anchors.verticalCenter: house.top
                width: house.width * Math.SQRT1_2
                height: width
                rotation: 45
                antialiasing: true
                color: house.color
            }

            Rectangle {
                x: house.width * 0.41
                width: house.width * 0.18
                height: width * 1.2
                radius: 1
                color: Qt.lighter(Theme.titleBarColor, house.index % 3 ? 1 : 1.35)
            }
        }
    }

    Logo {
        id: logo
        anchors.centerIn: banner
        anchors.verticalCenterOffset: -0.6 * banner.houseWidth
        color: Theme.inkOn(Theme.titleBarColor)
    }
}
