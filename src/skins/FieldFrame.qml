import QtQuick
import Lorvane.Skins

// The outline of an entry field.
Rectangle {
    property bool active

    radius: Theme.radius
    color: enabled ? Theme.surface : Theme.backdrop
    border.width: active ? 2 : 1
    border.color: active ? Theme.accentInk : Theme.outline
}
