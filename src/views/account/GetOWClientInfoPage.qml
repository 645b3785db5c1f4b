pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lorvane.Skins
import Lorvane.Views.Account

FormPage {
    id: page
    required property GetOWClientInfoView view

    screen: view
    title: qsTr("Inspection Data")
    largeFontSize: 28
    onSubmitted: view.cmdContinue_clickHandler()

    Paragraph {
        objectName: "lblTitle"
        text: page.view.lblTitle
        textFormat: Text.PlainText
        font.pixelSize: page.fontSize + 2
        font.bold: true
        color: text.startsWith("Error") ? Theme.danger : Theme.ink
    }

    Card {
        Layout.fillWidth: true
        spacing: Theme.margin

        Repeater {
            model: [
                { name: "textClientName", caption: qsTr("Client name"), hints: Qt.ImhNone },
                { name: "textClientEmail", caption: qsTr("Client e-mail (optional)"), hints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase },
                { name: "textPropertyAddress", caption: qsTr("Property address"), hints: Qt.ImhNone },
                { name: "textPropertyCity", caption: qsTr("City"), hints: Qt.ImhNone },
                { name: "textPropertyState", caption: qsTr("State"), hints: Qt.ImhNone },
                { name: "textPropertyZip", caption: qsTr("Zip code"), hints: Qt.ImhPreferNumbers }
            ]

            FormField {
                required property int index
                required property var modelData

                objectName: modelData.name
                captionName: modelData.name + "Caption"
                caption: modelData.caption
                font.pixelSize: page.fontSize
                inputMethodHints: modelData.hints
                fill: page.view.fieldFailed[index] === true ? "#ff0000" : Theme.surface
                onTextEdited: page.view.field_changeHandler(index, text)
            }
        }
    }

    FlatButton {
        objectName: "cmdContinue"
        Layout.fillWidth: true
        text: qsTr("Continue")
        fontSize: page.fontSize
        onClicked: page.view.cmdContinue_clickHandler()
    }

    Paragraph {
        objectName: "labelNote"
        text: qsTr("The client and property go to your inspection firm, and fill in the General Information of this inspection.")
        color: Theme.mutedInk
        font.pixelSize: page.fontSize - 2
    }
}
