import QtQuick
import Lorvane.Skins

// The answer of a check list or an option list: the mark, which opens the editor, and the answer beside it.
Item {
    id: choice

    property int cell: 0
    property int marksCell: 0
    property bool checkList: true
    property bool answered: false
    property string text: ""
    property bool collapsed: false

    width: 0
    height: parent ? parent.height : 0
    visible: !collapsed && width > 1
    clip: true

    Item {
        objectName: "groupOptImages"
        property int cell: choice.marksCell
        width: choice.height
        height: choice.height
        Accessible.role: Accessible.Button
        Accessible.name: choice.answered ? qsTr("Answered") : qsTr("Not answered")

        Glyph {
            anchors.centerIn: parent
            text: choice.checkList ? (choice.answered ? Icons.checkedBox : Icons.emptyBox)
                                   : (choice.answered ? Icons.checkCircle : Icons.oval)
            color: choice.answered ? Theme.accentInk : Theme.outline
        }
    }

    Label {
        objectName: "labelLineDescription"
        x: choice.height
        width: choice.width - x
        height: choice.height
        text: choice.text
        wrapMode: Text.Wrap
        maximumLineCount: 2
    }
}
