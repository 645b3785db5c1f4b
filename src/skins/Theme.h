#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The design tokens: every colour, font and spacing that a page uses comes from here.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // What the inspector can change in the settings.
    Q_PROPERTY(int fontSize READ fontSize NOTIFY changed)
    Q_PROPERTY(int rowHeight READ rowHeight NOTIFY changed)
    Q_PROPERTY(int titleBarHeight READ titleBarHeight NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(QColor titleBarColor READ titleBarColor NOTIFY changed)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY changed)
    // What follows from that.
    Q_PROPERTY(int controlHeight READ controlHeight NOTIFY changed)
    Q_PROPERTY(QColor titleBarTopColor READ titleBarTopColor NOTIFY changed)
    Q_PROPERTY(QColor accentInk READ accentInk NOTIFY changed)
    Q_PROPERTY(QColor accentWash READ accentWash NOTIFY changed)

    Q_PROPERTY(QColor surface MEMBER Surface CONSTANT)
    Q_PROPERTY(QColor backdrop MEMBER Backdrop CONSTANT)
    Q_PROPERTY(QColor pressed MEMBER Pressed CONSTANT)
    Q_PROPERTY(QColor rule MEMBER Rule CONSTANT)
    Q_PROPERTY(QColor outline MEMBER Outline CONSTANT)
    Q_PROPERTY(QColor ink MEMBER Ink CONSTANT)
    Q_PROPERTY(QColor mutedInk MEMBER MutedInk CONSTANT)
    Q_PROPERTY(QColor danger MEMBER Danger CONSTANT)
    Q_PROPERTY(QColor scrim MEMBER Scrim CONSTANT)

    Q_PROPERTY(int gapSmall MEMBER GapSmall CONSTANT)
    Q_PROPERTY(int gap MEMBER Gap CONSTANT)
    Q_PROPERTY(int margin MEMBER Margin CONSTANT)
    Q_PROPERTY(int gapLarge MEMBER GapLarge CONSTANT)
    Q_PROPERTY(int radius MEMBER Radius CONSTANT)
    Q_PROPERTY(int touchTarget MEMBER TouchTarget CONSTANT)
    Q_PROPERTY(int formWidth MEMBER FormWidth CONSTANT)
    Q_PROPERTY(qreal disabledOpacity MEMBER DisabledOpacity CONSTANT)

    Q_PROPERTY(QString textFont MEMBER TextFont CONSTANT)
    Q_PROPERTY(QString markFont MEMBER MarkFont CONSTANT)
    Q_PROPERTY(QString iconFont MEMBER IconFont CONSTANT)

public:
    static constexpr QColor Surface{0xFF, 0xFF, 0xFF};
    static constexpr QColor Backdrop{0xF3, 0xF5, 0xF4};
    static constexpr QColor Pressed{0x10, 0x20, 0x18, 0x1C};
    static constexpr QColor Rule{0xE2, 0xE6, 0xE4};
    static constexpr QColor Outline{0xB8, 0xC1, 0xBC};
    static constexpr QColor Ink{0x1D, 0x24, 0x21};
    static constexpr QColor MutedInk{0x62, 0x6D, 0x68};
    static constexpr QColor Danger{0xC6, 0x28, 0x28};
    static constexpr QColor Scrim{0x10, 0x18, 0x14, 0x73};

    static constexpr int GapSmall = 4;
    static constexpr int Gap = 8;
    static constexpr int Margin = 16;
    static constexpr int GapLarge = 24;
    static constexpr int Radius = 8;
    static constexpr int TouchTarget = 44;
    /// A form does not grow wider than this on a tablet.
    static constexpr int FormWidth = 560;
    static constexpr qreal DisabledOpacity = 0.4;

    static inline const QString TextFont = QStringLiteral("Lato");
    /// For text marks on pictures.
    static inline const QString MarkFont = QStringLiteral("Roboto");
    static inline const QString IconFont = QStringLiteral("FontAwesome");

    explicit Theme(QObject *parent = nullptr);

    /// Registers the built-in fonts; later calls do nothing.
    static void loadFonts();

    int fontSize() const;
    int rowHeight() const;
    static int titleBarHeight();
    /// The height of a button or a field of one line.
    int controlHeight() const;
    QColor accent() const;
    QColor titleBarColor() const;
    QColor titleBarTopColor() const;
    QColor iconColor() const;
    /// The accent, dark enough for text and marks on white.
    QColor accentInk() const;
    /// A pale tint of the accent, for what is selected or complete.
    QColor accentWash() const;

    /// A style class's font size is fontSize plus this.
    Q_INVOKABLE int fontOffset(const QString &styleClass) const;
    /// White, or dark ink where the fill is too light for white.
    Q_INVOKABLE QColor inkOn(const QColor &fill) const;
    /// The colour itself, or light grey where it could not be told from white.
    Q_INVOKABLE QColor legibleIconColor(const QColor &color) const;

signals:
    void changed();
};
