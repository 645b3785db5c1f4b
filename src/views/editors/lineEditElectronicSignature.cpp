/*
 * Collects pen strokes for one signature line as a list of codes and hands the list to
 * SignatureRecords on Save or Next. Press, move and release append to m_codes, and codesChanged
 * lets the view redraw after each change.
 */
#include "lineEditElectronicSignature.h"

#include "EditorLayout.h"

#include "App.h"
#include "model/Category.h"
#include "model/SignatureRecords.h"
#include "text/Texts.h"

#include <cmath>

// A line must be selected before this screen is made. m_line is declared before m_codes, so it is
// already set when the stored codes are read through it.
lineEditElectronicSignature::lineEditElectronicSignature()
    : m_line(app().inspection.g_selectedLine)
    , m_codes(m_line->oSignature.aFrags)
{
}

QString lineEditElectronicSignature::signaturePrompt() const
{
    return m_line->prompt2;
}

QString lineEditElectronicSignature::namePrompt() const
{
    return m_line->prompt;
}

QString lineEditElectronicSignature::name() const
{
    return WSUtils::cleanStringForFileSave(m_line->desc);
}

qreal lineEditElectronicSignature::aspectRatio() const
{
    const qreal ratio = m_line->oSignature.dHeight / m_line->oSignature.dWidth;
    return std::isfinite(ratio) && ratio > 0 ? ratio : 0;
}

void lineEditElectronicSignature::addPoint(QPointF point, QSizeF pad)
{
    // Codes hold fractions of the pad, not pixels: x = 50 on a pad 200 wide is passed on as 0.25.
    // The pad's sides must not be zero.
    m_codes.append(EditorLayout::pointCode(point.x() / pad.width(), point.y() / pad.height()));
}

void lineEditElectronicSignature::pad_pressHandler(QPointF point, QSizeF pad)
{
    // Without this code the first point would be joined to the end of the stroke before it.
    m_codes.append(LVSignature::PenUp);
    addPoint(point, pad);
    bMouseDown = true;
    emit codesChanged();
}

void lineEditElectronicSignature::pad_moveHandler(QPointF point, QSizeF pad)
{
    // Outside the pad the stroke waits; it goes on where the finger comes back.
    if (!bMouseDown || !QRectF(QPointF(), pad).contains(point))
        return;
    addPoint(point, pad);
    emit codesChanged();
}

void lineEditElectronicSignature::pad_releaseHandler(QPointF point, QSizeF pad)
{
    // The flag is cleared even when the release is outside the pad. That stroke then gets no
    // closing PenUp, and the one added by the next press separates the two.
    if (!std::exchange(bMouseDown, false) || !QRectF(QPointF(), pad).contains(point))
        return;
    addPoint(point, pad);
    m_codes.append(LVSignature::PenUp);
    emit codesChanged();
}

void lineEditElectronicSignature::textDescription2_changeHandler(const QString &text)
{
    m_line->setDescription1(text);
}

void lineEditElectronicSignature::cmdClear_clickHandler()
{
    // A single code is the state that clearing leaves behind, so a second Clear changes nothing.
    if (m_codes.size() == 1)
        return;
    SignatureRecords::clear(*m_line);
    m_codes = {LVSignature::PenUp};
    emit codesChanged();
}

void lineEditElectronicSignature::cmdSave_clickHandler()
{
    SignatureRecords::save(*m_line, m_codes);
    app().screens.pop();
}

void lineEditElectronicSignature::actionBarCmdNext_clickHandler()
{
    SignatureRecords::save(*m_line, m_codes);
    if (const auto &category = app().inspection.g_selectedCategory)
        category->changeLineView(1);
}
