#include "EditCategoryWalkthrough.h"

#include "RowChoice.h"
#include "Screen.h"

#include "App.h"
#include "model/Category.h"

using Play = LineRows::Play;

namespace {

const QString Question = QStringLiteral(
    "You need to click on Driveway to continue the walkthrough.  Do you want to stop the walkthrough?");

/// The plain rating, description and note row of the line that shows the prompt.
std::shared_ptr<CategoryLine> demonstrationLine(const Category &category, const QString &prompt)
{
    for (const std::shared_ptr<CategoryLine> &line : category.lines) {
        if (line->prompt == prompt && Rows::GetLineRenderer(*line) == Rows::RowClass::LineQA1RN)
            return line;
    }
    return nullptr;
}

/// Played gestures would write over the inspector's own answers.
bool isAnswered(const CategoryLine &line)
{
    return !line.desc.isEmpty() || line.hasRating() || !line.note.isEmpty();
}

} // namespace

const QString EditCategoryWalkthrough::TargetLine = QStringLiteral("Driveway:");

EditCategoryWalkthrough::EditCategoryWalkthrough(Screen &screen, LineRows &rows, const Category &category,
                                                 std::function<void(int)> openLine)
    : WalkthroughLesson(screen)
    , m_rows(rows)
    , m_openLine(std::move(openLine))
    , m_walks(demonstrationLine(category, QStringLiteral("Walks:")))
    , m_steps(demonstrationLine(category, QStringLiteral("Steps/Stoops: ")))
    , timerWalkThroughDemo(screen.clock())
{
    m_toolbarQuestion = Question;
    rows.setLock(this);
}

void EditCategoryWalkthrough::start()
{
    lock(true);
    if (!app().memory.g_bSecondHalfWalkThrough) {
        showMessage(
            QStringLiteral("Here we have a list of the inspection items for the category. There are "
                           "several ways to enter information. Tap on 'Driveway' to see one of them."),
            200, 260);
        hand()->pointAt(QStringLiteral("lineRow"), TargetLine, QStringLiteral("groupPrompt"));
        hand()->show();
        hand()->StartTimer();
        return;
    }
    showMessage(
        QStringLiteral("There are two more ways to enter information on a line. The first is to double "
                       "tap on the rating or description. Let me show you how it works."),
        200, 260);
    if (!m_walks || !m_steps || isAnswered(*m_walks) || isAnswered(*m_steps)) {
        closingStep();
        return;
    }
    m_ticks = 0;
    timerWalkThroughDemo.repeat(DemonstrationTick, [this] { tick(); });
}

void EditCategoryWalkthrough::testLineSelected(const QString &prompt, int ordinal)
{
    if (prompt != TargetLine) {
        ask(Question, QStringLiteral("listLine"));
        return;
    }
    stopWalkthroughInView();
    m_openLine(ordinal);
}

void EditCategoryWalkthrough::noteMouseDown()
{
    if (bDisableBecauseOfWalkthrough())
        ask(Question, QStringLiteral("Note"));
}

void EditCategoryWalkthrough::stopped()
{
    if (std::exchange(m_ticks, 0) > 0)
        m_rows.pointerCancelled(); // A played hold ends with the lesson.
    timerWalkThroughDemo.stop();
}

void EditCategoryWalkthrough::pointAt(const std::shared_ptr<CategoryLine> &line, const char *cell)
{
    hand()->pointAt(QStringLiteral("lineRow"), line->prompt, QString::fromLatin1(cell));
    hand()->show();
}

void EditCategoryWalkthrough::tick()
{
    if (m_rows.rowOf(m_walks.get()) < 0 || m_rows.rowOf(m_steps.get()) < 0) {
        timerWalkThroughDemo.stop();
        closingStep();
        return;
    }
    switch (++m_ticks) {
    case 40:
        popup()->hide();
        pointAt(m_walks, "groupDescription");
        hand()->StartTimer(200, QStringLiteral("DoubleTap"));
        break;
    case 45:
    case 52:
    case 59:
        m_rows.play(m_walks.get(), Rows::Description, Play::DoubleClick);
        break;
    case 66:
        m_rows.play(m_walks.get(), Rows::Description, Play::DoubleClick);
        hand()->hide();
        popup()->show(
            QStringLiteral(" As you can see, the rating was automatically selected to save you time. "
                           "You can turn this option off in Settings if preferred."));
        hand()->StopTimer();
        break;
    case 106:
        popup()->hide();
        break;
    case 108:
        popup()->show(
            QStringLiteral("You can also enter a rating, description or a note using tap and hold. Let "
                           "me show you how this works."));
        break;
    case 153:
        popup()->hide();
        pointAt(m_steps, "groupDescription");
        hand()->StartTimer(400, QStringLiteral("Solid"));
        break;
    case 166:
        m_rows.play(m_steps.get(), Rows::Description, Play::TapAndHold);
        break;
    case 201:
        hand()->hide();
        m_rows.play(m_steps.get(), Rows::Description, Play::EndTapAndHold);
        break;
    case 205:
        pointAt(m_steps, "groupRating");
        break;
    case 208:
        m_rows.play(m_steps.get(), Rows::Rating, Play::TapAndHold);
        break;
    case 224:
        hand()->hide();
        m_rows.play(m_steps.get(), Rows::Rating, Play::EndTapAndHold);
        break;
    case 226:
        pointAt(m_steps, "groupNote");
        break;
    case 228:
        m_rows.play(m_steps.get(), Rows::Note, Play::TapAndHold);
        break;
    case 250:
        hand()->hide();
        hand()->StopTimer();
        m_rows.play(m_steps.get(), Rows::Note, Play::EndTapAndHold);
        timerWalkThroughDemo.stop();
        closingStep();
        break;
    default:
        break;
    }
}

void EditCategoryWalkthrough::closingStep()
{
    popup()->show(QStringLiteral("Tap 'Back'."));
    hand()->pointAt(QStringLiteral("actionBarCmdBack"));
    hand()->show();
    hand()->StartTimer();
}
