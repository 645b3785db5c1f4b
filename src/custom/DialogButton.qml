import QtQuick
import QtQuick.Layouts
import Lorvane.Skins

// Shares its row equally with the buttons beside it.
FlatButton {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
}
