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

    objectName: "lineRow"
    width: ListView.view ? ListView.view.width : 0
    height: model.rowHeight

    When {
        active: delegate.model.delegateKind === Rows.Skeleton

        LineRow {
            width: delegate.width
            height: delegate.height
            line: delegate.model
            rows: delegate.rows
        }
    }

    When {
        active: delegate.model.delegateKind === Rows.SectionHead

        SectionHeadRow {
            width: delegate.width
            height: delegate.height
            line: delegate.model
        }
    }

    When {
        active: delegate.model.delegateKind === Rows.Placeholder

        PlaceholderRow {
            width: delegate.width
            height: delegate.height
            line: delegate.model
        }
    }

    When {
        active: delegate.model.delegateKind === Rows.Default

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
