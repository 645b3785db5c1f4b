import QtQuick
import QtQuick.Layouts
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Account

ScreenPage {
    id: page
    required property StartupLicenseAgreementView view

    screen: view
    title: qsTr("End User License Agreement")
    color: Theme.backdrop

    ReadingPane {
        noticeName: "lblLicenseNotice"
        notice: page.view.notice
        textName: "license"
        text: page.view.license

        FlatButton {
            objectName: "cmdClose"
            Layout.fillWidth: true
            text: qsTr("Close")
            onClicked: page.view.goBack()
        }
    }
}
