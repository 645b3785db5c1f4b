#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class PicturePanel;

/// The strip across the top of a line editor: pictures, the cost estimate, clearing and deleting the line.
/// Clearing and deleting ask first, in the strip itself, and only one question is open at a time.
class CustomComponentToolbarEditLine : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A line editor has one.")
    Q_PROPERTY(Question question READ question NOTIFY questionChanged)
    Q_PROPERTY(bool costEstimateShown MEMBER m_costEstimateShown CONSTANT)
    Q_PROPERTY(bool deleteShown MEMBER m_deleteShown CONSTANT)
    Q_PROPERTY(bool picturesShown READ picturesShown CONSTANT)

public:
    enum class Question { None, Clear, Delete };
    Q_ENUM(Question)

    /// `clear` empties the line and the editor's fields. The selected line is the one acted on. The picture
    /// buttons take pictures for the panel; without one there are none.
    CustomComponentToolbarEditLine(QObject *parent, std::function<void()> clear, bool deleteShown,
                                   PicturePanel *pictures);

    bool picturesShown() const { return m_pictures != nullptr; }

    Question question() const { return m_question; }

    Q_INVOKABLE void cmdTakePictureV8_clickHandler();
    Q_INVOKABLE void cmdCameraRollV8_clickHandler();
    Q_INVOKABLE void cmdEditCostEstimateV8_clickHandler();
    Q_INVOKABLE void cmdClearV8_clickHandler() { ask(Question::Clear); }
    Q_INVOKABLE void cmdDeleteV8_clickHandler() { ask(Question::Delete); }
    Q_INVOKABLE void cmdClearDeclined_clickHandler() { ask(Question::None); }
    Q_INVOKABLE void cmdDeleteDeclined_clickHandler() { ask(Question::None); }
    Q_INVOKABLE void cmdClearConfirm_clickHandler();
    /// Opens the editor of the line that takes the deleted one's place, or closes the editor.
    Q_INVOKABLE void cmdDeleteConfirm_clickHandler();

signals:
    void questionChanged();

private:
    void ask(Question question);

    std::function<void()> m_clear;
    PicturePanel *m_pictures;
    Question m_question = Question::None;
    bool m_costEstimateShown = false;
    bool m_deleteShown = true;
};
