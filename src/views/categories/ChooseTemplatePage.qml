import QtQuick
import QtQuick.Templates as T
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Categories

ScreenPage {
    id: page
    required property ChooseTemplateView view

    // One of the three sources, side by side in a track.
    component Source: T.AbstractButton {
        id: source

        property bool marked

        implicitHeight: Math.max(Theme.touchTarget, caption.implicitHeight + 2 * Theme.gap)
        padding: Theme.gapSmall
        focusPolicy: Qt.TabFocus
        Accessible.role: Accessible.RadioButton
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: marked

        contentItem: Label {
            id: caption
            text: source.text
            color: source.marked ? Theme.inkOn(Theme.accent) : Theme.ink
            font.bold: source.marked
            horizontalAlignment: Text.AlignHCenter
            // A large font wraps between words and shrinks a word that is still too wide.
            wrapMode: Text.WordWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideNone
        }

        background: Rectangle {
            radius: Theme.radius
            color: source.marked ? Theme.accent : source.down || source.visualFocus ? Theme.pressed : "transparent"
        }
    }

    screen: view
    title: qsTr("Choose Template")
    choiceHeight: rule.y

    Rectangle {
        id: sources
        objectName: "optionLocation"

        readonly property int inset: 3

        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin
        height: choices.height + 2 * inset
        radius: Theme.radius + inset
        color: Theme.backdrop
        border.color: Theme.rule

        Row {
            id: choices
            x: sources.inset
            y: sources.inset

            readonly property real segmentWidth: (sources.width - 2 * sources.inset) / 3
            readonly property real segmentHeight: Math.max(local.implicitHeight, cloud.implicitHeight,
                                                           install.implicitHeight)

            Source {
                id: local
                objectName: "optionLocal"
                width: choices.segmentWidth
                height: choices.segmentHeight
                text: qsTr("Device")
                marked: page.view.source === ChooseTemplateView.Local
                onClicked: page.view.optionLocal_clickHandler()
            }

            Source {
                id: cloud
                objectName: "optionCloud"
                width: choices.segmentWidth
                height: choices.segmentHeight
                text: qsTr("Cloud Drive")
                marked: page.view.source === ChooseTemplateView.Cloud
                onClicked: page.view.optionCloud_clickHandler()
            }

            Source {
                id: install
                objectName: "optionInstall"
                width: choices.segmentWidth
                height: choices.segmentHeight
                text: qsTr("Default Set")
                marked: page.view.source === ChooseTemplateView.Install
                onClicked: page.view.optionInstall_clickHandler()
            }
        }
    }

    Divider {
        id: rule
        y: sources.y + sources.height + Theme.gap
        width: parent.width
    }

    FileListView {
        objectName: "listTemplates"
        anchors.fill: parent
        anchors.topMargin: rule.y + rule.height
        files: page.view.listTemplates
        rowName: "templateRow"
        enabled: page.view.listEnabled
        // A cloud list is empty only while it is on its way.
        emptyText: page.view.source === ChooseTemplateView.Local
                   ? qsTr("There are no templates on this device. Choose the cloud drive or the default set to download one.")
                   : ""
        onTapped: row => page.view.listTemplates_clickHandler(row)
    }
}
