import QtQuick
import Lorvane.Skins

// The title bar: navigation at the left, the title, actions at the right.
Rectangle {
    id: bar

    property string title
    property alias navigationContent: navigation.data
    property alias actionContent: actions.data
    property alias actionsEnabled: actions.enabled

    implicitHeight: Theme.titleBarHeight
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.titleBarTopColor }
        GradientStop { position: 80 / 255; color: Theme.titleBarColor }
    }

    Row {
        id: navigation
    }

    Label {
        objectName: "titleDisplay"
        x: navigation.width || Theme.margin
        width: actions.x - x - Theme.gapSmall
        height: bar.height
        text: bar.title
        color: Theme.inkOn(Theme.titleBarColor)
        font.bold: true
        maximumLineCount: 1
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Row {
        id: actions
        anchors.right: bar.right
    }

    Rectangle {
        anchors.top: bar.bottom
        width: bar.width
        height: 3
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.pressed }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
