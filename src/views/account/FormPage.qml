import QtQuick
import Lorvane.Custom
import Lorvane.Skins

// A page that is one form to fill in. Its font follows the size of the screen, not the font setting.
ScreenPage {
    id: page

    // Settled once, so that neither the soft keyboard nor a turn of the device changes the font.
    property bool large
    property int largeFontSize: 24
    readonly property int fontSize: large ? largeFontSize : 16
    default property alias fields: form.content
    // The form stands still at its top, for a field that takes all the room above the soft keyboard.
    property bool pinned

    // Return was pressed.
    signal submitted()

    color: Theme.backdrop
    Component.onCompleted: large = width > 640 && height > 640

    content: FormView {
        id: form
        anchors.fill: parent
        contentHeight: page.pinned ? height : fullHeight

        Keys.onReturnPressed: page.submitted()
        Keys.onEnterPressed: page.submitted()

        // A tap beside the fields lets the soft keyboard go down.
        flickableData: MouseArea {
            z: -1
            width: form.width
            height: Math.max(form.height, form.contentHeight)
            onClicked: forceActiveFocus()
        }
    }
}
