import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lorvane.Skins

// A centred column of controls that scrolls when it does not fit.
Flickable {
    id: form

    default property alias content: column.data
    property alias spacing: column.spacing
    // What the column needs.
    readonly property real fullHeight: column.implicitHeight + 2 * Theme.margin

    contentHeight: fullHeight
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    T.ScrollIndicator.vertical: ScrollIndicator {}

    ColumnLayout {
        id: column
        parent: form.contentItem
        x: (form.width - width) / 2
        y: Theme.margin
        width: Math.min(form.width - 2 * Theme.margin, Theme.formWidth)
        spacing: Theme.margin
    }
}
