pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Account

ScreenPage {
    id: page
    required property ContactUsEmailViewSend view

    screen: view
    title: qsTr("Report an Issue")

    TextBox {
        objectName: "txtContent"
        anchors.fill: parent
        anchors.margins: Theme.margin
        text: page.view.txtContent
        readOnly: true
    }
}
