import QtQuick
import QtQuick.Layouts
import Lorvane.Skins

// A text that takes its column's width and as many lines as it needs.
Label {
    Layout.fillWidth: true
    wrapMode: Text.Wrap
}
