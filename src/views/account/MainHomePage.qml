pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Account

ScreenPage {
    id: page
    required property MainHomeView view

    readonly property bool sideBySide: width > height

    screen: view
    title: qsTr("Inspector")
    hasBackButton: false
    color: Theme.backdrop

    actions: TitleBarButton {
        objectName: "cmdSettings"
        text: qsTr("Settings")
        glyph: Icons.settings
        onClicked: page.view.cmdSettings_clickHandler()
    }

    // Takes the room that the controls leave.
    HomeBanner {
        id: banner
        width: page.sideBySide ? Math.round(parent.width * 0.4) : parent.width
        height: page.sideBySide ? parent.height
                                : Math.max(implicitHeight, Math.min(parent.height - form.contentHeight, parent.height * 0.5))
    }

    FormView {
        id: form
        anchors.fill: parent
        anchors.leftMargin: page.sideBySide ? banner.width : 0
        anchors.topMargin: page.sideBySide ? Math.max(0, (parent.height - contentHeight) / 2) : banner.height
        spacing: Theme.gap + Theme.gapSmall

        RowLayout {
            objectName: "groupOpenNewButtons"
            spacing: form.spacing

            HomeTile {
                objectName: "cmdNew"
                text: qsTr("New")
                hint: qsTr("Start an inspection")
                glyph: Icons.plus
                primary: true
                compact: page.height < 700
                onClicked: page.view.cmdNew_clickHandler()
            }

            HomeTile {
                objectName: "cmdOpen"
                text: qsTr("Open")
                hint: qsTr("Carry on with one")
                glyph: Icons.folder
                compact: page.height < 700
                onClicked: page.view.cmdOpen_clickHandler()
            }
        }

        Card {
            Layout.fillWidth: true
            padding: 1
            spacing: 0

            LinkRow {
                objectName: "cmdFileManager"
                text: qsTr("File Manager")
                glyph: Icons.copy
                onClicked: page.view.cmdFileManager_clickHandler()
            }

            LinkRow {
                objectName: "labelContactUs"
                text: qsTr("Contact Us")
                glyph: Icons.comment
                last: true
                onClicked: page.view.labelContactUs_clickHandler()
            }
        }

        DriveGauge {
            Layout.fillWidth: true
            view: page.view
        }

        Label {
            objectName: "labelProgramVersion"
            Layout.alignment: Qt.AlignHCenter
            text: page.view.programVersionString
            styleClass: "fontSizeMinusFour"
            color: Theme.mutedInk
        }
    }

    overlays: When {
        active: page.view.introOffered

        Dialog {
            objectName: "groupIntroVideo"
            width: page.width
            height: page.height
            textName: "labelVideoMessage"
            text: qsTr("There is a short intro video that will help you learn about some of the new features.\r\nDo you want to watch it now?\r\nYou can view the video anytime from within Settings.")

            DialogButton {
                objectName: "cmdCancelShowVideo"
                text: qsTr("Not Now")
                secondary: true
                onClicked: page.view.cmdCancelShowVideo_clickHandler()
            }

            DialogButton {
                objectName: "cmdShowVideo"
                text: qsTr("Watch")
                onClicked: page.view.cmdShowVideo_clickHandler()
            }
        }
    }
}
