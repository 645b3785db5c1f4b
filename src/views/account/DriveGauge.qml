import QtQuick
import QtQuick.Layouts
import Lorvane.Skins
import Lorvane.Views.Account

// How full the cloud drive is.
Card {
    id: gauge
    required property MainHomeView view

    padding: Theme.gap + Theme.gapSmall

    RowLayout {
        spacing: Theme.gap

        Glyph {
            Layout.leftMargin: Theme.margin - gauge.padding
            Layout.preferredWidth: size * 1.3
            text: Icons.cloud
            color: Theme.accentInk
        }

        ColumnLayout {
            spacing: Theme.gapSmall

            Label {
                objectName: "labelMemoryUsedOnCloudDrive"
                Layout.fillWidth: true
                text: gauge.view.gaugeText
                styleClass: "fontSizeMinusTwo"
                wrapMode: Text.Wrap
            }

            Rectangle {
                objectName: "ProgressBarCloudDriveMemory"
                implicitWidth: gauge.view.gaugeWidth
                implicitHeight: 6
                radius: height / 2
                color: Theme.rule

                Rectangle {
                    objectName: "recProgressBar"
                    width: gauge.view.gaugeBarWidth
                    height: parent.height
                    radius: height / 2
                    color: gauge.view.lowOnSpace ? Theme.danger : Theme.accentInk
                }
            }

            Label {
                objectName: "lblLowCloudDriveSpace"
                Layout.fillWidth: true
                visible: gauge.view.lowOnSpace
                text: qsTr("Warning: Your cloud drive has less than 2 MB Free.")
                styleClass: "fontSizeMinusFour"
                color: Theme.danger
                wrapMode: Text.Wrap
            }
        }
    }
}
