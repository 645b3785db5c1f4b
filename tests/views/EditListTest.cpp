/*
 * Edits the phrases of one note's list by taps and typing, then checks what was kept. The tests
 * open a new inspection and reach the list through the Driveway editor's dropdown. The first three
 * read the phrases again through a newly built LibraryList, so they compare with the library and
 * not with the screen; the last looks into the library file.
 */
#include "Workday.h"

#include "model/LibraryList.h"

#include <QQuickItem>
#include <QTest>

namespace {

const QString Lots = "Lots and Grounds";
const QString Driveway = "Driveway:";

/// The Driveway note phrases as the library holds them now.
QStringList libraryPhrases(const Workday &day)
{
    const auto line = day.line(Lots, Driveway);
    return LibraryList(line->category, line->longPrompt, Constants::LIST_TYPE_NOTE, line->noteListID)
        .listItems();
}

// A QCOMPARE that fails in here returns from this helper only, and the calling test goes on.
void openNoteList(Workday &day)
{
    day.editLine(Lots, Driveway);
    day.tap("cmdCommonNotesDropdown");
    day.tap("cmdEditList");
    QCOMPARE(day.screen(), ScreenId::EditListView);
}

} // namespace

class EditListTest : public QObject {
    Q_OBJECT

private slots:
    void aPhraseIsMadeByTypingAndKeptByBack()
    {
        Workday day;
        day.openNew();
        const QStringList before = libraryPhrases(day);
        openNoteList(day);
        day.tap("cmdAddNew");
        day.tap("txtEntry");
        day.type("New");
        // The first text typed adds one row; typing more changes that row and adds no other.
        QCOMPARE(day.item("listList").property("count").toInt(), before.size() + 1);
        day.type(" phrase");
        QCOMPARE(day.item("listList").property("count").toInt(), before.size() + 1);
        day.back();

        QCOMPARE(libraryPhrases(day), before + QStringList{"New phrase"});
        QVERIFY(app().library.g_libraryChanged);
        // The editor under it is made anew and offers the phrase at once.
        QCOMPARE(day.screen(), ScreenId::lineEditQA1RN);
        day.tap("cmdCommonNotesDropdown");
        QVERIFY(day.sees(Target("phraseRow").showing("New phrase")));
    }

    void emptyingAPhraseDeletesIt()
    {
        Workday day;
        day.openNew();
        const QStringList before = libraryPhrases(day);
        openNoteList(day);
        day.tap(Target("phraseRow").nth(0));
        day.fill("txtEntry", "");
        day.tap("actionBarCmdComplete");
        QCOMPARE(libraryPhrases(day), before.mid(1));
    }

    void movingAPhraseWritesAtOnceAndKeepsTheOthers()
    {
        Workday day;
        day.openNew();
        QStringList phrases = libraryPhrases(day);
        // The moves below reach row last - 2, which takes at least three phrases.
        QVERIFY(phrases.size() >= 3);
        openNoteList(day);
        const int last = int(phrases.size()) - 1;
        day.tap(Target("phraseRow").nth(last - 1));
        day.tap("cmdDown");
        phrases.swapItemsAt(last - 1, last);
        QCOMPARE(libraryPhrases(day), phrases);
        // The selection goes with the moved phrase: of five phrases, row 3 goes down to 4, then up
        // to 3 and to 2, with no second tap on it.
        day.tap("cmdUp");
        day.tap("cmdUp");
        phrases.swapItemsAt(last - 1, last);
        phrases.swapItemsAt(last - 2, last - 1);
        QCOMPARE(libraryPhrases(day), phrases);
    }

    void goingToTheBackgroundSavesThePhraseBeingTyped()
    {
        Workday day;
        day.openNew();
        openNoteList(day);
        day.tap("cmdAddNew");
        day.tap("txtEntry");
        day.type("Typed before the call");
        // There is no back() before this: going to the background must be enough to write the
        // phrase.
        day.background();
        QVERIFY(day.file(app().library.g_openLibraryName).contains("Typed before the call"));
        QCOMPARE(day.screen(), ScreenId::EditListView);
    }
};

QTEST_MAIN(EditListTest)
#include "EditListTest.moc"
