#pragma once

#include <QObject>
#include <QRgb>

#include <optional>

/// The part of the look that comes from the settings. A setting shows only once it has been assigned here;
/// every control then follows at once.
class Styles : public QObject {
    Q_OBJECT
public:
    /// How much larger than the base font a named style class is; nothing for an unknown name.
    static std::optional<int> fontOffset(QStringView styleClass);

    int fontSize() const { return m_fontSize; }
    QRgb buttonColor() const { return m_buttonColor; }
    QRgb iconColor() const { return m_iconColor; }
    QRgb g_ActionBarChromeColor() const { return m_buttonColor; }
    /// The height of a list row. Icons, marks and toolbars size themselves from it too.
    int g_nRendererHeight() const { return m_rowHeight; }
    int g_nTitleBarHeight() const { return m_titleBarHeight; }

    /// Takes the base font size, and the heights that follow from it, from the settings.
    void g_AssignFontSizes();
    /// Takes the colours of the buttons, the title bar and the icons from the settings.
    void g_AssignColorStyles();

signals:
    void changed();

private:
    int m_fontSize = 16;
    int m_rowHeight = 44;
    int m_titleBarHeight = 44;
    QRgb m_buttonColor = 0x11A456;
    QRgb m_iconColor = 0;
};
