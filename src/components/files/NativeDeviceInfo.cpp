/*
 * Reads a property file of "key=value" lines and keeps the values of a fixed list of keys. Call
 * parse() before value(), which merely looks up what parse() has stored.
 */
#include "NativeDeviceInfo.h"

#include "App.h"

#include "Device.h"

#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

// value() uses the enumerator as an index into this list, so its order must match
// NativeDeviceProperties.
NativeDeviceInfo::NativeDeviceInfo(QString path)
    : m_path(std::move(path))
    , DEVICE_PROPERTIES{{
          {"net.bt.name"_L1},
          {"ro.build.version.release"_L1},
          {"ro.build.display.id"_L1},
          {"ro.build.version.sdk"_L1},
          {"ro.build.description"_L1},
          {"ro.product.model"_L1},
          {"ro.product.brand"_L1},
          {"ro.product.name"_L1},
          {"ro.product.version"_L1},
          {"ro.product.board"_L1},
          {"ro.product.cpu.abi"_L1},
          {"ro.product.manufacturer"_L1},
          {"ro.opengles.version"_L1},
          {"ro.sf.lcd_density"_L1},
          {"dalvik.vm.heapsize"_L1},
      }}
{
}

bool NativeDeviceInfo::parse()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    const QStringList lines = QString::fromUtf8(file.readAll()).replace("\r\n", "\n").split(u'\n');
    for (const QString &line : lines) {
        if (line.contains(u'#'))
            continue;
        // Takes the first key in list order that occurs anywhere in the line. When several lines
        // match the same key, the last one wins.
        const auto property = std::ranges::find_if(
            DEVICE_PROPERTIES, [&](const auto &candidate) { return line.contains(candidate.configKey); });
        // The text between the first and second "=": "ro.product.model=X1" gives "X1", and a line
        // without "=" gives an empty value.
        if (property != DEVICE_PROPERTIES.end())
            property->value = line.section(u'=', 1, 1);
    }
    return true;
}

QString NativeDeviceInfo::value(NativeDeviceProperties property) const
{
    return DEVICE_PROPERTIES.at(static_cast<size_t>(property)).value;
}

QString readAndroidOSVersion()
{
    NativeDeviceInfo info(app().device.propertyFile);
    // "99" stands for a file that could not be opened, not for one that lacks the key.
    return info.parse() ? info.value(NativeDeviceProperties::OS_VERSION) : u"99"_s;
}
