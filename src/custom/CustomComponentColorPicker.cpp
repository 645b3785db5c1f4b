/*
 * Keeps a hex text and three channels in step: a slider rewrites the text, and six typed digits
 * rewrite the channels.
 */
#include "CustomComponentColorPicker.h"

namespace {

QString hexPair(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
}

} // namespace

void CustomComponentColorPicker::SetStartColorValues(QRgb color)
{
    // Expects zero alpha bits. Padding turns 0x00FF80 into "00ff80", so that takeChannels() finds
    // each channel at its fixed place.
    m_text = QStringLiteral("%1").arg(color, 6, 16, QLatin1Char('0'));
    takeChannels();
}

void CustomComponentColorPicker::slider_changeHandler(int channel, int value)
{
    // Above 255 hexPair() would give three digits and shift the channels behind it.
    const int clamped = std::clamp(value, 0, 255);
    (channel == 0 ? m_red : channel == 1 ? m_green : m_blue) = clamped;
    m_text = hexPair(m_red) + hexPair(m_green) + hexPair(m_blue);
    emit changed();
}

void CustomComponentColorPicker::textButtonColor_changeHandler(const QString &typed)
{
    QString digits;
    for (const QChar character : typed) {
        if (isxdigit(character.toLatin1()) && character.unicode() < 128)
            digits += character;
    }
    m_text = digits.left(6);
    // With fewer digits, such as "ff80", the text changes but the channels and the preview keep
    // the last complete colour.
    if (m_text.size() == 6)
        takeChannels();
    else
        emit changed();
}

void CustomComponentColorPicker::takeChannels()
{
    m_red = m_text.mid(0, 2).toInt(nullptr, 16);
    m_green = m_text.mid(2, 2).toInt(nullptr, 16);
    m_blue = m_text.mid(4, 2).toInt(nullptr, 16);
    emit changed();
}
