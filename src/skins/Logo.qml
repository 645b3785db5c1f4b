import QtQuick
import Lorvane.Skins

// The mark and the name. Its size does not follow the font setting.
Column {
    id: logo

    property color color: Theme.accentInk

    spacing: Theme.gap

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 84
        height: 84
        radius: 22
        color: logo.color

        Glyph {
            anchors.fill: parent
            text: Icons.home
            size: 54
            color: Theme.inkOn(logo.color)
        }
    }

    Label {
        text: qsTr("Lorvane Inspector")
        color: logo.color
        font.pixelSize: 26
        font.bold: true
    }
}
