pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Account

ScreenPage {
    id: page
    required property ProgramSettingsView view

    screen: view
    title: qsTr("Settings")
    color: Theme.backdrop

    actions: TitleBarButton {
        objectName: "cmdDone"
        text: qsTr("Done")
        glyph: Icons.check
        onClicked: page.view.cmdDone_clickHandler()
    }

    // A colour setting with the brush that opens the picker, drawn in that colour.
    component ColorRow: Item {
        id: colorRow

        property alias text: caption.text
        property alias buttonName: brush.objectName
        property color color

        signal clicked()

        Layout.fillWidth: true
        implicitHeight: Math.max(Theme.rowHeight, caption.implicitHeight)

        Label {
            id: caption
            anchors.left: parent.left
            anchors.right: brush.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
        }

        CustomComponentButtonFontIcon {
            id: brush
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.rowHeight
            height: Theme.rowHeight - Theme.gapSmall
            text: caption.text
            glyph: Icons.brush
            fontSize: Theme.rowHeight * 0.6
            buttonColor: Theme.surface
            labelColor: colorRow.color
            onClicked: colorRow.clicked()
        }
    }

    FormView {
        id: form
        anchors.fill: parent

        SettingsSection {
            title: qsTr("Cloud account")

            FormField {
                objectName: "txtUserName"
                captionName: "labelUserName"
                caption: qsTr("User name")
                text: page.view.userName
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                onTextEdited: page.view.txtUserName_changeHandler(text)
                onEditingFinished: page.view.credentials_focusOutHandler()
            }

            FormField {
                objectName: "txtPass"
                captionName: "labelPassword"
                caption: qsTr("Password")
                text: page.view.password
                echoMode: TextInput.Password
                onTextEdited: page.view.txtPass_changeHandler(text)
                onEditingFinished: page.view.credentials_focusOutHandler()
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                // Its own width while that fits; at large type it shares the card's width and wraps.
                FlatButton {
                    objectName: "cmdTestConnection"
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    text: page.view.testOutcome === 1 ? qsTr("Test: Successful")
                        : page.view.testOutcome === 2 ? qsTr("Test: Failed") : qsTr("Test the account")
                    secondary: page.view.testOutcome !== 0
                    destructive: page.view.testOutcome === 2
                    glyph: page.view.testOutcome === 1 ? Icons.checkCircle : Icons.cloud
                    onClicked: page.view.cmdTestConnection_clickHandler()
                }
            }

            Label {
                objectName: "labelCloudAddressPrompt"
                Layout.fillWidth: true
                text: qsTr("Cloud: %1").arg(page.view.cloudAddress)
                textFormat: Text.PlainText
                styleClass: "fontSizeMinusTwo"
                color: Theme.mutedInk
                elide: Text.ElideMiddle
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Cloud address; double tap to change it")

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -Theme.gapSmall
                    onDoubleClicked: page.view.labelCloudAddressPrompt_doubleClickHandler()
                }
            }
        }

        SettingsSection {
            objectName: "groupChooseInspector"
            visible: page.view.choosesInspector
            title: qsTr("Inspector")

            LinkRow {
                objectName: "cmdChooseInspector"
                text: page.view.inspectorName
                glyph: Icons.edit
                last: true
                onClicked: page.view.cmdChooseInspector_clickHandler()
            }
        }

        SettingsSection {
            title: qsTr("Display")

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Label {
                    Layout.fillWidth: true
                    text: qsTr("Font size")
                    wrapMode: Text.Wrap
                }

                CustomComponentButtonFontIcon {
                    objectName: "imageHeFontSizeDecrease"
                    text: qsTr("Smaller font")
                    glyph: Icons.minus
                    enabled: page.view.fontSize > 10
                    onClicked: page.view.imageHeFontSizeDecrease_clickHandler()
                }

                Label {
                    objectName: "labelFontSize"
                    Layout.minimumWidth: Theme.touchTarget
                    horizontalAlignment: Text.AlignHCenter
                    text: page.view.fontSize
                    font.bold: true
                }

                CustomComponentButtonFontIcon {
                    objectName: "imageFontSizeIncrease"
                    text: qsTr("Larger font")
                    glyph: Icons.plus
                    enabled: page.view.fontSize < 40
                    onClicked: page.view.imageFontSizeIncrease_clickHandler()
                }
            }

            Label {
                Layout.fillWidth: true
                text: qsTr("Row height")
            }

            Slider {
                objectName: "sliderLineHeightFactor"
                Layout.fillWidth: true
                from: 0
                to: page.view.largestLineHeightPosition
                value: page.view.lineHeightPosition
                Accessible.name: qsTr("Row height")
                onPressedChanged: {
                    page.view.slider_pressedHandler(pressed)
                    if (!pressed)
                        page.view.sliderLineHeightFactor_changeHandler(value)
                }
            }

            Label {
                Layout.fillWidth: true
                text: qsTr("Tap and hold speed")
            }

            Slider {
                objectName: "sliderTapAndHoldSpeedFactor"
                Layout.fillWidth: true
                from: 0
                to: page.view.largestTapAndHoldPosition
                value: page.view.tapAndHoldPosition
                Accessible.name: qsTr("Tap and hold speed")
                onPressedChanged: {
                    page.view.slider_pressedHandler(pressed)
                    if (!pressed)
                        page.view.sliderTapAndHoldSpeedFactor_changeHandler(value)
                }
            }

            FormField {
                objectName: "textImageHeight"
                captionName: "labelImageHeight"
                caption: qsTr("Picture height (inches)")
                text: page.view.imageHeightText
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                onTextEdited: page.view.textImageHeight_changeHandler(text)
            }
        }

        SettingsSection {
            title: qsTr("Colours")

            ColorRow {
                objectName: "hGroupButtonColor"
                buttonName: "cmdButtonColor"
                text: qsTr("Buttons and title bar")
                color: page.view.buttonColor
                onClicked: page.view.cmdButtonColor_clickHandler()
            }

            ColorRow {
                objectName: "hGroupIconColor"
                buttonName: "cmdIconColor"
                text: qsTr("Icons")
                color: page.view.iconColor
                onClicked: page.view.cmdIconColor_clickHandler()
            }
        }

        SettingsSection {
            title: qsTr("Inspections")

            CheckBox {
                objectName: "optDefaultRating"
                Layout.fillWidth: true
                text: qsTr("A description sets the first rating")
                marked: page.view.useDefaultRating
                onClicked: page.view.optDefaultRating_clickHandler()
            }

            CheckBox {
                objectName: "chkCoverPagePhoto"
                Layout.fillWidth: true
                text: qsTr("Cover page photo")
                marked: page.view.coverPagePhoto
                onClicked: page.view.chkCoverPagePhoto_clickHandler()
            }

            CheckBox {
                objectName: "chkEnableWalkThrough"
                Layout.fillWidth: true
                text: qsTr("Enable Walkthrough")
                marked: page.view.walkThrough
                onClicked: page.view.chkEnableWalkThrough_clickHandler()
            }
        }

        Card {
            Layout.fillWidth: true
            padding: 1
            spacing: 0

            LinkRow {
                objectName: "cmdPDFSettings"
                text: qsTr("PDF report settings")
                glyph: Icons.pdf
                onClicked: page.view.cmdPDFSettings_clickHandler()
            }

            LinkRow {
                objectName: "cmdShowIntroVideo"
                text: qsTr("What's new")
                glyph: Icons.info
                onClicked: page.view.cmdShowIntroVideo_clickHandler()
            }

            LinkRow {
                objectName: "cmdLeaveAppReview"
                text: qsTr("Review the app")
                glyph: Icons.comment
                last: true
                onClicked: page.view.cmdLeaveAppReview_clickHandler()
            }
        }
    }

    overlays: When {
        active: page.view.pickingColor

        Rectangle {
            width: page.width
            height: page.height
            color: Theme.scrim

            MouseArea {
                anchors.fill: parent
            }

            ColorPicker {
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.margin, Theme.formWidth)
                picker: page.view.customComponentColorPicker
            }
        }
    }
}
