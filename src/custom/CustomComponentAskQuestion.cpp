/*
 * Holds one open question at a time and reports its answer at most once, since answering closes it
 * first.
 */
#include "CustomComponentAskQuestion.h"

void CustomComponentAskQuestion::askQuestion(const QString &question, const QString &tag)
{
    m_question = question;
    m_tag = tag;
    m_shown = true;
    emit changed();
}

void CustomComponentAskQuestion::answer(Answer answer)
{
    if (!std::exchange(m_shown, false))
        return;
    emit changed();
    // The tag is emptied before the receiver runs, so a question asked from there keeps its own
    // tag.
    emit answered(answer, std::exchange(m_tag, {}));
}
