#pragma once

#include "CustomComponentToolbarEditLine.h"
#include "EditorTable.h"

#include "CustomComponentChooseColorText.h"
#include "PhraseField.h"
#include "PicturePanel.h"
#include "Screen.h"

#include <QRectF>
#include <QVariantList>

#include <array>
#include <memory>

class CategoryLine;
class LineEditWalkthrough;

/// The editor of one line, for every line type that has a toolbar: its descriptions, rating strip, note and
/// choices, as its class (EditorClass) has them. Every answer goes into the selected line as it is given.
///
/// What shows and what hides follows from one value, `open`: nothing, one of the description lists, the note
/// list or the note colours. Opening one closes the others.
class LineEditor : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(int descriptionCount READ descriptionCount CONSTANT)
    Q_PROPERTY(QStringList descriptionPrompts READ descriptionPrompts CONSTANT)
    Q_PROPERTY(PhraseField *description1 READ description1 CONSTANT)
    Q_PROPERTY(PhraseField *description2 READ description2 CONSTANT)
    Q_PROPERTY(PhraseField *description3 READ description3 CONSTANT)
    Q_PROPERTY(bool hasRating READ hasRating CONSTANT)
    Q_PROPERTY(QVariantList ratingBoxes READ ratingBoxes NOTIFY ratingsChanged)
    Q_PROPERTY(bool hasNote READ hasNote CONSTANT)
    Q_PROPERTY(PhraseField *note READ note CONSTANT)
    Q_PROPERTY(CustomComponentChooseColorText *ChooseColorText READ colorChooser CONSTANT)
    Q_PROPERTY(bool hasOptions READ hasOptions CONSTANT)
    Q_PROPERTY(bool hasCheckBoxes READ hasCheckBoxes CONSTANT)
    Q_PROPERTY(QStringList choiceLabels READ choiceLabels CONSTANT)
    Q_PROPERTY(QVariantList choiceStates READ choiceStates NOTIFY choicesChanged)
    Q_PROPERTY(bool hasPicturePanel READ hasPicturePanel CONSTANT)
    /// Null on an editor without pictures.
    Q_PROPERTY(PicturePanel *pictures READ pictures CONSTANT)
    Q_PROPERTY(CustomComponentToolbarEditLine *ToolBar READ toolbar CONSTANT)
    Q_PROPERTY(Open open READ open NOTIFY shownChanged)
    Q_PROPERTY(bool noteKeyboardUp READ noteKeyboardUp NOTIFY shownChanged)
    Q_PROPERTY(bool promptShown READ promptShown NOTIFY shownChanged)
    Q_PROPERTY(bool description1Shown READ description1Shown NOTIFY shownChanged)
    Q_PROPERTY(bool description2Shown READ description2Shown NOTIFY shownChanged)
    Q_PROPERTY(bool description3Shown READ description3Shown NOTIFY shownChanged)
    Q_PROPERTY(bool noteShown READ noteShown NOTIFY shownChanged)
    Q_PROPERTY(bool pictureShown READ pictureShown NOTIFY shownChanged)
    // The layout tells where its parts came to lie; the editor answers with where the rest goes.
    Q_PROPERTY(qreal noteFlowTop MEMBER m_noteFlowTop WRITE setNoteFlowTop NOTIFY noteLayoutChanged)
    Q_PROPERTY(QRectF promptBox MEMBER m_promptBox WRITE setPromptBox NOTIFY choiceLayoutChanged)
    Q_PROPERTY(QRectF stripBox MEMBER m_stripBox WRITE setStripBox NOTIFY noteLayoutChanged)
    Q_PROPERTY(qreal choiceHeight MEMBER m_choiceHeight WRITE setChoiceHeight NOTIFY choiceLayoutChanged)
    Q_PROPERTY(QRectF noteBox READ noteBox NOTIFY noteLayoutChanged)
    Q_PROPERTY(bool noteMovedUp READ noteMovedUp NOTIFY noteLayoutChanged)
    Q_PROPERTY(QList<QRectF> choicePlaces READ choicePlaces NOTIFY choiceLayoutChanged)
    Q_PROPERTY(qreal answersBottom READ answersBottom NOTIFY choiceLayoutChanged)
    Q_PROPERTY(qreal pictureTop READ pictureTop NOTIFY choiceLayoutChanged)
    Q_PROPERTY(int ratingWidth READ ratingWidth NOTIFY sizeChanged)

public:
    enum class Open { Nothing, Description1, Description2, Description3, NoteList, Colors };
    Q_ENUM(Open)
    using Choices = EditorClass::Choices;
    /// The parts of the screen that may hide.
    enum class Part { Prompt, Description1, Description2, Description3, RatingStrip, Note, Picture };
    Q_ENUM(Part)

    explicit LineEditor(ScreenId id);
    ~LineEditor() override;

    const EditorClass &editorClass() const { return m_class; }

    QString prompt() const;
    int descriptionCount() const { return m_class.descriptions; }
    QStringList descriptionPrompts() const;
    PhraseField *description1() const { return m_descriptions[0]; }
    PhraseField *description2() const { return m_descriptions[1]; }
    PhraseField *description3() const { return m_descriptions[2]; }
    bool hasRating() const { return m_class.rating; }
    /// One for each rating of the set, ten at most: {abb, color, selected}.
    QVariantList ratingBoxes() const;
    bool hasNote() const { return m_class.note; }
    PhraseField *note() const { return m_note; }
    CustomComponentChooseColorText *colorChooser() const { return m_colors; }
    bool hasOptions() const { return m_class.choices == Choices::Options; }
    bool hasCheckBoxes() const { return m_class.choices == Choices::CheckBoxes; }
    /// Six at most.
    QStringList choiceLabels() const;
    /// A Boolean for each label: ticked, or chosen.
    QVariantList choiceStates() const;
    bool hasPicturePanel() const { return m_class.hasPicturePanel(); }
    PicturePanel *pictures() const { return m_pictures; }
    CustomComponentToolbarEditLine *toolbar() const { return m_toolbar; }
    Open open() const;
    /// The soft keyboard is up for the note.
    bool noteKeyboardUp() const { return m_keyboardUp && m_typingInNote; }

    /// Whether that part of the screen shows now.
    bool shows(Part part) const;
    bool promptShown() const
    {
        return shows(Part::Prompt) && !(m_class.movedNoteHidesAbove && noteMovedUp());
    }
    bool description1Shown() const { return shows(Part::Description1); }
    bool description2Shown() const { return shows(Part::Description2); }
    bool description3Shown() const { return shows(Part::Description3); }
    bool noteShown() const { return shows(Part::Note); }
    bool pictureShown() const { return shows(Part::Picture); }

    /// The width of a rating box on this screen.
    int ratingWidth() const;
    /// The note's top and height, from the top that the flow of the layout gives it and the rating strip's
    /// top: its share of the screen, the room left where that does not fit, or higher up for the keyboard.
    QRectF noteBox() const;
    bool noteMovedUp() const;
    /// The places of the choices below the note, else the rating strip, else the prompt, in the screen's
    /// coordinates. `choiceHeight` is the height that a choice needs where the rows do not set it.
    QList<QRectF> choicePlaces() const;
    /// The lowest edge of the choices; 0 without choices.
    qreal choicesBottom() const;
    /// The lowest edge of the descriptions, the rating strip, the note and the choices.
    qreal answersBottom() const;
    /// The picture lies below every answer.
    qreal pictureTop() const { return answersBottom() + 4; }

    void setNoteFlowTop(qreal top);
    void setPromptBox(QRectF box);
    void setStripBox(QRectF box);
    void setChoiceHeight(qreal height);

    /// Empties the line and the screen's fields. When the line refuses, because a hold changes an answer
    /// right now, nothing changes at all.
    Q_INVOKABLE void Clear();

    Q_INVOKABLE void rating_clickHandler(int box);
    Q_INVOKABLE void opt_clickHandler(int box);
    Q_INVOKABLE void actionBarCmdNext_clickHandler();
    /// Closes whatever is open.
    Q_INVOKABLE void background_clickHandler();
    /// A tap on the note while the walkthrough keeps the keyboard down.
    Q_INVOKABLE void noteCover_clickHandler();

    void swiped(Swipe way) override;

signals:
    void ratingsChanged();
    /// A rating box was tapped, after ratingsChanged().
    void ratingTapped();
    void choicesChanged();
    void shownChanged();
    void noteLayoutChanged();
    void choiceLayoutChanged();

protected:
    void entered() override;

private:
    void setUpDescriptions();
    void setUpNote();
    void noteEdited(const QString &text);
    enum class Typing { Description, Note };
    void setTypingIn(Typing field);
    void keyboardShown();
    void keyboardHidden();
    bool swipesBlocked() const;
    /// Keeps what the layout measured, and tells those who depend on it.
    template <typename Value>
    void measured(Value &member, Value value, void (LineEditor::*changed)());
    CategoryLine &line() const { return *m_line; }

    const EditorClass &m_class;
    const std::shared_ptr<CategoryLine> m_line;
    DropDownGroup *m_dropDowns;
    std::array<PhraseField *, 3> m_descriptions{};
    PhraseField *m_note = nullptr;
    CustomComponentChooseColorText *m_colors = nullptr;
    PicturePanel *m_pictures;
    CustomComponentToolbarEditLine *m_toolbar;
    qreal m_noteFlowTop = 0;
    QRectF m_promptBox;
    QRectF m_stripBox;
    qreal m_choiceHeight = 0;
    bool m_keyboardUp = false;
    bool m_typingInNote = false;
    bool m_typingInDescription = false;
    /// Only the rating, description and note editor has a lesson.
    std::unique_ptr<LineEditWalkthrough> m_walkthrough;
};
