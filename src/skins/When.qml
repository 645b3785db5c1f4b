import QtQuick

// Makes its one child, as a sibling in its own place, only while `active` holds. A Loader would do, but Qt 6.4's
// refuses the components of a file with `pragma ComponentBehavior: Bound`.
Repeater {
    property bool active

    model: active ? 1 : 0
}
