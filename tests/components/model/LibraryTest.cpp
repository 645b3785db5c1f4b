/*
 * Runs the library model against small hand-built libraries and against files on a simulated
 * device. The helpers assemble XML records, openLibrary makes them the shared library in app(),
 * and the cases then look records up through LibraryList and TechNote objects, edit them and write
 * them back. A TestApp must exist before a library is opened, and a library must be open before
 * the first lookup. Results are checked by constructing a second object with the same key, by
 * reading paths of the shared XML, or by reading the stored file.
 */
#include "DocumentFixtures.h"

#include "model/DefaultAnswers.h"
#include "model/Library.h"
#include "model/LibraryList.h"
#include "model/TechNote.h"

#include <QRegularExpression>
#include <QTest>

using Constants::LIST_TYPE_NOTE;
using Constants::LIST_TYPE_QA;

namespace {

// The category is fixed to "Roof" and the type to 2, which lookups with LIST_TYPE_QA match and
// lookups by key with LIST_TYPE_NOTE do not.
QByteArray list(int id, const QByteArray &prompt = {}, const QByteArrayList &items = {"item"})
{
    QByteArray elements;
    for (const QByteArray &item : items)
        elements += tag("lli", tag("lli_i", item));
    return tag("library_list", tag("ll_cat", "Roof") + tag("ll_pmt", prompt)
                                   + tag("ll_id", QByteArray::number(id)) + tag("ll_type", "2")
                                   + tag("ll_items", elements));
}

QByteArray techNote(int id, const QByteArray &prompt)
{
    return tag("library_technote", tag("tn_id", QByteArray::number(id)) + tag("tn_category", "Notes")
                                       + tag("tn_prompt", prompt) + tag("tn_note", "About " + prompt));
}

// Nothing is read from the device here: the name and the XML go straight into the shared state,
// and both must be set before setupOpenLibrary works on them. The default version is the first one
// from which keys are lower-cased.
void openLibrary(const QByteArray &content, const QByteArray &version = "80000")
{
    app().library.g_openLibraryName = "Test.lvlix";
    app().library.g_libraryXML =
        XmlElement::parse(tag("library", tag("originating_version", version) + content));
    setupOpenLibrary();
}

QStringList inLibrary(std::string_view path)
{
    return textsAt(app().library.g_libraryXML, path);
}

} // namespace

class LibraryTest : public QObject {
    Q_OBJECT
private slots:
    void keysAreLowerCasedOnceFromVersion80000()
    {
        TestApp device;
        const QByteArray disclaimer =
            tag("disclaimer", tag("disc_id", "1500") + tag("disc_category", "Roof"));
        const QByteArray content = tag("library_lists", list(1, "Covering"))
                                   + tag("library_technotes", techNote(20'000, "Attic"))
                                   + tag("library_disclaimers", tag("library_disclaimer", disclaimer));
        openLibrary(content, "79999");
        // A size of -1 means that there is no such file. Version 79999 is one below the limit, so
        // the keys keep their case, nothing is written back, and "roof" does not find "Roof".
        QCOMPARE(device.storage.size("Test.lvlix"), -1);
        QCOMPARE(LibraryList("Roof", "Covering:", LIST_TYPE_QA).iID, 1);
        QCOMPARE(LibraryList("roof", "Covering:", LIST_TYPE_QA).iID, -1);
        // Each counter is set one above the highest id in the library: 20'000 gives 20'001 and
        // 1500 gives 1501.
        QCOMPARE(app().ids.g_nextTechNoteID, 20'001);
        QCOMPARE(app().ids.g_nextDisclaimerID, 1501);

        openLibrary(content);
        const QByteArray saved = device.file("Test.lvlix");
        QVERIFY(saved.contains(">covering<") && saved.contains(">attic<") && !saved.contains(">Roof<"));
        // The lookup lower-cases its key too, and ignores the colon and the blanks at the end of
        // the prompt.
        QCOMPARE(LibraryList("ROOF", "Covering:  ", LIST_TYPE_QA).iID, 1);

        // With the file removed, a second setup would create it again if it still found keys to
        // convert. It must find none.
        QVERIFY(device.storage.remove("Test.lvlix"));
        setupOpenLibrary();
        QCOMPARE(device.storage.size("Test.lvlix"), -1);
    }

    void aListIsFoundOnlyWhenExactlyOneMatches()
    {
        TestApp device;
        openLibrary(
            tag("library_lists", list(1, "a", {"\" padded\"", "two\rlines"}) + list(2, "b") + list(3, "b")));
        // Quotes around an item protect its leading blank and are removed on reading, and a
        // carriage return becomes a line feed.
        QCOMPARE(LibraryList("Roof", "a", LIST_TYPE_QA).listItems(), QStringList({" padded", "two\nlines"}));
        // A given id decides alone: list 3 is found although category, prompt and type all differ.
        QCOMPARE(LibraryList("Other", "x", LIST_TYPE_NOTE, 3).listItems(), QStringList("item"));
        QCOMPARE(LibraryList("Roof", "a", LIST_TYPE_NOTE).iID, -1);
        // Two lists share the prompt "b", so the lookup reports -1 instead of picking one.
        QCOMPARE(LibraryList("Roof", "b", LIST_TYPE_QA).iID, -1);
        // An unknown id is kept, which lets a new list be created under a chosen number.
        QCOMPARE(LibraryList("Roof", "a", LIST_TYPE_QA, 12'345).iID, 12'345);

        // An empty prompt is left out of the comparison, so the one list of that category and type
        // matches.
        openLibrary(tag("library_lists", list(7, "not compared")));
        QCOMPARE(LibraryList("Roof", "", LIST_TYPE_QA).iID, 7);
    }

    void editsReachTheLibraryWithTheUpdate()
    {
        TestApp device;
        // The second list has the first one's id, and must not be taken for it.
        openLibrary(
            tag("library_lists", list(1, "x") + list(1, "a", {"one", "two", "three"}) + list(2, "b")));
        LibraryList edited("Roof", "a", LIST_TYPE_QA);
        // From one, two, three the calls lead to uno, three, fóur and then, by swapping index 1
        // with 2, to uno, fóur, three. Index 2 is the last and -1 is no item, so the last two
        // swaps change nothing.
        edited.appendItem("fóur <\n");
        edited.setItem(0, "uno");
        edited.removeItem(1);
        edited.swapWithNext(1);
        edited.swapWithNext(2);
        edited.swapWithNext(-1);
        QCOMPARE(LibraryList("Roof", "a", LIST_TYPE_QA).listItems().size(), 3);
        QVERIFY(!app().library.g_libraryChanged);

        // A second update must replace the record and not add another. The edited list moves to
        // the end, and "x" stays although it has the same id.
        edited.updateLibrary();
        edited.updateLibrary();
        QVERIFY(app().library.g_libraryChanged);
        QCOMPARE(inLibrary("library_lists/library_list/ll_pmt"), QStringList({"x", "b", "a"}));
        QCOMPARE(edited.listItems(), QStringList({"uno", "fur <\n", "three"}));
        QCOMPARE(LibraryList("Roof", "a", LIST_TYPE_QA).listItems(), edited.listItems());

        // A list without items is taken out of the library. Repeating the update must not remove
        // "x" through the shared id 1.
        while (!edited.listItems().isEmpty())
            edited.removeItem(0);
        edited.updateLibrary();
        edited.updateLibrary();
        QCOMPARE(inLibrary("library_lists/library_list/ll_pmt"), QStringList({"x", "b"}));
    }

    void aNewListNeverTakesAnotherOnesID()
    {
        TestApp device;
        const auto create = [](const QString &prompt, int id = 0) {
            LibraryList created("Roof", prompt, LIST_TYPE_QA, id);
            created.appendItem("new");
            created.updateLibrary();
            return LibraryList("Roof", prompt, LIST_TYPE_QA).iID;
        };
        openLibrary("");
        QCOMPARE(create("a"), 10'000);

        // The id 99'990 does not raise the counter, so the next id follows 10'007. An id given by
        // the caller, 10'009, is kept and pushes the next one to 10'010.
        openLibrary(tag("library_lists", list(10'001) + list(10'007) + list(99'990)));
        QCOMPARE(create("a"), 10'008);
        QCOMPARE(create("b", 10'009), 10'009);
        QCOMPARE(create("c"), 10'010);

        // One above 99'989 would be 99'990, which the second list already has, so the result is
        // 99'991.
        openLibrary(tag("library_lists", list(99'989) + list(99'990)));
        QCOMPARE(GetNewLibraryListID(), 99'991);
    }

    void techNotesAreChangedInPlaceOrAppended()
    {
        TestApp device;
        const auto write = [](const QString &prompt, int id, const QString &text) {
            TechNote note("Notes", prompt, id);
            note.techNoteText = text;
            note.saveToLibrary();
        };
        openLibrary(tag("library_technotes", techNote(5, "Roof")));
        QCOMPARE(TechNote("Notes", "Roof:").techNoteText, "About Roof");
        QCOMPARE(TechNote("Other", "", 5).techNoteText, "About Roof");

        // Emptying a note keeps its record: the next write by key still lands in the note with id
        // 5.
        write("Roof", -1, "");
        write("Roof", -1, "a < b");
        write("Attic", 10'002, "by number");
        write("Garage", -1, "by key");
        QVERIFY(app().library.g_libraryChanged);
        QCOMPARE(inLibrary("library_technotes/library_technote/tn_id"), QStringList({"5", "10002", "10003"}));
        QCOMPARE(TechNote("Notes", "Roof").techNoteText, "a < b");

        // This library has no section for technical notes, so the first save has to create it.
        openLibrary("");
        write("Garage", -1, "first");
        QCOMPARE(TechNote("Notes", "Garage").techNoteText, "first");

        // A new record holds every field the desktop tools read, in their order, under lower-case keys.
        TechNote created("Category Tech Note", "Attic Space", -1);
        created.techNoteText = "Vents < 2";
        created.saveToLibrary();
        QString record =
            QString::fromUtf8(app().library.g_libraryXML.children(LibraryPath::TechNotes).back().toBytes());
        // The two time stamps are blanked and the white space between tags is removed, which
        // leaves the fields and their order to compare.
        record.replace(QRegularExpression("<(tn_last_modified|tn_created)>[^<]+<"), "<\\1><");
        record.replace(QRegularExpression(">\\s+<"), "><");
        QCOMPARE(record.trimmed(),
                 QString::fromUtf8(
                     tag("library_technote",
                         tag("tn_version", "65011") + tag("tn_id", "10002") + tag("tn_properties", "0000")
                             + tag("tn_category", "category tech note") + tag("tn_prompt", "attic space")
                             + tag("tn_note", "Vents &lt; 2") + tag("tn_image_id", "-1")
                             + "<tn_image_file_name />" + tag("tn_last_modified") + tag("tn_created"))));
    }

    void rememberedAnswersOutliveTheApplication()
    {
        TestApp device;
        QCOMPARE(device.file("defaultAnswers.xml"),
                 "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<default_answers><answer><key>created</key>"
                 "<value>05.03.2024 14:07.09</value></answer></default_answers>");

        // An unreadable answers file must not stop the start: the list begins anew and can be
        // filled.
        device.putFile("defaultAnswers.xml", "<default_answers><ans");
        device.restart();
        const QString typed = " Café & <Co>\r\n";
        DefaultAnswers &answers = *app().library.g_DefaultAnswerList;
        answers.setDefaultAnswer("firm", "first");
        // Setting the same key again replaces the first value. The blank, the accent, the markup
        // characters and the line end must all come back as typed.
        answers.setDefaultAnswer("firm", typed);
        answers.saveDefaultAnswers();

        device.restart();
        QCOMPARE(app().library.g_DefaultAnswerList->getDefaultAnswer("firm"), typed);
        QCOMPARE(app().library.g_DefaultAnswerList->getDefaultAnswer("unknown"), "");
    }
};

QTEST_GUILESS_MAIN(LibraryTest)
#include "LibraryTest.moc"
