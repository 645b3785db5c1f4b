#pragma once

#include <QColor>
#include <QObject>
#include <QRgb>
#include <QtQml/qqmlregistration.h>

/// Chooses one colour with three channel sliders or six typed hex digits. The text is its only value: the
/// sliders and the preview follow from it. A tap on the preview confirms, by colorSelected().
class CustomComponentColorPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a screen.")
    Q_PROPERTY(QString text READ GetHexColorValue NOTIFY changed)
    Q_PROPERTY(QColor preview READ preview NOTIFY changed)
    Q_PROPERTY(int red READ red NOTIFY changed)
    Q_PROPERTY(int green READ green NOTIFY changed)
    Q_PROPERTY(int blue READ blue NOTIFY changed)

public:
    using QObject::QObject;

    void SetStartColorValues(QRgb color);
    /// As typed: six hex digits in normal use, fewer when the text was edited down.
    QString GetHexColorValue() const { return m_text; }

    QColor preview() const { return QColor::fromRgb(m_red, m_green, m_blue); }
    int red() const { return m_red; }
    int green() const { return m_green; }
    int blue() const { return m_blue; }

    /// channel: 0 red, 1 green, 2 blue.
    Q_INVOKABLE void slider_changeHandler(int channel, int value);
    Q_INVOKABLE void textButtonColor_changeHandler(const QString &typed);
    Q_INVOKABLE void buttonColorPicker_clickHandler() { emit colorSelected(); }

signals:
    void changed();
    void colorSelected();

private:
    /// Sets the channels from the first six characters.
    void takeChannels();

    QString m_text = QStringLiteral("000000");
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
};
