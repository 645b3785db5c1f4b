pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Custom
import Lorvane.Skins

TouchList {
    id: list

    required property FileList files
    // The objectName of every row.
    property string rowName: "fileRow"
    property string glyph: Icons.file
    // A tap leads on to another screen, and does not just select.
    property bool opensFiles: true

    signal tapped(int row)

    model: files.rows
    emptyGlyph: glyph

    delegate: ListRow {
        required property int index
        required property string modelData

        objectName: list.rowName
        width: list.width
        text: modelData
        glyph: list.files.holdsFiles ? list.glyph : ""
        trailingGlyph: list.files.holdsFiles && list.opensFiles ? Icons.forward : ""
        highlighted: index === list.files.selectedRow
        onClicked: list.tapped(index)
    }
}
