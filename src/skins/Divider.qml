import QtQuick
import Lorvane.Skins

Rectangle {
    implicitHeight: 1
    color: Theme.rule
}
