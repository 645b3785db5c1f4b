import QtQuick
import Lorvane.Custom
import Lorvane.Views.Account

ScreenPage {
    id: page
    required property MainHomeView view

    screen: view
    title: qsTr("Inspector")
    hasBackButton: false
}
