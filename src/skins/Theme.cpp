/*
 * Supplies the sizes and colours that follow the settings, reading app().styles on each call and
 * deriving the rest. Nothing is cached, so passing on the one change signal of the styles is
 * enough for bindings to read fresh values.
 */
#include "Theme.h"

#include "App.h"
#include "text/Colors.h"

#include <QDirIterator>
#include <QFontDatabase>

#include <algorithm>

namespace {

/// Moves each channel the given share of the way to white, dropping the fraction.
QColor brightened(const QColor &color, double share)
{
    // With a share of 0.2, a channel of 101 becomes 131.8 and is cut to 131.
    const auto channel = [share](int value) { return static_cast<int>(value + (255 - value) * share); };
    return {channel(color.red()), channel(color.green()), channel(color.blue())};
}

bool isLight(const QColor &color)
{
    // The limit lies well above the middle, so medium fills still count as dark and take white
    // ink: pure green weighs about 150, yellow about 226.
    return 0.299 * color.red() + 0.587 * color.green() + 0.114 * color.blue() > 170;
}

} // namespace

Theme::Theme(QObject *parent)
    : QObject(parent)
{
    connect(&app().styles, &Styles::changed, this, &Theme::changed);
}

void Theme::loadFonts()
{
    static bool loaded = false;
    if (std::exchange(loaded, true))
        return;
    for (QDirIterator fonts(":/fonts"); fonts.hasNext();)
        QFontDatabase::addApplicationFont(fonts.next());
}

int Theme::fontSize() const
{
    return app().styles.fontSize();
}

int Theme::rowHeight() const
{
    return app().styles.g_nRendererHeight();
}

int Theme::titleBarHeight()
{
    return std::max(TouchTarget, app().styles.g_nTitleBarHeight());
}

int Theme::controlHeight() const
{
    // Up to a font size of 14 the touch target decides; from 15 on the height grows with the font.
    return std::max(TouchTarget, fontSize() + 30);
}

QColor Theme::accent() const
{
    return app().styles.buttonColor();
}

QColor Theme::titleBarColor() const
{
    return app().styles.g_ActionBarChromeColor();
}

QColor Theme::titleBarTopColor() const
{
    return brightened(titleBarColor(), 0.2);
}

QColor Theme::iconColor() const
{
    return app().styles.iconColor();
}

QColor Theme::accentInk() const
{
    // A light accent has its brightness divided by 2.4, a dark one only by 1.25.
    return accent().darker(isLight(accent()) ? 240 : 125);
}

QColor Theme::accentWash() const
{
    return brightened(accentInk(), 0.88);
}

int Theme::fontOffset(const QString &styleClass) const
{
    const auto offset = Styles::fontOffset(styleClass);
    if (!offset)
        qWarning() << "There is no style class" << styleClass;
    return offset.value_or(0);
}

QColor Theme::inkOn(const QColor &fill) const
{
    return isLight(fill) ? Ink : Surface;
}

QColor Theme::legibleIconColor(const QColor &color) const
{
    return WSUtils::legibleIconColor(color.rgb());
}
