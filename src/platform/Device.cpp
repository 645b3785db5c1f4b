/*
 * Holds facts about the device that are plain settable fields, and signals only real changes.
 */
#include "Device.h"

#include <QSysInfo>

Device::Device()
    : osDescription(QSysInfo::productType() == u"ios" ? "iPhone OS " + QSysInfo::productVersion()
                                                      : QSysInfo::prettyProductName())
{
}

void Device::setPortraitLocked(bool locked)
{
    if (std::exchange(m_portraitLocked, locked) != locked)
        emit portraitLockedChanged();
}

void Device::requestPermission(Permission permission)
{
    // A withheld camera permission is requested only when a viewfinder is set; the photo library
    // needs no such condition.
    if (withheldPermissions.contains(permission)
        && (permission != Permission::Camera || !viewfinder.isEmpty()))
        emit permissionRequested(permission);
}
