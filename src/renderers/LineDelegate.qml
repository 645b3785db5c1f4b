pragma ComponentBehavior: Bound
import QtQuick
import Lorvane.Skins
import Lorvane.Renderers

// One row of the category editor's line list: the skeleton, or one of the small rows, as its role says.
Item {
    id: delegate

    required property int index
    required property var model
    required property LineRows rows

    // As the list drops a delegate it destroys the model's item first, and the bindings on it run once more with
    // nothing to read.
    readonly property int delegateKind: model?.delegateKind ?? Rows.Default

    objectName: "lineRow"
    width: ListView.view ? ListView.view.width : 0
    height: model?.rowHeight ?? 0

    When {
        active: delegate.delegateKind === Rows.Skeleton

        LineRow {
            width: delegate.width
            height: delegate.height
            line: delegate.model
            rows: delegate.rows
        }
    }

    When {
        active: delegate.delegateKind === Rows.SectionHead

        SectionHeadRow {
            width: delegate.width
            height: delegate.height
            line: delegate.model
        }
    }

    When {
        active: delegate.delegateKind === Rows.Placeholder

        PlaceholderRow {
            width: delegate.width
            height: delegate.height
            line: delegate.model
        }
    }

    When {
        active: delegate.delegateKind === Rows.Default

        Item {
            objectName: "lineDefault"
            width: delegate.width
            height: delegate.height

            Divider {
                anchors.bottom: parent.bottom
                width: parent.width
            }
        }
    }
}
