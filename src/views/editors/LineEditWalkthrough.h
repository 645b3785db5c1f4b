#pragma once

#include "LineEditor.h"
#include "WalkthroughLesson.h"

/// The line editor's steps of the guided first use, on a rating, description and note line. The first half
/// asks for a rating, a description, a note, the blue note colour and a picture, one after the other; which
/// step the hand stands at follows from the line as it is, so the lesson picks up wherever the line stands.
/// After the picture lessons, the second half points at Next on the sample line and at Back on any other.
///
/// While it limits the screen, the toolbar is covered (but for the camera at the picture step), the note
/// takes no typing, and Next and a double tap on a note phrase ask first.
class LineEditWalkthrough : public WalkthroughLesson {
    Q_OBJECT
public:
    static const QString SampleLine;
    static const QString ColorQuestion;

    explicit LineEditWalkthrough(LineEditor &editor);

    void start();
    /// Places the hand and the message for the step that the line has reached.
    void placeHand();
    /// Runs `next` at once, or asks first while the first half limits the screen.
    void next(const Action &next);
    /// A tap on the note: it asks instead of bringing up the keyboard.
    void noteTapped();
    /// Whether a double tap on a note phrase is held back.
    bool holdsNoteDoubleTap();

private:
    enum class Step { Rate, DescriptionList, Description, NoteList, Note, ColorList, Color, Picture };
    Step step() const;
    bool isSecondHalf() const;
    bool hasBlueNote() const;
    /// A list or the colours opened or closed; the colours may not close on any but blue.
    void dropDownToggled();
    /// The picture step frees the camera and tells to take a picture; any other covers it again.
    void selectedNoteColor(bool show);
    void say(const QString &message);

    LineEditor &m_editor;
    bool m_placing = false;
    LineEditor::Open m_open = LineEditor::Open::Nothing;
};
