/*
 * Edits one inspection line: it fills the fields from the selected line, writes answers back as
 * they are given, and works out where the note, the choices and the picture go. The editor class
 * decides which parts exist, and fields for the others stay null. The layout reports measured
 * boxes through the setters and reads back noteBox(), choicePlaces() and answersBottom(). Changes
 * run one way, from shownChanged() to noteLayoutChanged() to choiceLayoutChanged(), since the
 * choices hang below the note and the picture below the choices. A line must be selected before an
 * editor is made, because the constructor dereferences it.
 */
#include "LineEditor.h"

#include "EditorLayout.h"
#include "LineEditWalkthrough.h"

#include "App.h"
#include "Keyboard.h"
#include "model/Category.h"
#include "model/LibraryList.h"
#include "model/RatingSet.h"
#include "text/Texts.h"

#include <QColor>

#include <algorithm>

using namespace Constants;

namespace {

constexpr int MaxRatings = 10;

/// A component's location line is not a line of its own: it keeps its place and takes no pictures of its own,
/// though it shows those it has.
bool isLocation(const CategoryLine &line)
{
    return line.flexType == FLEX_LINE_TYPE_COMPONENT_LOCATION;
}
constexpr int MaxChoices = 6;

int rowHeight()
{
    return app().styles.g_nRendererHeight();
}

std::shared_ptr<LibraryList> phraseList(const CategoryLine &line, const QString &prompt, int type, int id)
{
    if (id == CategoryLinePiece::NoList)
        return nullptr;
    return std::make_shared<LibraryList>(line.category, prompt, type, id);
}

} // namespace

// Members are built in the order of their declaration, so the line and the picture panel are ready
// when the toolbar takes them. The shared pointer keeps this line alive and in the editor even
// after another one is selected.
LineEditor::LineEditor(ScreenId id)
    : m_class(*EditorClass::of(id))
    , m_line(app().inspection.g_selectedLine)
    , m_dropDowns(new DropDownGroup(this))
    , m_pictures(m_class.hasPicturePanel() ? new PicturePanel(this) : nullptr)
    , m_toolbar(new CustomComponentToolbarEditLine(
          this, [this] { Clear(); }, !isLocation(*m_line),
          m_class.pictureButtons && !isLocation(*m_line) ? m_pictures : nullptr))
{
    setUpDescriptions();
    setUpNote();
    connect(m_dropDowns, &DropDownGroup::changed, this, &LineEditor::shownChanged);
    connect(m_toolbar, &CustomComponentToolbarEditLine::questionChanged, this, &LineEditor::shownChanged);
    connect(&app().keyboard, &Keyboard::shown, this, &LineEditor::keyboardShown);
    connect(&app().keyboard, &Keyboard::hidden, this, &LineEditor::keyboardHidden);
    connect(this, &Screen::sizeChanged, this, &LineEditor::shownChanged);
    connect(this, &Screen::sizeChanged, this, &LineEditor::choiceLayoutChanged);
    connect(this, &LineEditor::shownChanged, this, &LineEditor::noteLayoutChanged);
    connect(this, &LineEditor::noteLayoutChanged, this, &LineEditor::choiceLayoutChanged);
    // The keyboard may be up already when the screen is made, and then no shown signal tells of
    // it.
    m_keyboardUp = app().keyboard.isUp();
    if (id == ScreenId::lineEditQA1RN) {
        // Comes last because the lesson connects to the description and note fields that the
        // set-up calls above create.
        m_walkthrough = std::make_unique<LineEditWalkthrough>(*this);
        m_note->setDoubleTapHold([this] { return m_walkthrough->holdsNoteDoubleTap(); });
    }
}

void LineEditor::entered()
{
    if (m_walkthrough && WalkthroughLesson::isOn())
        m_walkthrough->start();
}

// Stores the new value and emits the given signal if it differs from the old one. Setting the same
// box twice is silent, which lets the layout and the editor answer each other without going round
// forever.
template <typename Value>
void LineEditor::measured(Value &member, Value value, void (LineEditor::*changed)())
{
    if (std::exchange(member, value) != value)
        emit(this->*changed)();
}

void LineEditor::setNoteFlowTop(qreal top)
{
    measured(m_noteFlowTop, top, &LineEditor::noteLayoutChanged);
}

void LineEditor::setPromptBox(QRectF box)
{
    measured(m_promptBox, box, &LineEditor::choiceLayoutChanged);
}

void LineEditor::setStripBox(QRectF box)
{
    measured(m_stripBox, box, &LineEditor::noteLayoutChanged);
}

void LineEditor::setChoiceHeight(qreal height)
{
    // The height of a check box also decides whether a picture fits below the grid; the choices follow.
    measured(m_choiceHeight, height, &LineEditor::shownChanged);
}

// Defined here, where LineEditWalkthrough is a complete type; the header merely declares it, and
// the unique_ptr could not delete it there.
LineEditor::~LineEditor() = default;

// The arrays hold three entries, so the class may ask for at most three descriptions; slots beyond
// its count stay null.
void LineEditor::setUpDescriptions()
{
    const QString prompts[]{line().longPrompt, line().longPrompt2, line().longPrompt3};
    const int lists[]{line().descList1ID, line().descList2ID, line().descList3ID};
    const QString answers[]{line().desc, line().desc2, line().desc3};
    void (CategoryLine::*const setters[])(const QString &){
        &CategoryLine::setDescription1, &CategoryLine::setDescription2, &CategoryLine::setDescription3};

    const PhraseField::Rules rules{.join = JoinRule::Description, .rowReplaces = true};
    for (int n = 0; n < m_class.descriptions; ++n) {
        auto *field = new PhraseField(*m_dropDowns, rules);
        field->setText(WSUtils::cleanStringForFileSave(answers[n]));
        field->setList(phraseList(line(), prompts[n], LIST_TYPE_QA, lists[n]));
        connect(field, &PhraseField::edited, this, [this, setter = setters[n]](const QString &text) {
            (line().*setter)(text);
            // The first description may switch the first rating on.
            emit ratingsChanged();
        });
        connect(field, &PhraseField::focused, this, [this] { setTypingIn(Typing::Description); });
        m_descriptions[n] = field;
    }
}

// The note and the colour chooser come into being together, so a test of m_note stands for both in
// Clear().
void LineEditor::setUpNote()
{
    if (!m_class.note)
        return;
    m_note = new PhraseField(*m_dropDowns, {.join = JoinRule::Note});
    m_note->setText(WSUtils::cleanMultiLineStringForAndroidTextAreaInput(line().note));
    m_note->setList(phraseList(line(), line().longPrompt, LIST_TYPE_NOTE, line().noteListID));
    connect(m_note, &PhraseField::edited, this, &LineEditor::noteEdited);
    connect(m_note, &PhraseField::focused, this, [this] { setTypingIn(Typing::Note); });

    m_colors = new CustomComponentChooseColorText(*m_dropDowns);
    m_colors->setIndex(line().iNoteColor);
    connect(m_colors, &CustomComponentChooseColorText::chosen, this, [this](int index) {
        line().setNoteColor(index);
        line().flagDataChange();
    });
}

// setNote() goes first because it may change iNoteColor, which the chooser then takes over.
void LineEditor::noteEdited(const QString &text)
{
    line().setNote(text);
    // A first note takes the colour of the line's rating.
    m_colors->setIndex(line().iNoteColor);
}

QString LineEditor::prompt() const
{
    return line().prompt;
}

QStringList LineEditor::descriptionPrompts() const
{
    return QStringList{line().prompt, line().prompt2, line().prompt3}.mid(0, m_class.descriptions);
}

QVariantList LineEditor::ratingBoxes() const
{
    QVariantList boxes;
    if (!m_class.rating)
        return boxes;
    const std::vector<Rating> &ratings = RatingSet::current().ratings;
    for (int n = 0; n < std::min<int>(std::ssize(ratings), MaxRatings); ++n) {
        // The rating string holds one character for each rating, '1' for chosen: "00001" selects
        // the fifth box. Where the string is too short, the view is empty and the box counts as
        // not chosen.
        boxes.append(QVariantMap{{"abb", ratings[n].ratingAbb},
                                 {"color", QColor(ratings[n].ratingColorHex)},
                                 {"selected", QStringView(line().ratingString).mid(n, 1) == u"1"}});
    }
    return boxes;
}

QStringList LineEditor::choiceLabels() const
{
    switch (m_class.choices) {
    case Choices::Options:
        return line().GetOptionList().mid(0, MaxChoices);
    case Choices::CheckBoxes:
        return line().GetCheckboxList().mid(0, MaxChoices);
    case Choices::None:
        break;
    }
    return {};
}

QVariantList LineEditor::choiceStates() const
{
    QVariantList states;
    for (int k = 0; k < choiceLabels().size(); ++k)
        states.append(m_class.choices == Choices::Options ? line().optionListChoice == k
                                                          : line().isChecked(k));
    return states;
}

LineEditor::Open LineEditor::open() const
{
    const DropDown *opened = m_dropDowns->opened();
    if (!opened)
        return Open::Nothing;
    // A field that the class lacks is null and cannot match, as `opened` is not null from here on.
    // Whatever matches none of the tests is taken for the first description.
    if (opened == m_note)
        return Open::NoteList;
    if (opened == m_colors)
        return Open::Colors;
    if (opened == m_descriptions[1])
        return Open::Description2;
    if (opened == m_descriptions[2])
        return Open::Description3;
    return Open::Description1;
}

bool LineEditor::shows(Part part) const
{
    const bool asking = m_toolbar->question() != CustomComponentToolbarEditLine::Question::None;
    const Open opened = open();
    switch (part) {
    case Part::Prompt:
    case Part::Description1:
        return !asking;
    case Part::Description2:
        return opened != Open::Description1;
    case Part::Description3:
        return opened != Open::Description1 && opened != Open::Description2;
    case Part::RatingStrip:
        return true;
    case Part::Note:
        return !(m_class.descriptionListCoversNote && opened == Open::Description1);
    case Part::Picture: {
        if (!m_class.hasPicturePanel() || (opened != Open::Nothing && opened != Open::Colors))
            return false;
        // On a wide screen the last test below asks for fourteen rows and their gaps: rows of 40
        // take 14 * 41 = 574, so 1024 x 768 shows the picture and 800 x 480 does not, unless the
        // class says Always.
        const QSizeF screen = size();
        using Room = EditorClass::PictureRoom;
        // Below a grid of check boxes the picture needs a big screen whichever way it is held.
        if (m_class.pictureRoom == Room::BigCheckGrid)
            return EditorLayout::isBigForCheckGrid(int(m_choiceHeight), int(screen.height()));
        // A wide screen shows the picture only where the choices leave room for it.
        return m_class.pictureRoom == Room::Always || screen.width() <= screen.height()
               || 14 * (rowHeight() + 1) < screen.height();
    }
    }
    return true;
}

int LineEditor::ratingWidth() const
{
    return EditorLayout::ratingBoxWidth(rowHeight(), int(size().width()),
                                        int(RatingSet::current().ratings.size()));
}

QRectF LineEditor::noteBox() const
{
    const int top = int(m_noteFlowTop);
    const int row = rowHeight();
    const int screenHeight = int(size().height());
    const auto placed = [&](int height) {
        return EditorLayout::placeNote(height, top, m_class.noteShare, row);
    };
    EditorLayout::NoteBox note = placed(screenHeight);
    // The screen's height has lost the keyboard by now, so adding it back gives the note's former
    // place: 500 left and a keyboard of 300 ask for the place on 800. With a negative gap the
    // class opts out of this move.
    if (noteKeyboardUp() && m_class.movedNoteGap >= 0) {
        // Whether the keyboard covers the note follows from where the note lay before it came.
        const EditorLayout::NoteBox before = placed(screenHeight + int(app().keyboard.height()));
        if (!EditorLayout::noteFits(screenHeight, before.top, before.height, row)) {
            const int wanted =
                (m_class.noteMovesToStrip ? int(m_stripBox.top()) : row) + m_class.movedNoteGap;
            // The toolbar lies at the top, one row high.
            note = EditorLayout::noteAboveKeyboard(screenHeight, wanted, row, row);
        }
    }
    return {0, qreal(note.top), 0, qreal(note.height)};
}

bool LineEditor::noteMovedUp() const
{
    return m_class.note && int(noteBox().top()) != int(m_noteFlowTop);
}

QList<QRectF> LineEditor::choicePlaces() const
{
    const QRectF note = noteBox();
    const QRectF anchor = m_class.note
                              ? QRectF(m_promptBox.left(), note.top(), m_promptBox.width(), note.height())
                          : m_class.rating ? m_stripBox
                                           : m_promptBox;
    const qreal boxHeight = m_choiceHeight;
    using Layout = EditorClass::ChoiceLayout;
    // The pitch and the grids are worked out from the full count; `shown` limits the columns and
    // the option grid to six.
    const int count = int(m_class.choices == Choices::Options ? line().GetOptionList().size()
                                                              : line().GetCheckboxList().size());
    const int shown = std::min(count, MaxChoices);
    const QSizeF screen = size();
    // The keyboard's height is added back so that its coming does not turn a tall screen into a
    // wide one: 400 x 380 with a keyboard of 320 still counts as 400 x 700.
    const QSize display(int(screen.width()), int(screen.height() + app().keyboard.height()));
    const bool landscape = display.width() > display.height();
    const int row = rowHeight();
    const int x0 = int(anchor.left());
    const int width = int(anchor.width());
    const int below = int(anchor.bottom()) + 4;

    QList<QRectF> places;
    // A box of a column fills its row, so that a large font still fits it.
    const auto column = [&](int top, int pitch, int left, int boxWidth, int firstRow, int rows) {
        // `shown` is a limit across both columns: five choices put three in the left one and two
        // in the right. A pitch of 40 gives boxes 39 high, one apart.
        for (int k = 0; k < rows && places.size() < shown; ++k)
            places.append(QRectF(left, top + (firstRow + k) * pitch, boxWidth, pitch - 1));
    };
    switch (m_class.choiceLayout) {
    case Layout::None:
        break;
    case Layout::Column:
        column(below, landscape ? EditorLayout::landscapePitch(count) : row, x0, width, 0, MaxChoices);
        break;
    case Layout::RatedColumn:
        // Outside landscape a row takes 85% of the usual height, held between 34 and 60: a row of
        // 50 gives 42, one of 30 gives 34, one of 80 gives 60.
        column(below, landscape ? EditorLayout::landscapePitch(count) : std::clamp(int(0.85 * row), 34, 60),
               x0, width, 0, MaxChoices);
        break;
    case Layout::TwoColumns: {
        int pitch = landscape ? EditorLayout::landscapePitch(count) : std::clamp(int(0.85 * row), 34, 60);
        // Tests whether a third row of 34 still fits. With `below` at 450, a pitch of 42 and a
        // height of 560, 450 + 84 + 34 = 568 is too far down, so the pitch drops to 34 and the
        // third box ends at 450 + 68 + 33 = 551.
        if (!landscape && count > 2 && below + 2 * pitch + 34 > screen.height())
            pitch = 34;
        column(below, pitch, x0, width / 2 - 5, 0, 3);
        column(below, pitch, x0 + width / 2, width / 2 - 5, 0, 3);
        break;
    }
    case Layout::OptionGrid: {
        const QList<QPoint> points = EditorLayout::optionPlaces(count, display, x0, below);
        // The points are indexed unchecked, so optionPlaces() has to give one for each choice
        // shown.
        for (int k = 0; k < shown; ++k) {
            // A box reaches to the next column, or to the anchor's right edge.
            int right = x0 + width;
            for (const QPoint &other : points) {
                if (other.x() > points[k].x())
                    right = std::min(right, other.x());
            }
            // With columns at 10 and 160 and an anchor ending at 310, both boxes are 145 wide,
            // leaving 5 free on the right.
            places.append(QRectF(points[k], QSizeF(right - points[k].x() - 5, boxHeight)));
        }
        break;
    }
    case Layout::CheckGrid: {
        const EditorLayout::CheckGrid grid =
            EditorLayout::checkGrid(count, anchor.toRect(), int(boxHeight), int(screen.height()),
                                    !landscape && display.width() != display.height());
        for (const QRect &box : grid.boxes)
            places.append(box);
        break;
    }
    }
    return places;
}

qreal LineEditor::choicesBottom() const
{
    qreal bottom = 0;
    for (const QRectF &place : choicePlaces())
        bottom = std::max(bottom, place.bottom());
    return bottom;
}

qreal LineEditor::answersBottom() const
{
    // The flow's top lies 5 below the prompt, the descriptions or the rating strip.
    const qreal answers = hasNote() ? noteBox().bottom() : m_noteFlowTop - 5;
    // Without choices choicesBottom() is 0, so the note or the flow's top decides.
    return std::max(answers, choicesBottom());
}

void LineEditor::Clear()
{
    // The line is asked first, and the fields follow once it has agreed; emptying them earlier
    // would leave them out of step with a line that refused.
    if (!line().ClearLineData())
        return;
    for (int n = 0; n < m_class.descriptions; ++n)
        m_descriptions[n]->setText({});
    if (m_note) {
        m_note->setText({});
        m_colors->setIndex(0);
        line().setNoteColor(0);
        line().flagDataChange();
    }
    if (m_class.choices == Choices::Options) {
        line().setOptionListAnswerSelection(-1);
    } else if (m_class.choices == Choices::CheckBoxes) {
        for (int k = 0; k < choiceLabels().size(); ++k)
            line().setCheckBox(k, false);
    }
    m_dropDowns->close();
    if (m_pictures)
        m_pictures->displayView();
    emit ratingsChanged();
    emit choicesChanged();
}

void LineEditor::rating_clickHandler(int box)
{
    const int index = box - 1;
    if (!m_class.rating || index < 0
        || index >= std::min<int>(MaxRatings, std::ssize(RatingSet::current().ratings)))
        return;
    // A tap toggles: box 5 is index 4, switched on unless the string already has '1' there.
    line().setRating(index, QStringView(line().ratingString).mid(index, 1) != u"1");
    emit ratingsChanged();
    emit ratingTapped();
}

void LineEditor::opt_clickHandler(int box)
{
    const int index = box - 1;
    // Without choices the label list is empty, so a tap ends here whatever its number; a seventh
    // choice is turned away as well.
    if (index < 0 || index >= choiceLabels().size())
        return;
    // A second tap on an option leaves it chosen, while one on a check box clears it.
    if (m_class.choices == Choices::Options)
        line().setOptionListAnswerSelection(index);
    else
        line().setCheckBox(index, !line().isChecked(index));
    emit choicesChanged();
}

void LineEditor::actionBarCmdNext_clickHandler()
{
    // Captures nothing, so the lesson may run it later, after a question; the selected category is
    // looked up at that moment and may be null.
    const auto next = [] {
        if (const auto &category = app().inspection.g_selectedCategory)
            category->changeLineView(1);
    };
    if (m_walkthrough)
        m_walkthrough->next(next);
    else
        next();
}

void LineEditor::noteCover_clickHandler()
{
    if (m_walkthrough)
        m_walkthrough->noteTapped();
}

void LineEditor::setTypingIn(Typing field)
{
    // Both flags are false until a field first takes the focus, so that first call gets past the
    // test below whichever field it is.
    const bool note = field == Typing::Note;
    // Hiding a field moves the focus on to the next one; that must not tell the bindings again that hid it.
    if (m_typingInNote == note && m_typingInDescription == !note)
        return;
    m_typingInNote = note;
    m_typingInDescription = !note;
    emit shownChanged();
}

void LineEditor::background_clickHandler()
{
    m_dropDowns->close();
}

bool LineEditor::swipesBlocked() const
{
    // The walkthrough speaks of swiping, but a swipe would leave its line.
    if (m_walkthrough && WalkthroughLesson::isOn())
        return true;
    using Keys = EditorClass::KeyboardRule;
    // The typing flags outlast the keyboard, so they count here along with m_keyboardUp.
    switch (m_class.keyboard) {
    case Keys::None:
        return false;
    case Keys::Description:
        return m_keyboardUp && m_typingInDescription;
    case Keys::Note:
        return noteKeyboardUp();
    case Keys::AnyField:
        return m_keyboardUp;
    }
    return false;
}

void LineEditor::swiped(Swipe way)
{
    if (swipesBlocked())
        return;
    // Left goes one line forward, the other way one back. The lesson is not asked, as a swipe
    // while it is on has been turned away above.
    if (const auto &category = app().inspection.g_selectedCategory)
        category->changeLineView(way == Swipe::Left ? 1 : -1);
}

void LineEditor::keyboardShown()
{
    // Set before the signal, because the slots and bindings that it reaches read the flag again.
    m_keyboardUp = true;
    emit shownChanged();
}

void LineEditor::keyboardHidden()
{
    m_keyboardUp = false;
    emit shownChanged();
}
