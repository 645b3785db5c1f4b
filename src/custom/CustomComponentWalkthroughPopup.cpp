/*
 * Stores the text, sizes and button layout of the message box and signals its page on changes.
 */
#include "CustomComponentWalkthroughPopup.h"

#include "Constants.h"

QColor CustomComponentWalkthroughPopup::background()
{
    return QColor::fromRgb(Constants::WALK_THROUGH_MESSAGE_BACKGROUND_COLOR);
}

void CustomComponentWalkthroughPopup::show(const QString &message)
{
    m_message = message;
    m_shown = true;
    emit changed();
    // Comes after changed(), so that the new message is in place before the page scrolls.
    emit scrollToTop();
}

void CustomComponentWalkthroughPopup::hide()
{
    if (std::exchange(m_shown, false))
        emit changed();
}

void CustomComponentWalkthroughPopup::SetHeight(qreal height)
{
    m_height = height;
    emit changed();
}

void CustomComponentWalkthroughPopup::setWidthPopup(qreal width)
{
    m_width = width;
    emit changed();
}

void CustomComponentWalkthroughPopup::setWidthMainButton(qreal width)
{
    m_mainButtonWidth = width;
    emit changed();
}

void CustomComponentWalkthroughPopup::setupForTwoButtons()
{
    // Uses the width at this moment, so call setWidthPopup() first. A width of 260 gives 240 * 0.5
    // - 3 = 117; two such buttons leave 6 of the 240 between them.
    m_mainButtonWidth = (m_width - 20) * 0.5 - 3;
    m_buttonMessage = QStringLiteral("End Walkthrough");
    m_twoButtons = true;
    emit changed();
}
