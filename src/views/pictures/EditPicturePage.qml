pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Custom
import Lorvane.Skins
import Lorvane.Views.Pictures

ScreenPage {
    id: page
    required property EditPictureView view

    readonly property bool textTool: view.textTool

    screen: view
    title: qsTr("Picture")
    overlays: CaptureOverlay {
        width: page.width
        height: page.height
        capture: page.view.capture
    }

    FlatButton {
        id: close
        objectName: "cmdClosePicture"
        x: 8
        y: Theme.gap
        text: qsTr("Close")
        enabled: !page.view.closing
        onClicked: page.view.cmdClosePicture_clickHandler()
    }

    Label {
        id: labelText
        objectName: "labelText"
        visible: !page.view.coverMode
        anchors.left: close.right
        anchors.leftMargin: Theme.gap
        y: close.y
        height: close.height
        text: page.view.fieldCaption
        styleClass: "fontSizeMinusFour"
        color: Theme.mutedInk
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText

        TapHandler {
            onTapped: labelText.forceActiveFocus()
        }
    }

    LineField {
        id: textText
        objectName: "textText"
        visible: !page.view.coverMode
        anchors.left: labelText.right
        anchors.leftMargin: Theme.gap
        anchors.right: more.visible ? more.left : parent.right
        anchors.rightMargin: Theme.gap
        y: close.y
        height: close.height
        text: page.view.fieldText
        inputMethodHints: page.textTool ? Qt.ImhNone : Qt.ImhFormattedNumbersOnly
        placeholderText: page.textTool ? qsTr("Text on the picture") : qsTr("Print height in inches")
        onTextEdited: page.view.textText_changeHandler(text)
        onActiveFocusChanged: if (!activeFocus) page.view.textText_focusOutHandler()
    }

    CustomComponentButtonFontIcon {
        id: more
        objectName: "cmdMore"
        visible: page.view.hasMorePictures
        x: parent.width - width - Theme.gap
        y: close.y
        text: qsTr("Next picture")
        glyph: Icons.forward
        labelColor: Theme.accentInk
        buttonColor: Theme.accentWash
        onClicked: page.view.cmdMore_clickHandler()
    }

    // Goes on to a second line where large type makes the tools wider than the page.
    Flow {
        id: groupTextTools
        objectName: "groupTextTools"
        visible: page.textTool && !page.view.coverMode
        x: 8
        y: close.y + close.height + Theme.gapSmall
        width: parent.width - 2 * x
        height: visible ? Math.max(implicitHeight, Theme.controlHeight) : 0
        spacing: Theme.gap

        CustomComponentButtonFontIcon {
            objectName: "cmdTextPlacement"
            text: qsTr("Place the text")
            buttonColor: Theme.backdrop
            glyph: ""
            onClicked: page.view.cmdPlacement_clickHandler()

            Rectangle {
                anchors.centerIn: parent
                width: 28
                height: 22
                color: "transparent"
                border.color: Theme.mutedInk

                Rectangle {
                    width: 8
                    height: 6
                    x: (parent.width - width) * page.view.placementPoint.x
                    y: (parent.height - height) * page.view.placementPoint.y
                    color: page.view.toolColor
                }
            }
        }

        FlatButton {
            objectName: "cmdTextSize"
            text: page.view.textSizeName
            secondary: true
            onClicked: page.view.cmdTextSize_clickHandler()
        }

        FlatButton {
            objectName: "cmdAddText"
            text: qsTr("Add Text")
            enabled: textText.text !== ""
            onClicked: page.view.cmdAddText_clickHandler()
        }
    }

    LVImageView {
        id: imagePicture
        x: 8
        y: (groupTextTools.visible ? groupTextTools.y + groupTextTools.height + 1 : close.y + close.height + 10)
        width: parent.width - 20
        height: buttons.y - 5 - y
        picture: page.view.picture
        textFactor: labelText.height / 34

        Item {
            objectName: "imagePicture"
            x: imagePicture.pictureRect.x
            width: imagePicture.pictureRect.width
            height: imagePicture.pictureRect.height
            visible: width > 0 && height > 0
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Picture")

            MouseArea {
                anchors.fill: parent
                preventStealing: true
                onPressed: (mouse) => {
                    textText.focus = false
                    page.view.imagePicture_mouseDownHandler(Qt.point(mouse.x / width, mouse.y / height))
                }
                onPositionChanged: (mouse) => page.view.imagePicture_mouseMoveHandler(Qt.point(mouse.x / width, mouse.y / height))
                onReleased: (mouse) => page.view.imagePicture_mouseUpHandler(Qt.point(mouse.x / width, mouse.y / height))
                onCanceled: page.view.imagePicture_mouseUpHandler(Qt.point(-1, -1))
            }
        }
    }

    Binding {
        target: page.view
        property: "pictureArea"
        value: Qt.rect(imagePicture.x + imagePicture.pictureRect.x,
                       Theme.titleBarHeight + imagePicture.y + imagePicture.pictureRect.y,
                       imagePicture.pictureRect.width, imagePicture.pictureRect.height)
    }

    EmptyHint {
        x: Theme.margin
        y: imagePicture.y + Theme.gapLarge
        width: parent.width - 2 * Theme.margin
        visible: !page.view.hasPicture && !page.view.capture.cameraOpen && !page.view.capture.pickerOpen
        glyph: Icons.picture
        text: page.view.coverMode ? qsTr("There is no cover photo.") : qsTr("This picture is no longer there.")
    }

    Row {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 10
        spacing: Theme.gapSmall

        CustomComponentButtonFontIcon {
            objectName: "customDeleteDecorationV8"
            visible: !page.view.coverMode
            width: 56
            height: 56
            text: qsTr("Erase the last mark")
            glyph: Icons.eraser
            fontSize: 38
            onClicked: page.view.cmdDeleteDecoration_clickHandler()
        }

        CustomComponentButtonFontIcon {
            objectName: "customRotatePictureV8"
            visible: !page.view.coverMode
            width: 56
            height: 56
            text: qsTr("Turn the picture")
            glyph: "\uf021"
            fontSize: 38
            onClicked: page.view.cmdRotatePicture_clickHandler()
        }

        CustomComponentButtonFontIcon {
            objectName: "customDeleteV8"
            width: 56
            height: 56
            text: qsTr("Delete the picture")
            glyph: Icons.picture
            fontSize: 40
            secondLabelText: Icons.close
            secondLabelFontSize: 25
            secondLabelColor: "#FF0000"
            enabled: page.view.hasPicture
            onClicked: page.view.customDeleteV8_clickHandler()
        }

        CustomComponentButtonFontIcon {
            objectName: "customDecorationColorV8"
            visible: !page.view.coverMode
            width: 56
            height: 56
            text: qsTr("Markup colour")
            glyph: Icons.brush
            fontSize: 40
            labelColor: page.view.toolColor
            onClicked: page.view.customDecorationColorV8_clickHandler()
        }

        CustomComponentButtonFontIcon {
            objectName: "customDecorationTypeV8"
            visible: !page.view.coverMode
            width: 56
            height: 56
            text: qsTr("Markup type")
            glyph: page.view.toolGlyph
            fontFamily: page.textTool ? "Times New Romans" : Theme.iconFont
            fontSize: 38
            labelColor: page.view.toolColor
            onClicked: page.view.customDecorationTypeV8_clickHandler()
        }
    }

    Rectangle {
        objectName: "scrollerColors"
        visible: page.view.paletteOpen
        width: Math.min(parent.width - 2 * Theme.margin, 5 * 56 + 2 * Theme.gap)
        height: colors.height + 2 * Theme.gap
        x: (parent.width - width) / 2
        y: buttons.y - height - Theme.gap
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.outline

        Grid {
            id: colors
            x: Theme.gap
            y: Theme.gap
            columns: 5
            spacing: 0

            Repeater {
                model: page.view.palette

                Rectangle {
                    id: swatch
                    required property int index
                    required property color modelData
                    objectName: "cmdColor" + (index + 1)
                    width: (colors.parent.width - 2 * Theme.gap) / 5
                    height: 48
                    color: "transparent"
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Colour %1").arg(index + 1)
                    Accessible.onPressAction: page.view.SetColorChange(index)

                    Rectangle {
                        anchors.centerIn: parent
                        width: 36
                        height: 36
                        radius: 18
                        color: swatch.modelData
                        border.color: Theme.outline
                    }

                    TapHandler {
                        onTapped: page.view.SetColorChange(swatch.index)
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "scrollerDecorationType"
        visible: page.view.typeListOpen
        width: 3 * 56 + 2 * Theme.gap
        height: 56 + 2 * Theme.gap
        x: (parent.width - width) / 2
        y: buttons.y - height - Theme.gap
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.outline

        Row {
            x: Theme.gap
            y: Theme.gap

            CustomComponentButtonFontIcon {
                objectName: "customDecorationTypeArrow"
                width: 56
                height: 56
                text: qsTr("Arrow")
                glyph: "\uf178"
                fontSize: 38
                labelColor: page.view.toolColor
                onClicked: page.view.chooseDecorationType(0)
            }

            CustomComponentButtonFontIcon {
                objectName: "customDecorationTypeOval"
                width: 56
                height: 56
                text: qsTr("Ellipse")
                glyph: "\uf10c"
                fontSize: 38
                labelColor: page.view.toolColor
                onClicked: page.view.chooseDecorationType(1)
            }

            CustomComponentButtonFontIcon {
                objectName: "customDecorationTypeText"
                width: 56
                height: 56
                text: qsTr("Text")
                glyph: "T"
                fontFamily: "Times New Romans"
                fontSize: 38
                labelColor: page.view.toolColor
                onClicked: page.view.chooseDecorationType(3)
            }
        }
    }
}
