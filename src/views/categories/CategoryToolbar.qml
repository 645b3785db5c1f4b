pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Categories

// What works on the whole inspection, one glyph each. A swipe that begins here moves no screen.
Rectangle {
    id: toolbar

    required property ChooseCategoryViewV8 view

    objectName: "ToolBar"
    implicitHeight: Math.max(Theme.touchTarget, Theme.rowHeight) + 1
    color: Theme.surface

    SwipeBarrier {
        anchors.fill: parent
    }

    Row {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        height: parent.height - 1

        readonly property real buttonWidth: Math.min(toolbar.width / 8, Theme.touchTarget * 1.6)

        ToolbarButton {
            objectName: "cmdEmailV8"
            text: qsTr("E-mail PDF")
            glyph: Icons.pdf
            onClicked: toolbar.view.EmailPDF()
        }
        ToolbarButton {
            objectName: "cmdUploadV8"
            text: qsTr("Upload")
            glyph: Icons.upload
            onClicked: toolbar.view.Upload()
        }
        ToolbarButton {
            objectName: "cmdReviewV8"
            text: qsTr("Review")
            glyph: Icons.list
            onClicked: toolbar.view.Review()
        }
        ToolbarButton {
            objectName: "cmdCompletenessCheck"
            text: qsTr("Completeness check")
            glyph: Icons.checkedBox
            onClicked: toolbar.view.CompletenessCheck()
        }
        ToolbarButton {
            objectName: "cmdPicsV8"
            text: qsTr("Pictures")
            glyph: Icons.picture
            onClicked: toolbar.view.Pictures()
        }
        ToolbarButton {
            objectName: "cmdFinalV8"
            text: qsTr("Final comments")
            glyph: Icons.comment
            onClicked: toolbar.view.FinalComments()
        }
        ToolbarButton {
            objectName: "cmdSaveV8"
            text: qsTr("Save As")
            glyph: Icons.save
            onClicked: toolbar.view.SaveAs()
        }
        ToolbarButton {
            objectName: "cmdProgramSettingsV8"
            text: qsTr("Program settings")
            glyph: Icons.settings
            onClicked: toolbar.view.ProgramSettings()
        }

        component ToolbarButton: CustomComponentButtonFontIcon {
            width: buttons.buttonWidth
            height: buttons.height
            labelColor: Theme.accentInk
        }
    }

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
