/*
 * Puts one line's cost estimate on screen and writes each accepted change straight back through
 * the line's setters. The line is taken when the screen is made, and what is shown of it is read
 * from there. The note travels through the phrase field, whose edited signal carries it to the
 * line, while a cost is parsed first and reaches the line only when it parses. A refused text
 * leaves the stored cost alone and raises a flag for its field. In the end commit puts the line
 * into its category. Without a line, the handlers that edit it return at once.
 */
#include "EditCostEstimateView.h"

#include "App.h"
#include "model/CategoryLine.h"
#include "model/LibraryList.h"
#include "settings/ProgramSettings.h"
#include "text/Numbers.h"
#include "text/Texts.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

EditCostEstimateView::EditCostEstimateView()
    : m_line(app().inspection.g_selectedLine)
    , m_text(m_dropDowns, {.join = JoinRule::Note})
{
    connect(&m_text, &PhraseField::edited, this, [this](const QString &text) {
        if (m_line)
            m_line->setCostEstimateNote(text);
    });
}

std::optional<int> EditCostEstimateView::costFromText(QStringView text)
{
    // Takes "12", "12.", ".5" and "-3.7", but no grouping commas, exponents or inner blanks, and
    // no lone sign or point.
    static const QRegularExpression decimal(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)$)"));
    const QString cleaned = WSUtils::cleanStringForFileSave(text).trimmed();
    if (cleaned.isEmpty())
        return 0;
    // "1,500" is no number here, and a cost beyond what the file holds would come back as another one.
    if (!decimal.match(cleaned).hasMatch())
        return std::nullopt;
    // Cuts towards zero, so "12.9" gives 12 and "-3.7" gives -3. The range is tested on the
    // double, because converting one that an int cannot hold is undefined.
    const double whole = std::trunc(toNumber(cleaned));
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(whole);
}

void EditCostEstimateView::entered()
{
    app().g_CurrentViewInContext = this;
    if (!m_line)
        return;
    m_text.setText(WSUtils::cleanMultiLineStringForAndroidTextAreaInput(m_line->sCostEstimateNote));
    auto list = std::make_shared<LibraryList>(m_line->category, m_line->longPrompt,
                                              Constants::LIST_TYPE_COST_EST, m_line->costEstimateListID);
    m_text.setList(std::move(list));
}

QString EditCostEstimateView::prompt() const
{
    return m_line ? WSUtils::uncleanStringForXMLOpen(m_line->prompt) : QString();
}

int EditCostEstimateView::classification() const
{
    // A stored type other than 1 counts as 0, so the result is a valid index into
    // classificationNames.
    return m_line && m_line->nCostEstimateType == 1 ? 1 : 0;
}

QStringList EditCostEstimateView::classificationNames() const
{
    const ProgramSettings &settings = app().settings();
    return {settings.sCTCClassification1, settings.sCTCClassification2};
}

QStringList EditCostEstimateView::costNames() const
{
    const ProgramSettings &settings = app().settings();
    return {settings.sCTCCostType1, settings.sCTCCostType2};
}

QStringList EditCostEstimateView::costs() const
{
    if (!m_line)
        return {QStringLiteral("0"), QStringLiteral("0")};
    return {QString::number(wholePart(m_line->nCostEstimateCost1)),
            QString::number(wholePart(m_line->nCostEstimateCost2))};
}

bool EditCostEstimateView::canCopyNote() const
{
    return m_line && !m_line->note.isEmpty();
}

void EditCostEstimateView::optionCTCClassification_clickHandler(int classification)
{
    if (!m_line || classification == this->classification())
        return;
    m_line->setCostEstimateType(classification == 1 ? 1 : 0);
    emit classificationChanged();
}

void EditCostEstimateView::CostEstimateCost_changeHandler(int which, const QString &typed)
{
    if (!m_line || which < 0 || which > 1)
        return;
    const std::optional<int> cost = costFromText(typed);
    if (cost)
        which == 0 ? m_line->setCostEstimateCost1(*cost) : m_line->setCostEstimateCost2(*cost);
    // The exchange hands back the former flag, so the signal goes out only when a field changes
    // between accepted and refused. Typing "1", "1," and "1,5" stores 1 and signals once.
    if (std::exchange(m_refused[which], !cost) != !cost)
        emit costRefusedChanged();
}

void EditCostEstimateView::cmdCopyTextFromNote_clickHandler()
{
    if (!canCopyNote())
        return;
    const QString note = WSUtils::cleanMultiLineStringForAndroidTextAreaInput(m_line->note);
    // A note already in the field stays, and the copy follows on a new line.
    const QString joined = m_text.text().isEmpty() ? note : m_text.text() + u'\n' + note;
    m_text.text_changeHandler(joined);
}

void EditCostEstimateView::actionBarCmdNext_clickHandler()
{
    app().screens.pop();
}

void EditCostEstimateView::commit()
{
    if (m_line)
        m_line->saveToOpenCategory();
}
