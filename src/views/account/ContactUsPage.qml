pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Account

ScreenPage {
    id: page
    required property ContactUsView view

    screen: view
    title: qsTr("Contact Us")
    color: Theme.backdrop

    FormView {
        anchors.fill: parent

        Card {
            Layout.fillWidth: true
            padding: 1
            spacing: 0

            LinkRow {
                objectName: "labelWebSupport"
                text: qsTr("Support web page")
                glyph: Icons.globe
                onClicked: page.view.labelWebSupport_clickHandler()
            }

            LinkRow {
                objectName: "labelSocial"
                text: qsTr("Follow us")
                glyph: Icons.comment
                onClicked: page.view.labelSocial_clickHandler()
            }

            LinkRow {
                objectName: "labelEmail"
                text: page.view.supportEmail
                glyph: Icons.mail
                onClicked: page.view.labelEmail_clickHandler()
            }

            LinkRow {
                objectName: "labelPhoneNumber"
                text: page.view.phoneNumber
                glyph: Icons.phone
                last: true
                onClicked: page.view.labelPhoneNumber_clickHandler()
            }
        }

        Card {
            Layout.fillWidth: true
            padding: 1
            spacing: 0

            LinkRow {
                objectName: "techSupportReport"
                text: qsTr("Report an issue")
                glyph: Icons.question
                last: true
                onClicked: page.view.techSupportReport_clickHandler()
            }
        }
    }
}
