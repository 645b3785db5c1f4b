// The journeys: short walks with a known end, on the screens where answers are given. Each records what it
// gave in the oracle, leaves by one of the roads out, and ends with a deactivation that checks the files.

#include "Session.h"

#include "ItemSearch.h"

#include "model/CategoryLine.h"
#include "model/Library.h"
#include "model/LibraryList.h"
#include "model/Opening.h"
#include "settings/ProgramSettings.h"

#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <numeric>

using namespace Constants;

namespace {

// Compares positions in the enumeration, so the line editors must stay together between these two
// values. A screen declared among them counts as an editor, and an editor declared outside them
// ends lineJourney's answers at once.
bool isEditor(ScreenId id)
{
    return id >= ScreenId::lineEditQA1RN && id <= ScreenId::lineEditElectronicSignature;
}

// The enumerator's value is the index, so the names must stand in the order of Session::Leave,
// from BackKey at 0 to BackButton at 10. A road added there needs its name at the same position
// here, or the index runs past the end of the array.
QString nameOf(Session::Leave road)
{
    static const char *const names[]{
        "the back key",    "Next",           "Previous",        "a swipe",   "home",
        "the picture hub", "a deactivation", "a turn and back", "a restart", "Done",
        "the back button"};
    return names[int(road)];
}

/// The field of a line editor that shows the line's field.
QString fieldTarget(const QString &field, bool signature)
{
    // The signature screen shows the field "desc" in textDescription2, which an ordinary editor
    // uses for "desc2". An empty result means that the field has no text box here; checkShown
    // relies on that to pass over ratings, options and costs.
    if (field == "desc")
        return signature ? "textDescription2" : "textDescription";
    if (field == "desc2")
        return "textDescription2";
    if (field == "desc3")
        return "textDescription3";
    return field == "note" ? "textNote" : QString();
}

// The view in front, from which the phrase list journey reads the "items" and "selectedIndex"
// properties.
QObject *front()
{
    return app().g_CurrentViewInContext.data();
}

} // namespace

// Makes a text that can be told from the others of the session by its running number: seed 7, the
// third token and the word "worn" give "q7t3 worn". The phrase list journey recognises its own
// phrases by the part "q7t", so the two formats must change together.
QString Session::token()
{
    static const QStringList words{"brick", "stained", "worn", "cracked", "loose", "new", "dry", "north"};
    return QString("q%1t%2 %3").arg(m_seed).arg(++m_tokens).arg(pickOf(words));
}

// Stamps an answer with the open inspection, the screen and the step of this moment, so it must be
// called before the journey moves on. Tech notes, phrases and settings live in other files, and
// their callers replace the file afterwards.
Input Session::input(Input::Place place, const QString &field, const QString &value)
{
    Input made{.place = place, .field = field, .value = value};
    made.file = app().inspection.g_openFileName;
    made.given = QString("on %1 at step %2").arg(screenName()).arg(m_step);
    made.step = m_step;
    return made;
}

// Finds the category by the address of the line, not by its prompt, since two categories may hold
// equal prompts. A line object that is in no category of the list is taken to belong to the
// selected category, and without a selection the name is empty.
QString Session::categoryOf(const CategoryLine &line) const
{
    for (const auto &category : app().inspection.g_aCategoryList) {
        if (std::ranges::any_of(category->lines, [&](const auto &each) { return each.get() == &line; }))
            return category->categoryName;
    }
    const auto &selected = app().inspection.g_selectedCategory;
    return selected ? selected->categoryName : QString();
}

// A line is known in the records by the names of its category and its prompt. That is why someLine
// offers just those lines for which the two together are unambiguous.
Input Session::lineInput(const CategoryLine &line, const QString &field, const QString &value)
{
    Input made = input(Input::Place::Line, field, value);
    made.category = categoryOf(line);
    made.prompt = line.prompt;
    return made;
}

// Keeps the answer twice: in the list of this journey, which checkShown and countSettings walk
// through, and in the oracle. The list takes its copy first, because the input is moved away in
// the second step.
void Session::give(Input input)
{
    m_journeyInputs.append(input);
    m_oracle.give(std::move(input));
}

// More than a question: when the target is not in reach as the screen stands, it is looked for and
// scrolled to, and then tested again. A call may therefore leave the screen scrolled even if the
// answer is no.
bool Session::touchable(const Target &target)
{
    // A target counts as in reach if the item that would get a touch at the centre of its visible
    // part is the target itself, something inside it or something around it. An item of another
    // branch that covers the centre, such as a panel on top, makes it fail, and so does a target
    // with nothing in view.
    const auto reached = [&] {
        QQuickItem *item = sees(target) ? findItem(window().contentItem(), target) : nullptr;
        if (!item || !item->isEnabled())
            return false;
        const QRectF inView = unclippedRect(item);
        const QQuickItem *hit =
            inView.isEmpty() ? nullptr : touchableAt(window().contentItem(), inView.center());
        return hit && (hit == item || item->isAncestorOf(hit) || hit->isAncestorOf(item));
    };
    if (reached())
        return true;
    if (!seek(target))
        return false;
    scrollTo(target);
    return reached();
}

// False means that no step was begun and nothing was tapped. True says that the tap was made, not
// that it had an effect, so the journeys look at the screen afterwards where that matters.
bool Session::touch(const Target &target)
{
    if (!touchable(target))
        return false;
    begin("a journey taps " + target.name);
    tap(target);
    return true;
}

// An empty text is a valid answer and empties the field. As in touch, nothing is typed and no step
// is begun if the field is out of reach, so a caller must record the answer only after a true.
bool Session::fillField(const Target &field, const QString &text)
{
    if (!touchable(field))
        return false;
    begin(QString("a journey types \"%1\" into %2").arg(text, field.name));
    fill(field, text);
    return true;
}

void Session::journey()
{
    // Both are reset for each journey: answers left from the one before would be checked and
    // counted again, and a flag left set would keep this journey from being led off its screen.
    m_journeyInputs.clear();
    m_journeyEnded = false;
    if (!intoTheInspection())
        return;
    playJourney();
    // One that found no way on from where it came leaves from there.
    if (!m_journeyEnded && screen() != ScreenId::MainHomeView)
        leaveBy({Leave::BackKey, Leave::Deactivation});
}

void Session::playJourney()
{
    // One roll from 0 to 99 against rising limits, so the share of a journey is the distance to
    // the limit before it: 31 in 100 for a line editor, 37 - 31 = 6 for the signature, and the
    // last 8 for a visit. Raising one limit takes its share from the journey after it.
    const int roll = pick(100);
    if (roll < 31)
        lineJourney();
    else if (roll < 37)
        signatureJourney();
    else if (roll < 42)
        disclaimerJourney();
    else if (roll < 46)
        techNoteJourney();
    else if (roll < 51)
        finalCommentsJourney();
    else if (roll < 58)
        costEstimateJourney();
    else if (roll < 67)
        phraseListJourney();
    else if (roll < 77)
        markupJourney();
    else if (roll < 82)
        coverPageJourney();
    else if (roll < 90)
        settingsJourney();
    else if (roll < 92)
        supportJourney();
    else
        visitJourney();
}

bool Session::intoTheInspection()
{
    begin("a journey sets out from home");
    findTheWayHome();
    // A journey must start with nothing but the home screen on the path. If the way home failed,
    // it is given up here, and journey() does not go on to play or leave anything.
    if (path().size() > 1 || screen() != ScreenId::MainHomeView)
        return false;
    // Answers are given only in a named inspection: no road leads from the home screen back into one that
    // was built from a template and never named, and the home screen throws its file away.
    const auto named = [] {
        const OpenInspection &open = app().inspection;
        return !open.g_openFileName.isEmpty() && open.g_openFileName != UnnamedInspection
               && !open.g_aCategoryList.empty();
    };
    // An inspection that is already open and named is kept. Otherwise one is opened and the same
    // test is made again, so an opening that failed ends the journey instead of leading it into an
    // empty inspection.
    if (!named())
        openAnInspection();
    return named();
}

// Picks among the categories that a record can point to without doubt. The name must occur once,
// because records and selectCategory go by name; the cover page and categories without lines are
// left out. Null if none is left.
std::shared_ptr<Category> Session::someCategory()
{
    QList<std::shared_ptr<Category>> found;
    const auto &all = app().inspection.g_aCategoryList;
    for (const auto &category : all) {
        const auto named = std::ranges::count(all, category->categoryName, &Category::categoryName);
        if (named == 1 && !category->isCoverPage() && !category->lines.empty())
            found.append(category);
    }
    return found.isEmpty() ? nullptr : pickOf(found);
}

// Picks a random line that its category name and prompt identify and that the screens show,
// narrowed by the caller's condition. The result is null if nothing fits, which is common for a
// rare kind such as signatures, so each caller has to test it.
std::shared_ptr<CategoryLine> Session::someLine(const std::function<bool(const CategoryLine &)> &fits)
{
    QList<std::shared_ptr<CategoryLine>> found;
    const auto &all = app().inspection.g_aCategoryList;
    for (const auto &category : all) {
        // With two categories of the same name, a record could not say which of them it means, so
        // the lines of both are passed over.
        if (std::ranges::count(all, category->categoryName, &Category::categoryName) != 1)
            continue;
        for (const auto &line : category->lines) {
            const bool shown = line->showOnScreen && line->flexType != FLEX_LINE_TYPE_UNKNOWN
                               && !line->prompt.trimmed().isEmpty();
            // The line counts itself, so 1 means that its prompt is unique in the category. Blanks
            // at the ends are ignored: "Roof" and "Roof " make a count of 2, and neither is
            // offered.
            const auto same = std::ranges::count_if(category->lines, [&](const auto &other) {
                return other->prompt.trimmed() == line->prompt.trimmed();
            });
            if (shown && same == 1 && fits(*line))
                found.append(line);
        }
    }
    return found.isEmpty() ? nullptr : pickOf(found);
}

/// Through the category editor's row now and then, else by the short cut.
bool Session::openEditorOf(const CategoryLine &line)
{
    begin("a journey opens the editor of " + line.prompt);
    const QString name = categoryOf(line);
    const QString prompt = line.prompt;
    const int ordinal = line.iOrdinal;
    selectCategory(name);
    const Target row = Target("lineRow").showing(prompt).part(Target("groupPrompt"));
    // One time in three the way through the category editor is tried. Whether the tap on the row
    // worked is not asked here, since opened() below judges the outcome and the short cut makes up
    // for a miss.
    if (pick(3) == 0) {
        open(ScreenId::EditCategoryView);
        touch(row);
    }
    // Being in some editor is not enough: a tap may have opened a neighbouring line. Prompt and
    // category name are compared rather than addresses, so the answer does not depend on the
    // selected line being the same object as the one passed in.
    const auto opened = [&] {
        const auto &selected = app().inspection.g_selectedLine;
        return isEditor(screen()) && selected && selected->prompt == prompt
               && app().inspection.g_selectedCategory->categoryName == name;
    };
    // The category is selected again because the attempt through the row may have changed the
    // selection. The line is then shown by its ordinal, and the editor must settle before opened()
    // can judge it.
    if (!opened()) {
        selectCategory(name);
        if (!category(name)->showLine(ordinal, true))
            return false;
        settle();
    }
    return opened();
}

void Session::lineJourney()
{
    const auto line = someLine(
        [](const CategoryLine &each) { return each.flexType != FLEX_LINE_TYPE_ELECTRONIC_SIGNATURE; });
    if (!line)
        return;
    // Counted before the editor is opened, so the figure tells how often the journey was begun
    // with a line at hand, not how often it was finished.
    ++m_journeys["in a line editor"];
    if (!openEditorOf(*line))
        return;
    // Held for the whole visit: the shared pointer keeps the line alive even if an answer deletes
    // it, and answerSomething compares it with the selected line to notice that the editor has
    // moved on.
    const std::shared_ptr<CategoryLine> opened = app().inspection.g_selectedLine;
    // One to three answers, fewer if one of them, such as a deletion, closes the editor.
    for (int answers = 1 + pick(3); answers > 0 && isEditor(screen()); --answers)
        answerSomething(*opened);
    leaveEditor();
}

void Session::answerSomething(const CategoryLine &line)
{
    // If the editor now shows another line, an answer typed there would be recorded under the
    // wrong prompt, so nothing is given.
    if (app().inspection.g_selectedLine.get() != &line)
        return;
    // Both names are taken before any tap. After a deletion the line would no longer be found in
    // its category, and categoryOf would answer with whatever category is selected.
    const QString category = categoryOf(line);
    const QString prompt = line.prompt;
    QStringList choices;
    // The choices are collected from what the screen shows, so the same code serves the different
    // kinds of line editor without asking which one it is on.
    for (const char *field : {"textDescription", "textDescription2", "textDescription3", "textNote"}) {
        if (sees(field))
            choices.append(field);
    }
    for (int box = 1; box <= 8; ++box) {
        if (sees(QString("rating%1").arg(box)))
            choices.append(QString("rating%1").arg(box));
        if (sees(QString("opt%1").arg(box)))
            choices.append(QString("opt%1").arg(box));
    }
    const int roll = pick(100);
    // Rolls 0 to 3 clear the line and 4 or 5 delete it, where the button is in reach. A roll below
    // 4 without a clear button falls through to the deletion test, and the other rolls give an
    // ordinary answer.
    if (roll < 4 && touchable("cmdClearV8")) {
        touch("cmdClearV8");
        // The records of the line are withdrawn only once the confirmation was tapped. Without it
        // the line keeps its answers, and they must still be found in the file.
        if (touch("cmdClearConfirm"))
            m_oracle.take(
                [&](const Input &input) {
                    return input.file == app().inspection.g_openFileName && input.category == category
                           && input.prompt == prompt;
                },
                QString("the line cleared at step %1").arg(m_step));
        return;
    }
    if (roll < 6 && touchable("cmdDeleteV8")) {
        touch("cmdDeleteV8");
        if (touch("cmdDeleteConfirm"))
            m_oracle.take(
                [&](const Input &input) {
                    return input.file == app().inspection.g_openFileName && input.category == category
                           && input.prompt == prompt;
                },
                QString("the line deleted at step %1").arg(m_step));
        return;
    }
    if (choices.isEmpty())
        return;
    const QString chosen = pickOf(choices);
    if (chosen.startsWith("text")) {
        // Turns the name of the text box into the name of the field: textNote becomes "note",
        // textDescription becomes "desc", and for the other two the last digit is kept, so
        // textDescription3 becomes "desc3".
        const QString field = chosen == "textNote"          ? "note"
                              : chosen == "textDescription" ? "desc"
                                                            : "desc" + chosen.right(1);
        // Now and then the field is emptied instead.
        const QString text = pick(10) == 0 ? QString() : token();
        if (!fillField(Target(chosen), text))
            return;
        // Any rating recorded for this line is uncertain from now on and is withdrawn before the
        // description is recorded. The condition names just the rating fields, so notes and other
        // descriptions of the line stay on record.
        if (field.startsWith("desc"))
            m_oracle.take(
                [&](const Input &input) {
                    return input.file == app().inspection.g_openFileName && input.category == category
                           && input.prompt == prompt && input.field.startsWith("rating");
                },
                QString("a description typed at step %1, which may bring its default rating").arg(m_step));
        give(lineInput(line, field, text));
    } else if (chosen.startsWith("rating")) {
        // The state has to be read before the tap, because the record is its opposite: a rating
        // drawn at full opacity is selected, and the tap turns it to "0".
        const bool selected = item(chosen + "Rect").opacity() == 1.0;
        if (touch(Target(chosen)))
            give(lineInput(line, chosen, selected ? "0" : "1"));
    } else {
        const bool marked = item(chosen).property("marked").toBool();
        const int box = chosen.mid(3).toInt();
        // On these two screens the opt boxes are one choice out of several; on the others each is
        // a check box of its own. The record differs accordingly, while the controls have the same
        // names.
        const bool options =
            screen() == ScreenId::lineEditOptionList || screen() == ScreenId::lineEditOptionListNote;
        if (options && marked)
            return; // A tap on the choice made takes it back, which the record does not follow.
        // For box 3 an option list records the field "option" with the value "2", counted from 0.
        // A check box records "check3", counted from 1, with the opposite of the mark read before
        // the tap.
        if (touch(Target(chosen)))
            give(options ? lineInput(line, "option", QString::number(box - 1))
                         : lineInput(line, QString("check%1").arg(box), marked ? "0" : "1"));
    }
}

void Session::leaveEditor()
{
    QList<Leave> roads{Leave::BackKey, Leave::Next,         Leave::Previous, Leave::Swipe,
                       Leave::Home,    Leave::Deactivation, Leave::Turn,     Leave::Restart};
    // The picture hub is a road only where one of its buttons can be tapped. Without this test
    // takeRoad would do nothing for that road.
    if (touchable("cmdTakePictureV8") || touchable("cmdCameraRollV8"))
        roads.append(Leave::PictureHub);
    leaveBy(roads);
}

// The order matters: the road is taken first, while the answer may still be in an open field, and
// the deactivation that checks the files comes after it.
void Session::leaveBy(const QList<Leave> &roads)
{
    const Leave road = pickOf(roads);
    takeRoad(road);
    endJourney(road);
}

// Makes the movement itself and then tells the oracle. Several roads fall back on the back key
// when their button is not in reach, so the journey gets off its screen in either case.
void Session::takeRoad(Leave road)
{
    begin("a journey leaves by " + nameOf(road));
    switch (road) {
    case Leave::BackKey:
        back();
        break;
    case Leave::Done:
        if (!touch("cmdDone"))
            back();
        break;
    case Leave::BackButton:
        if (!touch("actionBarCmdBack"))
            back();
        break;
    case Leave::Next:
        // The screens name their way on differently. The names are tried in this order and the
        // first one in reach is tapped, after which the rest are not evaluated; the back key
        // serves if there is none.
        if (!touch("actionBarCmdNext") && !touch("actionBarCmdComplete") && !touch("cmdClose")
            && !touch("cmdDone") && !touch("cmdClosePicture") && !touch("cmdSave"))
            back();
        break;
    case Leave::Previous:
        swipe(Screen::Swipe::Right);
        break;
    case Leave::Swipe:
        swipe(Screen::Swipe::Left);
        break;
    case Leave::Home:
        findTheWayHome();
        break;
    case Leave::PictureHub:
        if (touch("cmdTakePictureV8") || touch("cmdCameraRollV8")) {
            // The camera or the picker opens; the inspector changes their mind.
            camera.dismiss();
            photoLibrary.dismiss();
            settle();
            begin("a journey leaves the picture hub");
            back();
        }
        break;
    // Width and height are exchanged and stay so after the journey, so the turn happens with the
    // answer still on the screen and later journeys run in the new orientation.
    case Leave::Turn:
        resize(window().size().transposed());
        begin("a journey turns back out");
        back();
        break;
    // Nothing to do yet: endJourney deactivates after each road and restarts for Restart. Here the
    // answer is still in the open screen when the deactivation comes, which is what sets these two
    // roads apart.
    case Leave::Deactivation:
    case Leave::Restart:
        break;
    }
    // Noted after the movement and before the deactivation, so that the report of a lost answer
    // can list the roads taken since it was given.
    m_oracle.road(QString("%1 at step %2").arg(nameOf(road)).arg(m_step));
}

void Session::endJourney(Leave road)
{
    // Set before anything else, so that journey() does not lead off the screen a second time,
    // however this function returns.
    m_journeyEnded = true;
    begin("a journey ends with a deactivation");
    deactivate();
    if (road == Leave::Restart) {
        // The name is read before start(), since afterwards the app's state is that of a fresh run
        // and can no longer say which inspection was open.
        const QString inspection = app().inspection.g_openFileName;
        begin("a journey restarts the app");
        m_unsaved.clear();
        start();
        checkAfterCrash();
        if (!m_signedIn.isEmpty() || inspection.isEmpty())
            return;
        // With no file under that name there is nothing that could be opened again, and its
        // absence is not treated as a broken promise here.
        if (!QFile::exists(storage.path(inspection)))
            return;
        begin("a journey opens " + inspection + " again");
        // The inspection comes first and its library second; the library is not tried if the
        // inspection failed. Both must succeed before the editors can show what was recorded.
        if (!openInspectionFile(inspection) || openLibraryFromDevice() != OpenProgress::Ready)
            brokenPromise(inspection + " does not open again after a restart");
        open(ScreenId::ChooseCategoryViewV8);
        checkShown(m_journeyInputs);
    } else if (pick(4) == 0) {
        // Without a restart, one journey in four compares the screens with the record. Here the
        // values come from the app still running, so this tests what the screens show after a
        // deactivation, not what a fresh start reads.
        checkShown(m_journeyInputs);
    }
}

void Session::checkShown(const QList<Input> &inputs)
{
    for (const Input &input : inputs) {
        // Answers for another file, such as those stored in the settings, are passed over, and so
        // are those that the oracle no longer holds because a later step withdrew or replaced
        // them.
        if (input.file != app().inspection.g_openFileName || !m_oracle.holds(input))
            continue;
        QString shown;
        QString where;
        // At this point it only matters whether the field has a text box at all, so the signature
        // flag does not count. The real box is looked up again below, when the screen is known.
        if (input.place == Input::Place::Line && !fieldTarget(input.field, false).isEmpty()) {
            // The condition asks for one category and one prompt, and someLine offers a prompt
            // only if it is unique, so the random choice has at most one candidate. Null means
            // that the line is gone or is no longer unambiguous.
            const auto line = someLine([&](const CategoryLine &each) {
                return categoryOf(each) == input.category && each.prompt == input.prompt;
            });
            begin("a check opens the editor of " + input.prompt);
            if (!line || !openEditorOf(*line))
                continue;
            const QString field = fieldTarget(input.field, screen() == ScreenId::lineEditElectronicSignature);
            if (!sees(field))
                continue;
            shown = text(field);
            where = "its editor";
        } else if (input.place == Input::Place::Category && input.field == "cat_disc") {
            if (!someCategory())
                continue;
            begin("a check opens the disclaimer of " + input.category);
            selectCategory(input.category);
            open(ScreenId::EditNoteView, "Disclaimer");
            shown = text("textNote");
            where = "the disclaimer";
        } else if (input.place == Input::Place::Inspection && input.field.startsWith("cp_")) {
            begin("a check opens the cover page");
            open(ScreenId::EditCoverPageView);
            // The cover page journey records just two fields with the prefix "cp_", so whatever is
            // not the address is the other one. A third field would need its own text box here.
            const char *field = input.field == "cp_address" ? "textAddress" : "textPreparedFor";
            if (!sees(field))
                continue;
            shown = text(field);
            where = "the cover page";
        } else {
            continue;
        }
        // The two sides must be equal to the letter. The texts go into the message in a single
        // call of arg, so a typed text that happens to contain "%1" is not taken for a place to
        // fill in.
        if (shown != input.value)
            brokenPromise(QString("%1 shows \"%2\" where the record has %3, given %4; since then: %5")
                              .arg(where, shown, input.describe(), input.given, input.road.join(", ")));
        begin("a check goes back");
        // Each check leaves the screen it opened, so that the checks do not pile up on the path.
        back();
    }
}

void Session::signatureJourney()
{
    const auto line = someLine(
        [](const CategoryLine &each) { return each.flexType == FLEX_LINE_TYPE_ELECTRONIC_SIGNATURE; });
    if (!line)
        return;
    ++m_journeys["on the signature"];
    // The mere fact that an editor opened is not enough, because the drawing box and the name
    // field below belong to this screen.
    if (!openEditorOf(*line) || screen() != ScreenId::lineEditElectronicSignature)
        return;
    const std::shared_ptr<CategoryLine> live = app().inspection.g_selectedLine;
    bool drawn = false;
    if (touchable("labelSignatureBox")) {
        begin("a journey signs");
        const QRectF pad = rect("labelSignatureBox");
        // The stroke starts 10 units inside the pad and runs to the right in steps of 12, with its
        // height changing between 30 and 10. The limit is drawn anew at each turn of the loop,
        // which makes at least 13 moves and at most 20.
        pressAt(pad.topLeft() + QPointF(10, 10));
        for (int point = 1; point < 14 + pick(8); ++point)
            moveTo(pad.topLeft() + QPointF(10 + point * 12, 10 + (point % 2) * 20));
        release();
        drawn = true;
    }
    // The name is kept as it is typed; the drawing only by Save and Next, as the other roads cancel it.
    if (pick(2) && fillField("textDescription2", token()))
        give(lineInput(*live, "desc", text("textDescription2")));
    // Half of the journeys leave without Save or Next. A drawing made before is then not recorded,
    // since these roads make no promise about it; a name typed above stays on record.
    if (pick(2) == 0) {
        leaveBy({Leave::BackKey, Leave::Deactivation, Leave::Turn, Leave::Restart});
        return;
    }
    // The button is tapped whether or not something was drawn, but a signature is recorded only if
    // both the tap and the drawing were made.
    if (touch(pick(2) ? "cmdSave" : "actionBarCmdNext") && drawn)
        give(lineInput(*live, "signature", "signed"));
    leaveBy({Leave::BackKey, Leave::Deactivation, Leave::Restart});
}

/// Of the selected category, through the category editor now and then.
void Session::openCategoryScreen(const std::shared_ptr<Category> &category, const char *button, ScreenId id,
                                 const QVariant &data)
{
    begin(
        QString("a journey opens %1 of %2").arg(QVariant::fromValue(id).toString(), category->categoryName));
    selectCategory(category->categoryName);
    // Half of the time the button in the category editor is tried. The test below opens the screen
    // directly if that was not chosen or did not get there, and the callers check the screen once
    // more.
    if (pick(2) == 0) {
        open(ScreenId::EditCategoryView);
        touch(button);
    }
    if (screen() != id)
        open(id, data);
}

void Session::disclaimerJourney()
{
    const auto category = someCategory();
    if (!category)
        return;
    ++m_journeys["on a disclaimer"];
    openCategoryScreen(category, "cmdDisclaimerV8", ScreenId::EditNoteView, "Disclaimer");
    if (screen() != ScreenId::EditNoteView)
        return;
    const QString text = token();
    if (!fillField("textNote", text))
        return;
    // input() knows the file but not the category, so it is added by hand. Without it the check of
    // the disclaimer would not know which category to select.
    Input given = input(Input::Place::Category, "cat_disc", text);
    given.category = category->categoryName;
    give(given);
    leaveBy({Leave::BackKey, Leave::Next, Leave::Deactivation, Leave::Turn, Leave::Restart, Leave::Home});
}

void Session::techNoteJourney()
{
    const auto category = someCategory();
    if (!category)
        return;
    ++m_journeys["on a tech note"];
    openCategoryScreen(category, "cmdTechNoteV8", ScreenId::TechNoteView, {});
    // The text can be typed only after Edit was tapped; if that button is out of reach, nothing is
    // given and journey() leads off the screen.
    if (screen() != ScreenId::TechNoteView || !touch("cmdEdit"))
        return;
    const QString text = token();
    if (!fillField("textTechNoteText", text))
        return;
    // Categories may share a note, so what another one was given is no longer known.
    const QString inspection = app().inspection.g_openFileName;
    // This has to come before the new note is given, because the condition fits the new note as
    // well and would withdraw it at once.
    m_oracle.take(
        [&](const Input &each) {
            return each.place == Input::Place::TechNote && each.document == inspection;
        },
        QString("a tech note typed at step %1").arg(m_step));
    // The note is stored in the library, not in the inspection, so the library becomes the file to
    // look in. The inspection is kept as the document, which is what the withdrawal above goes by.
    Input given = input(Input::Place::TechNote, "tn_note", text);
    given.file = app().library.g_openLibraryName;
    given.document = inspection;
    given.category = category->categoryName;
    given.list = category->techNoteNumber;
    give(given);
    leaveBy({Leave::BackKey, Leave::Next, Leave::Deactivation, Leave::Turn, Leave::Restart});
}

void Session::finalCommentsJourney()
{
    ++m_journeys["on the final comments"];
    begin("a journey opens the final comments");
    open(ScreenId::EditFCandPNView);
    // Both texts share the box textNote, and the option tapped decides which one it holds. The
    // same flag must therefore choose the option and the recorded field.
    const bool privateNotes = pick(2) == 0;
    if (screen() != ScreenId::EditFCandPNView
        || !touch(privateNotes ? "optPrivateNotes" : "optFinalComments"))
        return;
    const QString text = token();
    if (!fillField("textNote", text))
        return;
    give(input(Input::Place::Inspection, privateNotes ? "private_notes" : "final_comments", text));
    leaveBy({Leave::BackKey, Leave::Next, Leave::Deactivation, Leave::Turn, Leave::Restart});
}

void Session::costEstimateJourney()
{
    ++m_journeys["on a cost estimate"];
    // Not every line has one.
    for (int tries = 0; tries < 4 && !touchable("cmdEditCostEstimateV8"); ++tries) {
        // Opens another line's editor and lets the loop look for the button again, up to four
        // times. If the last try has none either, the touch after the loop fails and the journey
        // ends without an answer.
        const auto line = someLine(
            [](const CategoryLine &each) { return each.flexType != FLEX_LINE_TYPE_ELECTRONIC_SIGNATURE; });
        if (!line || !openEditorOf(*line))
            return;
    }
    // The line is taken from the app, not from the loop: the loop does not run at all if the
    // button was in reach from the start, and the answers belong to the line whose editor is open.
    const std::shared_ptr<CategoryLine> live = app().inspection.g_selectedLine;
    if (!live || !touch("cmdEditCostEstimateV8") || screen() != ScreenId::EditCostEstimateView)
        return;
    // One to three answers, of three kinds with equal chances: one of the two costs, the
    // classification, or the note. The same kind may come up more than once.
    for (int answers = 1 + pick(3); answers > 0; --answers) {
        switch (pick(3)) {
        case 0: {
            const int which = 1 + pick(2);
            const QString cost = QString::number(pick(100000));
            if (fillField(QString("CostEstimateCost%1").arg(which), cost))
                give(lineInput(*live, QString("cost%1").arg(which), cost));
            break;
        }
        case 1: {
            // The buttons are counted from 1 and the stored value from 0: choice 1 taps
            // optionCTCClassification2 and records "1".
            const int choice = pick(2);
            if (touch(QString("optionCTCClassification%1").arg(choice + 1)))
                give(lineInput(*live, "costType", QString::number(choice)));
            break;
        }
        default: {
            const QString text = token();
            if (fillField("textNote", text))
                give(lineInput(*live, "costNote", text));
        }
        }
    }
    leaveBy({Leave::BackKey, Leave::Next, Leave::Deactivation, Leave::Turn, Leave::Restart, Leave::Home});
}

void Session::phraseListJourney()
{
    const auto line = someLine(
        [](const CategoryLine &each) { return each.flexType != FLEX_LINE_TYPE_ELECTRONIC_SIGNATURE; });
    if (!line)
        return;
    ++m_journeys["on a phrase list"];
    if (!openEditorOf(*line))
        return;
    // The notes list is taken if its button is in reach and either the coin says so or there is no
    // description list to take instead. Without the notes button the description list is tried,
    // and the taps below find out whether it exists.
    const bool notes =
        touchable("cmdCommonNotesDropdown") && (pick(2) == 0 || !touchable("cmdDescriptionDropdown"));
    if (!touch(notes ? "cmdCommonNotesDropdown" : "cmdDescriptionDropdown")
        || !touch(notes ? "cmdEditList" : "cmdEditDescList") || screen() != ScreenId::EditListView)
        return;
    // The identifier ties a record to its list. It is -1 while no list is open, and it is read
    // when the record is made, with the list still on the screen.
    const auto list = [] {
        const auto &open = app().library.g_libraryList;
        return open ? open->iID : -1;
    };
    const auto phrases = [] { return front()->property("items").toStringList(); };
    // Records something about a phrase of the open list. Any change makes an order recorded
    // earlier for the same list untrue, so that one is withdrawn first; a new order given here is
    // recorded after the withdrawal and stays.
    const auto phrase = [&](const QString &field, const QString &value) {
        Input given = input(Input::Place::Phrase, field, value);
        given.file = app().library.g_openLibraryName;
        given.list = list();
        // The order recorded before is the order no more.
        m_oracle.take(
            [&](const Input &each) {
                return each.place == Input::Place::Phrase && each.list == given.list && each.field == "order";
            },
            QString("the list changed at step %1").arg(m_step));
        give(given);
    };
    // The absence of a phrase is recorded only for the session's own ones. Each was made with a
    // number of its own, while a phrase of the library might stand in a second row and still be
    // there after one is deleted.
    const auto isToken = [this](const QString &text) { return text.startsWith(QString("q%1t").arg(m_seed)); };
    // Taps a row, and tells which phrase it chose.
    const auto choose = [&](const QStringList &shown) -> int {
        // The row is picked among the rows that can be seen as the n-th, but the index is then
        // read back from the screen. The result is the phrase really selected, or -1 if the tap
        // failed or the index does not fit the list.
        if (shown.isEmpty() || !touch(Target("phraseRow").nth(pick(int(shown.size())))))
            return -1;
        const int chosen = front()->property("selectedIndex").toInt();
        return chosen >= 0 && chosen < shown.size() ? chosen : -1;
    };
    for (int edits = 1 + pick(3); edits > 0 && screen() == ScreenId::EditListView; --edits) {
        // The list as it was before the edit. The expected order is worked out from this copy, not
        // read from the screen afterwards, as otherwise the screen would only be compared with
        // itself.
        const QStringList before = phrases();
        // An empty list allows nothing but adding, so the choice is forced to 0 there.
        switch (before.isEmpty() ? 0 : pick(4)) {
        case 0: {
            const QString text = token();
            if (touch("cmdAddNew") && fillField("txtEntry", text))
                phrase("present", text);
            break;
        }
        case 1: {
            const QString text = token();
            const int chosen = choose(before);
            if (chosen >= 0 && fillField("txtEntry", text)) {
                if (isToken(before.at(chosen)))
                    phrase("absent", before.at(chosen));
                phrase("present", text);
            }
            break;
        }
        case 2: {
            const bool up = pick(2) == 0;
            const int chosen = choose(before);
            // The neighbour that changes places with the chosen phrase: with row 2 chosen and Up,
            // it is row 1. At the edge of the list there is none, and no button is tapped.
            const int other = up ? chosen - 1 : chosen + 1;
            if (chosen < 0 || other < 0 || other >= before.size() || !touch(up ? "cmdUp" : "cmdDown"))
                break;
            QStringList moved = before;
            moved.swapItemsAt(chosen, other);
            phrase("order", moved.join(" / "));
            break;
        }
        default:
            if (const int chosen = choose(before); chosen >= 0 && touch("cmdDelete")) {
                // The expected list is the part before the chosen row and the part after it: from
                // a, b, c without row 1 comes "a / c".
                phrase("order", QStringList(before.mid(0, chosen) + before.mid(chosen + 1)).join(" / "));
                if (isToken(before.at(chosen)))
                    phrase("absent", before.at(chosen));
            }
        }
    }
    leaveBy({Leave::BackKey, Leave::Next, Leave::Deactivation, Leave::Turn, Leave::Restart});
}

void Session::markupJourney()
{
    // Two candidates are looked for: a line that already has a picture, and one without any that
    // can get a new photo. If the first exists it is used two times in three.
    const auto line = someLine([](const CategoryLine &each) { return !each.pictures.isEmpty(); });
    const auto bare = someLine([](const CategoryLine &each) {
        return each.pictures.isEmpty() && each.flexType != FLEX_LINE_TYPE_ELECTRONIC_SIGNATURE;
    });
    ++m_journeys["in the markup editor"];
    // The editor takes the index over and leaves -1 behind.
    int index = -1;
    if (line && pick(3) > 0) {
        // Looked at again in the open editor, because the selected line is the one whose picture
        // is opened, and an empty list would leave no index to pick.
        if (!openEditorOf(*line) || app().inspection.g_selectedLine->pictures.isEmpty())
            return;
        begin("a journey opens a picture of " + line->prompt);
        index = pick(int(app().inspection.g_selectedLine->pictures.size()));
        // The index must be set before the screen is opened, since the editor reads from it which
        // picture to edit.
        app().picture.g_pictureBeingEditedIndex = index;
        open(ScreenId::EditPictureView);
    } else {
        // A new photo, through the picture hub.
        if (!bare || !openEditorOf(*bare) || !touch("cmdTakePictureV8") || !camera.isOpen())
            return;
        // The photo is made once, a plain grey-blue image of 640 by 480, and used again by later
        // journeys as long as the file is there.
        const QString photo = folder.filePath("soak.jpg");
        if (!QFile::exists(photo)) {
            QImage image(640, 480, QImage::Format_RGB32);
            image.fill(QColor(90, 120, 150));
            image.save(photo, "JPEG", 80);
        }
        begin("a journey takes a photo");
        // The camera must be open to deliver, which was tested above. After settling, the button
        // that edits the picture can be looked for.
        camera.deliver(photo);
        settle();
        if (!touch("customEditPicture"))
            return;
        // The new photo is the line's last.
        index = int(app().inspection.g_selectedLine->pictures.size()) - 1;
    }
    if (screen() != ScreenId::EditPictureView)
        return;
    const std::shared_ptr<CategoryLine> edited = app().inspection.g_selectedLine;
    // A deletion or a failed delivery could leave the index outside the line's pictures, so it is
    // checked against the line now selected before the picture is read.
    if (!edited || index < 0 || index >= edited->pictures.size())
        return;
    // Read before the tools are used, so that the captions are recorded for this picture even
    // after the editor has closed.
    const QString picture = edited->picturePiece(index).sData1();
    // A caption may be recorded only after Close, when the screen and step have changed. The place
    // where it was typed is therefore passed in and replaces the one that input() would note.
    const auto caption = [&](const QString &text, const QString &where) {
        Input given = lineInput(*edited, "caption", text);
        given.given = where;
        given.place = Input::Place::Picture;
        given.picture = picture;
        give(given);
    };
    // Turns fractions of the picture into a point in the window: 0.5 across a picture shown 400
    // wide lies 200 to the right of its left edge. The rectangle is read at each call, so the
    // points are still right after the device was turned.
    const auto onPicture = [this](double x, double y) {
        const QRectF shown = rect("imagePicture");
        return shown.topLeft() + QPointF(x * shown.width(), y * shown.height());
    };
    QString typed;
    QString typedWhere;
    // One to four tools. Two of the four cases draw, so an arrow or an oval is as likely as a text
    // and a rotation together.
    for (int tools = 1 + pick(4); tools > 0; --tools) {
        // Close writes a caption only while it is the last thing typed with the text tool.
        typed.clear();
        switch (pick(4)) {
        case 0:
        case 1: {
            const bool arrow = pick(2) == 0;
            if (touch("customDecorationTypeV8")
                && touch(arrow ? "customDecorationTypeArrow" : "customDecorationTypeOval")
                && touchable("imagePicture")) {
                begin("a journey draws on the picture");
                // The stroke starts between 0.2 and 0.6 of the width at 0.3 of the height and ends
                // at half the width, between 0.4 and 0.8 of the height. Both ends thus lie inside
                // the picture, and the height always differs.
                drag(onPicture(0.2 + pick(5) / 10.0, 0.3), onPicture(0.5, 0.4 + pick(5) / 10.0));
            }
            break;
        }
        case 2:
            if (touch("customDecorationTypeV8") && touch("customDecorationTypeText")) {
                typed = token();
                // One ahead of the current step, because the step in which the text is typed is
                // begun inside fillField.
                typedWhere = QString("on EditPictureView at step %1").arg(m_step + 1);
                // A text that could not be typed is forgotten. One that was added with the button
                // is recorded at once and emptied in the same move, so that Close does not record
                // it a second time.
                if (!fillField("textText", typed))
                    typed.clear();
                else if (pick(2) == 0 && touch("cmdAddText"))
                    caption(std::exchange(typed, {}), typedWhere);
            }
            break;
        default:
            if (touch("customRotatePictureV8") && pick(3) == 0) {
                begin("a journey turns the device");
                resize(window().size().transposed());
            }
        }
    }
    // Close writes the caption that is still being typed.
    if (pick(2) == 0 && touch("cmdClosePicture")) {
        // Closing takes a moment. Only when the editor has really gone is the pending caption
        // recorded, as before that nothing shows that Close has done its work.
        wait(500ms);
        if (!typed.isEmpty() && screen() != ScreenId::EditPictureView)
            caption(typed, typedWhere + ", written by Close");
        leaveBy({Leave::BackKey, Leave::Deactivation, Leave::Restart});
    } else {
        // A caption typed but neither added nor written by Close gets no record on these roads, so
        // nothing is demanded of it.
        leaveBy({Leave::BackKey, Leave::Deactivation, Leave::Turn, Leave::Restart});
    }
}

void Session::coverPageJourney()
{
    ++m_journeys["on the cover page"];
    begin("a journey opens the cover page");
    open(ScreenId::EditCoverPageView);
    if (screen() != ScreenId::EditCoverPageView)
        return;
    const bool address = pick(2) == 0;
    const QString text = token();
    if (!fillField(address ? "textAddress" : "textPreparedFor", text))
        return;
    // The prefix "cp_" is what checkShown recognises a cover page answer by, so a new field here
    // needs it too.
    give(input(Input::Place::Inspection, address ? "cp_address" : "cp_prepared_for", text));
    leaveBy({Leave::BackKey, Leave::Deactivation, Leave::Turn, Leave::Restart});
}

/// Gives some of the settings on the settings screen, now and then some more after a screen that covers it,
/// and leaves by one of its roads. What is stored at once must be in the file at each check; the sizes only
/// once the screen's own way out stored them.
void Session::settingsJourney()
{
    ++m_journeys["on the settings"];
    begin("a journey opens the settings");
    open(ScreenId::ProgramSettingsView);
    if (screen() != ScreenId::ProgramSettingsView)
        return;
    changeSettings();
    // Half of the time the list of inspectors covers the settings, if its button is in reach; in
    // all other cases it is the cloud address. The result tells whether a screen did open on top.
    const auto cover = [this] {
        return pick(2) == 0 && touchable("cmdChooseInspector") ? chooseInspector() : changeCloudAddress();
    };
    if (pick(2) == 0 && cover()) {
        if (screen() != ScreenId::ProgramSettingsView)
            return;
        countSettings("a cover");
        // By design: the settings screen reads the file again when another screen covers it.
        m_oracle.take([](const Input &input) { return waitsForLeaving(input) && !input.saved; },
                      QString("the sizes dropped as a screen covered the settings by step %1").arg(m_step));
        checkSettings("the return from a screen that covered the settings", false);
        if (pick(2) == 0)
            changeSettings();
    }
    // The settings are counted under the road before it is taken. The sizes are demanded from the
    // file only after one of the screen's own ways out, and only if the screen has really closed;
    // a deactivation or a restart is no such way.
    const auto leave = [this](Leave road) {
        countSettings(nameOf(road));
        takeRoad(road);
        const bool ownWayOut = road == Leave::Done || road == Leave::BackButton || road == Leave::BackKey;
        if (ownWayOut && screen() != ScreenId::ProgramSettingsView)
            checkSettings("the settings left by " + nameOf(road), true);
    };
    const Leave road =
        pickOf(QList{Leave::Done, Leave::BackButton, Leave::BackKey, Leave::Deactivation, Leave::Restart});
    // The two halves of leaveBy are called apart here, because the settings have to be checked
    // between the road and the deactivation.
    leave(road);
    endJourney(road);
    // The sizes outlive a deactivation in the settings in use, and the way out stores them.
    if (road == Leave::Deactivation && screen() == ScreenId::ProgramSettingsView && pick(2) == 0)
        leave(pickOf(QList{Leave::Done, Leave::BackButton, Leave::BackKey}));
    followTheStoredAccount();
}

void Session::giveSetting(Input::Place place, const QString &field, const QString &value)
{
    Input given = input(place, field, value);
    // A setting is not part of the open inspection that input() has noted, so the file is
    // replaced: the settings file for ordinary ones, and none for a secret, which is recorded
    // under its own place.
    given.file = place == Input::Place::Secret ? QString() : SettingsFile;
    give(given);
}

/// A few of the settings screen's own controls, in a random order. A check box and a colour are stored as
/// they are given, and every save stores the whole settings, so a later one would hide a save left out: the
/// file is read at once. The account typed is the test cloud's from then on, so that the session stays
/// signed in.
void Session::changeSettings()
{
    // Boxes stands for three values, 6 to 8, one for each row of the table in the default case, so
    // the two colours are 9 and 10. A further check box needs a row there and a larger gap before
    // Colors, or its number falls together with a colour.
    enum Change {
        UserName,
        Password,
        FontSize,
        LineHeight,
        TapAndHold,
        PictureHeight,
        Boxes,
        Colors = Boxes + 3
    };
    // Colors + 2 = 11 entries, filled with 0 to 10 and shuffled with the session's own random
    // numbers, so each change comes up at most once in a call.
    QList<int> changes(Colors + 2);
    std::iota(changes.begin(), changes.end(), 0);
    std::shuffle(changes.begin(), changes.end(), m_random);
    for (const int change : changes) {
        if (screen() != ScreenId::ProgramSettingsView)
            return;
        // Two changes in three are skipped, which leaves between three and four of the eleven on
        // average, and sometimes none.
        if (pick(3) > 0)
            continue;
        switch (change) {
        case UserName:
        case Password: {
            const bool name = change == UserName;
            const QString typed = QString(name ? "soak%1n%2" : "pw+&%1 %2").arg(m_seed).arg(++m_tokens);
            if (fillField(name ? "txtUserName" : "txtPass", typed)) {
                giveSetting(name ? Input::Place::Setting : Input::Place::Secret,
                            name ? "cloud/cloudUserName" : "cloudPassword", typed);
                (name ? cloud.service.account.userName : cloud.service.account.password) = typed;
            }
            break;
        }
        case FontSize:
            // A button at the end of the range is disabled.
            for (int taps = 1 + pick(2); taps > 0 && touchable("labelFontSize"); --taps) {
                // The size is read before each tap, and the record is one more or one less: 14
                // with a tap on the larger button gives "15".
                const int shown = text("labelFontSize").toInt();
                const bool larger = pick(2) == 0;
                if (!touch(larger ? "imageFontSizeIncrease" : "imageHeFontSizeDecrease"))
                    break;
                giveSetting(Input::Place::Setting, "iFontSize", QString::number(shown + (larger ? 1 : -1)));
            }
            break;
        case LineHeight:
        case TapAndHold: {
            const bool lines = change == LineHeight;
            const QString slider = lines ? "sliderLineHeightFactor" : "sliderTapAndHoldSpeedFactor";
            const bool toTheEnd = pick(2) == 0;
            if (!touchable(slider))
                break;
            // The slider itself says what its ends are worth, so the record follows its range
            // without repeating the numbers here.
            const double end = item(slider).property(toTheEnd ? "to" : "from").toDouble();
            // The line height is recorded with its fraction, the tap and hold position as a whole
            // number: an end of 1.5 would give "1.5" for the first and "1" for the second.
            if (dragSlider(slider, toTheEnd))
                giveSetting(Input::Place::Setting,
                            lines ? "nLineHeightFactorSliderPosition" : "iTapAndHoldSliderPosition",
                            QString::number(lines ? end : int(end)));
            break;
        }
        case PictureHeight: {
            // Gives heights from "1.2" to "4.75". The text is recorded just as it is typed.
            const QString height =
                QString("%1.%2").arg(1 + pick(4)).arg(pickOf(QStringList{"2", "25", "5", "75"}));
            if (fillField("textImageHeight", height))
                giveSetting(Input::Place::Setting, "defaultImageHeight", height);
            break;
        }
        case Colors:
        case Colors + 1: {
            const bool buttons = change == Colors;
            static const QString digits = "0123456789abcdefABCDEF";
            QString hex;
            for (int digit = 0; digit < 6; ++digit)
                hex += digits.at(pick(int(digits.size())));
            if (touch(buttons ? "cmdButtonColor" : "cmdIconColor") && fillField("textButtonColor", hex)
                && touch("buttonColorPicker")) {
                // The colour is typed as six hexadecimal digits in either case and recorded as a
                // decimal number: "00FF00" becomes "65280".
                giveSetting(Input::Place::Setting, buttons ? "nButtonChromeColor" : "nIconColor",
                            QString::number(hex.toUInt(nullptr, 16)));
                checkSettings("the colour picked", false);
            }
            // If one of the taps failed, the picker may still be open. It is closed here, because
            // otherwise the loop would find another screen in front and drop the remaining
            // changes.
            if (sees("buttonColorPicker")) {
                begin("a journey closes the colour picker");
                back();
            }
            break;
        }
        default: {
            static const char *const boxes[][2]{{"optDefaultRating", "useDefaultRating"},
                                                {"chkCoverPagePhoto", "coverPagePhoto"},
                                                {"chkEnableWalkThrough", "walkThrough"}};
            // The number of the change picks the row: 7 - 6 = 1 gives the cover page photo. The
            // mark is read before the tap, since the record is its opposite.
            const auto &[box, field] = boxes[change - Boxes];
            if (!touchable(box))
                break;
            const bool marked = item(box).property("marked").toBool();
            if (touch(box)) {
                giveSetting(Input::Place::Setting, field, marked ? "false" : "true");
                checkSettings(QString("the tap on %1").arg(box), false);
            }
        }
        }
    }
}

/// From inside the track to past its end, as a finger that overshoots. The whole track is brought into view
/// first: one half under the title bar still counts as in reach, but a finger at its end misses it.
bool Session::dragSlider(const QString &slider, bool toTheEnd)
{
    if (!touchable(slider))
        return false;
    begin(QString("a journey drags %1 to its %2").arg(slider, toTheEnd ? "end" : "start"));
    scrollTo(slider);
    // Measured after the scroll, as the positions have moved. For a track from 100 to 300, a drag
    // to the end runs from 112 to 340, and one to the start from 288 to 60.
    const QRectF track = rect(slider);
    const qreal y = track.center().y();
    if (toTheEnd)
        drag({track.left() + 12, y}, {track.right() + 40, y});
    else
        drag({track.right() - 12, y}, {track.left() - 40, y});
    return true;
}

/// A tap on another name chooses it, and a double tap on the one chosen chooses it again; either closes the
/// screen. False if the screen did not open.
bool Session::chooseInspector()
{
    if (!touch("cmdChooseInspector") || screen() != ScreenId::ProgramSettingsChooseInspectorView)
        return false;
    if (const int rows = count(Target("inspectorRow")); rows > 0) {
        const Target row = Target("inspectorRow").nth(pick(rows));
        // Read before the tap, because the row goes away when the screen closes.
        const QString name = item(row).property("text").toString();
        if (touchable(row)) {
            begin("a journey chooses the inspector " + name);
            if (item(row).property("highlighted").toBool())
                doubleTap(row);
            else
                tap(row);
            // The choice is recorded only if the screen closed by itself. A tap that left it open
            // chose nothing that could be demanded of the file.
            if (screen() == ScreenId::ProgramSettingsView)
                giveSetting(Input::Place::Setting, "sChosenInspectorName", name);
        }
    }
    if (screen() == ScreenId::ProgramSettingsChooseInspectorView) {
        begin("a journey goes back to the settings");
        back();
    }
    // True even if no name was chosen: the caller wants to know whether a screen covered the
    // settings, since that alone makes them read the file again.
    return true;
}

/// The main or the backup cloud by their buttons, or a host typed. Once both probes have answered, the host
/// is stored and the screen closes. False if the screen did not open.
bool Session::changeCloudAddress()
{
    if (!touchable("labelCloudAddressPrompt"))
        return false;
    begin("a journey double taps the cloud address");
    doubleTap("labelCloudAddressPrompt");
    if (screen() != ScreenId::ProgramSettingsEditAlternateCloudSiteView)
        return false;
    // Stays empty if no button was tapped or the typing failed, and an empty host is never
    // recorded.
    QString host;
    switch (pick(3)) {
    case 0:
        host = touch("cmdMainCloud") ? deployment.cloudHost : QString();
        break;
    case 1:
        host = touch("cmdBackupCloud") ? deployment.backupCloudHost : QString();
        break;
    default:
        host = pick(2) == 0 ? OtherCloudHost : deployment.cloudHost;
        if (!fillField("textCloudAddress", host) || !touch("cmdContinue"))
            host.clear();
    }
    // The return to the settings screen is the sign that the host was accepted. If the address
    // screen is still open, nothing is recorded and the journey waits and goes back.
    if (!host.isEmpty() && screen() == ScreenId::ProgramSettingsView)
        giveSetting(Input::Place::Setting, "sCloudAddress", host);
    if (screen() == ScreenId::ProgramSettingsEditAlternateCloudSiteView) {
        // A probe that nobody answers gives up after its countdown.
        begin("a journey goes back to the settings");
        wait(61s);
        back();
    }
    return true;
}

void Session::countSettings(const QString &road)
{
    // A set, so that a field given several times, such as a font size tapped twice, counts once
    // for the road. Settings given before a cover count again under the road out, as the journey's
    // list still holds them.
    QSet<QString> given;
    for (const Input &input : std::as_const(m_journeyInputs)) {
        if (input.isSetting())
            given.insert(input.field);
    }
    for (const QString &field : std::as_const(given))
        ++m_settingRoads[road][field];
}

/// A message to the support, whose sending screen random touches seldom finish.
void Session::supportJourney()
{
    ++m_journeys["sending a support message"];
    // Evaluated from left to right: the screen first, then the address, then the message. The
    // first that fails ends the journey, and journey() leads off the screen.
    if (!reach(ScreenId::ContactUsEmailView) || !fillField("textClientEmail", "someone@example.com")
        || !fillField("messageText", token()))
        return;
    if (const QString send = inReach("cmdContinue"); !send.isEmpty())
        touch(send);
}

// Finds a control by the beginning of its name and returns the full name, which touch needs. If
// several fit, it is the first in the order of reachable(); if none does, the result is empty and
// the callers must not tap.
QString Session::inReach(const QString &start)
{
    for (QQuickItem *item : reachable()) {
        if (item->objectName().startsWith(start))
            return item->objectName();
    }
    return {};
}

namespace {

/// A screen that a control opens, and the screen that has the control.
struct Road {
    ScreenId to;
    ScreenId from;
    const char *control;
};

// reach() follows these rows backwards, so each chain has to end in a screen that its switch
// handles, and no chain may lead back to itself. The support message goes by ContactUsView to
// MainHomeView, which has no row and is handled there.
constexpr Road ByControl[]{
    {ScreenId::ContactUsView, ScreenId::MainHomeView, "labelContactUs"},
    {ScreenId::ContactUsEmailView, ScreenId::ContactUsView, "techSupportReport"},
    {ScreenId::ChooseTemplateView, ScreenId::MainHomeView, "cmdNew"},
    {ScreenId::OpenInspectionView, ScreenId::MainHomeView, "cmdOpen"},
    {ScreenId::FileManagerView, ScreenId::MainHomeView, "cmdFileManager"},
    {ScreenId::ProgramSettingsView, ScreenId::MainHomeView, "cmdSettings"},
    {ScreenId::ProgramSettingsChooseInspectorView, ScreenId::ProgramSettingsView, "cmdChooseInspector"},
    {ScreenId::ReviewPicturesView, ScreenId::ChooseCategoryViewV8, "cmdPicsV8"},
    {ScreenId::CompletenessCheckView, ScreenId::ChooseCategoryViewV8, "cmdCompletenessCheck"},
    {ScreenId::StartupLicenseAgreementView, ScreenId::Startup2View, "labelLicenseAgreement"},
};

} // namespace

// Brings the app to a screen by the controls a person would use, calling itself for the screens on
// the way. It leaves no answers in the oracle, and false means that the app stands wherever the
// attempt ended.
bool Session::reach(ScreenId id)
{
    using enum ScreenId;
    // The table is asked first, so a screen with a row there never gets to the switch. The screen
    // before it is reached, then the control is tapped, and the result is judged by the screen in
    // front.
    if (const auto road = std::ranges::find(ByControl, id, &Road::to); road != std::end(ByControl))
        return reach(road->from) && touch(road->control) && screen() == id;
    switch (id) {
    case MainHomeView:
        begin("a journey goes home");
        findTheWayHome();
        return path().size() == 1 && screen() == MainHomeView;
    case ChooseCategoryViewV8:
        // The whole path is compared, not just the screen in front, so that the controls tapped
        // next start from the category list directly above home.
        if (path() != QList{MainHomeView, ChooseCategoryViewV8}) {
            begin("a journey opens an inspection");
            openAnInspection();
        }
        break;
    case GetInspectionFileNameView:
    case GetOWClientInfoView: {
        // The template decides which of the two follows it, and so does an account of the partner.
        const QString chosen = id == GetOWClientInfoView ? "-OW Single Family.tmx" : "House.tmx";
        // The sample is put in place only if it is missing, so a template already on the device is
        // used as it is.
        if (!QFile::exists(storage.path(chosen)))
            putSamples({chosen});
        // The tapped template is built a moment later.
        if (reach(ChooseTemplateView) && touch("optionLocal") && touch(Target("templateRow").showing(chosen)))
            wait(2s);
        break;
    }
    case DeleteFileView: {
        // One of the other inspections on the device, never the open one.
        QStringList others = storage.list();
        others.removeIf([](const QString &name) {
            return !name.endsWith(".inspx") || name == app().inspection.g_openFileName;
        });
        // With no other inspection to delete, a sample is put there. Its name must differ from the
        // open one, so "Spare 2.inspx" is used if "Spare.inspx" is open.
        if (others.isEmpty()) {
            const QString spare =
                app().inspection.g_openFileName == "Spare.inspx" ? "Spare 2.inspx" : "Spare.inspx";
            putFile(spare, sample("Example.inspx"));
            others.append(spare);
        }
        if (reach(FileManagerView) && touch(Target("labelInspectionList").showing(pickOf(others))))
            touch("cmdDelete");
        break;
    }
    case ProgramSettingsEditAlternateCloudSiteView:
        if (reach(ProgramSettingsView) && touchable("labelCloudAddressPrompt")) {
            begin("a journey double taps the cloud address");
            doubleTap("labelCloudAddressPrompt");
        }
        break;
    case EditCategoryView:
        // As a tap on the category's row does.
        if (!reach(ChooseCategoryViewV8))
            return false;
        if (const auto category = someCategory()) {
            begin("a journey opens the category " + category->categoryName);
            selectCategory(category->categoryName);
            open(EditCategoryView);
        }
        break;
    case ReviewSummaryView:
        // The list is built while a panel says so.
        if (reach(ChooseCategoryViewV8) && touch("cmdReviewV8"))
            wait(2s);
        break;
    case Startup1View:
        // Only a device that nobody has signed in on shows the sign-in screens.
        if (m_signedIn.isEmpty()) {
            begin("a journey signs out");
            relaunch(true);
        }
        break;
    case Startup2View:
        // Once the service has taken the account.
        if (reach(Startup1View)) {
            // The button is found by the beginning of its name and tapped under its full one. The
            // screen that follows comes up only after an answer, hence the wait.
            if (const QString next = inReach("cmdContinue"); !next.isEmpty() && touch(next))
                wait(1s);
        }
        break;
    default:
        // Ends the run at once. A screen added to the list in visitJourney without a road here
        // would otherwise pass as a visit that merely failed.
        qFatal("The soak has no road to %s.", qPrintable(QVariant::fromValue(id).toString()));
    }
    // The cases do not report a tap that missed. This comparison covers them all, as a road that
    // broke off leaves another screen in front.
    return screen() == id;
}

/// A screen seldom reached by touches alone, and a few touches on it.
void Session::visitJourney()
{
    // Each screen in the list needs a road in reach(), either a row in the table or a case in the
    // switch.
    static const QList<ScreenId> screens{ScreenId::ProgramSettingsChooseInspectorView,
                                         ScreenId::ProgramSettingsEditAlternateCloudSiteView,
                                         ScreenId::ContactUsView,
                                         ScreenId::ContactUsEmailView,
                                         ScreenId::GetOWClientInfoView,
                                         ScreenId::ChooseTemplateView,
                                         ScreenId::ReviewSummaryView,
                                         ScreenId::ReviewPicturesView,
                                         ScreenId::CompletenessCheckView,
                                         ScreenId::GetInspectionFileNameView,
                                         ScreenId::OpenInspectionView,
                                         ScreenId::FileManagerView,
                                         ScreenId::StartupLicenseAgreementView,
                                         ScreenId::Startup2View,
                                         ScreenId::DeleteFileView,
                                         ScreenId::EditCategoryView};
    const ScreenId id = pickOf(screens);
    ++m_journeys["visiting a screen"];
    if (reach(id)) {
        // Two to six touches, wherever they lead: the screen is not checked between them, and a
        // touch may well leave it.
        for (int touches = 2 + pick(5); touches > 0; --touches) {
            begin("a visit touches");
            touching(&Session::tapSomething);
        }
    }
    // A visit to the sign-in screens signed the device out, and the back key does not leave the second of
    // them: a restart signs it in again.
    if (!m_signedIn.isEmpty()) {
        begin("a visit signs in again");
        restart();
    }
}
