import QtQuick
import Lorvane.Skins

Rectangle {
    id: splash

    objectName: "splash"
    color: Theme.titleBarColor

    MouseArea {
        anchors.fill: parent
    }

    Logo {
        anchors.centerIn: parent
        color: Theme.inkOn(splash.color)
    }
}
