pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Custom
import Lorvane.Skins

// The frame of every page: the title bar, the page's own children below it, the screen's busy panel over those,
// and its question over everything.
Rectangle {
    id: page

    required property ScreenView screen
    property alias title: titleBar.title
    property bool hasBackButton: true
    // TitleBarButtons for the right end of the title bar.
    property alias actions: titleBar.actionContent
    // Items that lie over the title bar too, such as a Dialog.
    property alias overlays: overlay.data
    default property alias content: body.data
    // The height of the band at the top of the page's own children in which the inspector chooses what the
    // page lists. While the busy panel's work can be cancelled, the panel lies below the band, so that the
    // inspector can choose again without cancelling first; the page disables the band where it must wait.
    property real choiceHeight: 0
    // The foot of the page that the busy panel takes while it leaves the page its touches, so that it lies
    // over nothing of the page.
    property real busyFoot: 0

    // The guided first use limits the screen: its lists stand still meanwhile.
    readonly property bool walkthroughLocked: screen.walkthrough !== null && screen.walkthrough.locked
    readonly property bool covered: !screen.inFront || screen.groupConnecting.coversPage
                                    || screen.askQuestionPopup.shown

    color: Theme.surface
    // Takes the focus out of a field, so that typing cannot go on behind a dialog.
    onCoveredChanged: if (covered) overlay.forceActiveFocus()

    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: titleBar.height
        anchors.bottomMargin: page.busyFoot
    }

    ActionBarSkin {
        id: titleBar
        width: page.width
        actionsEnabled: !page.screen.groupConnecting.coversPage

        navigationContent: TitleBarButton {
            objectName: "actionBarCmdBack"
            visible: page.hasBackButton
            text: qsTr("Back")
            glyph: Icons.back
            onClicked: page.screen.goBack()
        }
    }

    Item {
        id: overlay
        anchors.fill: parent
    }

    When {
        active: page.screen.walkthrough !== null

        WalkthroughLayer {
            width: page.width
            height: page.height
            lesson: page.screen.walkthrough
            scope: page
            topInset: titleBar.height
        }
    }

    When {
        active: page.screen.groupConnecting.shown

        // The back button stays free: it is the way out of a wait that has no Cancel.
        BusyDialog {
            id: busyDialog
            y: titleBar.height + (page.screen.groupConnecting.cancellable ? page.choiceHeight : 0)
            width: page.width
            height: page.height - y
            panel: page.screen.groupConnecting

            Binding {
                target: page
                property: "busyFoot"
                value: busyDialog.modal ? 0 : busyDialog.footHeight
            }
        }
    }

    When {
        active: page.screen.askQuestionPopup.shown

        QuestionDialog {
            width: page.width
            height: page.height
            popup: page.screen.askQuestionPopup
        }
    }

    // A page that is sliding away is only a picture.
    MouseArea {
        anchors.fill: parent
        visible: !page.screen.inFront
    }
}
