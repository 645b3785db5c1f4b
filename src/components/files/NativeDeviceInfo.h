#pragma once

#include <QString>

#include <array>

/// The properties of Android's system property file, in the order in which a line is tested for them.
enum class NativeDeviceProperties {
    OS_NAME,
    OS_VERSION,
    OS_BUILD,
    OS_SDK_VERSION,
    OS_SDK_DESCRIPTION,
    PRODUCT_MODEL,
    PRODUCT_BRAND,
    PRODUCT_NAME,
    PRODUCT_VERSION,
    PRODUCT_BOARD,
    PRODUCT_CPU,
    PRODUCT_MANUFACTURER,
    OPENGLES_VERSION,
    LCD_DENSITY,
    DALVIK_HEAPSIZE,
};

struct NativeDevicePropertiesData {
    QLatin1String configKey;
    QString value;
};

/// Reads Android's system property file.
class NativeDeviceInfo {
public:
    explicit NativeDeviceInfo(QString path);

    /// False when the file cannot be read. A line gives its value to the first property whose key it holds,
    /// and the last such line wins.
    [[nodiscard]] bool parse();
    QString value(NativeDeviceProperties property) const;

private:
    QString m_path;
    std::array<NativeDevicePropertiesData, 15> DEVICE_PROPERTIES;
};

/// The version for `g_AndroidOSVersion`: "99" on a device without the property file.
QString readAndroidOSVersion();
