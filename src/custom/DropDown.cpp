/*
 * A drop-down stores no open flag: a change of the group's pointer makes each member signal
 * openChanged.
 */
#include "DropDown.h"

#include <utility>

void DropDownGroup::open(const DropDown *dropDown)
{
    if (std::exchange(m_opened, dropDown) != dropDown)
        emit changed();
}

DropDown::DropDown(DropDownGroup &group)
    : QObject(&group)
    , m_group(group)
{
    connect(&group, &DropDownGroup::changed, this, &DropDown::openChanged);
}
