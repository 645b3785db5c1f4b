import QtQuick
import QtQuick.Templates as T
import Lorvane.Skins

// Stays faintly visible whenever there is more to scroll to.
T.ScrollIndicator {
    id: indicator

    implicitWidth: 7
    padding: 2
    minimumSize: 0.05
    visible: size > 0 && size < 1

    contentItem: Rectangle {
        radius: width / 2
        color: Theme.mutedInk
        opacity: indicator.active ? 0.7 : 0.25
    }
}
