import QtQuick
import Lorvane.Skins

// The narrow strip at a row's edge that marks the lines of an inserted component.
Item {
    property bool inComponent: false

    width: 7
    height: parent ? parent.height : 0

    Rectangle {
        objectName: "fullComponentLine"
        x: 1
        width: 4
        height: parent.height
        visible: parent.inComponent
        color: Theme.accent
    }
}
