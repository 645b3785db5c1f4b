/*
 * Exercises categories and their lines against inspections built from XML text: settings,
 * put-backs, library components, completion, stepping between editors and picture records. A test
 * typically builds a SmallInspection, changes a listed category or line, then compares the texts
 * the document stores, joined with "|". A listed category starts as a working copy, so a changed
 * answer waits there until it is saved or put back. The tests share the state behind app(), so the
 * counters, library or selection a test depends on are set before it acts.
 */
#include "SmallInspection.h"

#include "model/PictureRecords.h"

#include <QTest>

using namespace Markup;

namespace {

// setDescription1 writes p_sdata3, so these texts show which question received an answer.
constexpr char Answers[] = "categories/category/lines/line/pieces/piece/p_sdata3";
constexpr char ImageNames[] = "vx_image_list/vx_image/file_name";
constexpr char AttributeNames[] = "vx_image_attribute_list/vx_image_attribute/vx_image_attribute_file_name";

// The prompts are all alike; only the answers a, b and c tell the categories apart and show where
// an edit has landed.
QByteArray threeCategories()
{
    return category("A", question("Q", "a")) + category("B", question("Q", "b"))
           + category("C", question("Q", "c"));
}

// Puts "?" for a line whose iOrdinal differs from its index, so one comparison checks both the
// order and the renumbering after an insert or delete.
QString prompts(const Category &listed)
{
    QString all;
    for (int i = 0; i < std::ssize(listed.lines); ++i)
        all += listed.lines[i]->iOrdinal == i ? listed.lines[i]->prompt : "?";
    return all;
}

void openLibrary(const QByteArray &components)
{
    app().library.g_libraryXML = XmlElement::parse(tag("library", tag("library_components", components)));
}

QByteArray component(const QByteArray &name, const QByteArray &lines)
{
    return tag("library_component", tag("cat_name", name) + tag("lines", lines));
}

} // namespace

class CategoryTest : public QObject {
    Q_OBJECT
private slots:
    void settingsAreReadAndWritten()
    {
        const SmallInspection test(
            category("A", line(pieces("TN")), tag("cat_rights", "011000101") + tag("cat_disc_num", "7"))
            + category("B", line(pieces("BR"))));
        Category &first = test.listed();
        QVERIFY(first.lockDisclaimer && first.showDisclaimer && !first.showTechNote && first.showNA);
        QCOMPARE(first.disclaimerNumber, 7);
        // The document gives no number for the technical note, and an absent number reads as -1.
        QCOMPARE(first.techNoteNumber, -1);
        QVERIFY(first.useRatings && !test.listed(1).useRatings);
        QVERIFY(Category::isShown(first.categoryXML) && !Category::isShown(test.listed(1).categoryXML));

        first.setNA(true);
        // What is stored differs from what is set: the name loses its non-ASCII letter, and the
        // disclaimer is put in quotes with its line feed turned into a carriage return. The
        // trailing space stays.
        first.setCategoryName(u"Fa\u00e7ade"_qs);
        first.setDisclaimer("Seen from\nthe ground ");
        first.saveToOpenInspection();
        const Category read(Category::elements().front(), 0);
        QVERIFY(read.isNA);
        QCOMPARE(read.categoryName, "Faade");
        QCOMPARE(test.stored("categories/category/cat_disc"), "\"Seen from\rthe ground \"");
    }

    void answersReachTheDocumentByThePutBack()
    {
        const SmallInspection test(threeCategories());
        test.lineAt().setDescription1("new");
        // Taking the flags also clears them, and without them the put-back leaves the document at
        // a|b|c. The edit stays in the working copy and is written once the flag is raised again.
        QVERIFY(test.takeFlags());
        Category::putSelectedBack();
        QCOMPARE(test.stored(Answers), "a|b|c");

        test.state.g_selectedCategoryDataChanged = true;
        Category::putSelectedBack();
        QCOMPARE(test.stored(Answers), "new|b|c");
        QVERIFY(test.state.g_dataChanged && !test.state.g_selectedCategoryDataChanged);

        // After the first put-back the listed line works on the document itself, so this answer
        // shows up without another one.
        test.lineAt().setDescription1("live");
        QCOMPARE(test.stored(Answers), "live|b|c");

        test.listed(1).select();
        test.takeFlags();
        test.state.g_selectedCategoryDataChanged = true;
        Category::putSelectedBack();
        QVERIFY2(!test.state.g_dataChanged, "An equal copy changes nothing");

        // No explicit put-back follows: by the time A is selected, the pending answer of C must be
        // in the document, and saving A in between must not lose it.
        test.listed(2).select();
        test.listed(2).lines[0]->setDescription1("left");
        test.listed(0).saveToOpenInspection();
        test.listed(0).select();
        QCOMPARE(test.stored(Answers), "live|b|left");
    }

    void aStaleCategoryNeverOverwritesANeighbour()
    {
        // Category 1 is selected with the pending answer "new" when the document changes behind
        // it. While its element survives, the edit follows it: removing category 0 gives new|c,
        // and moving C before A gives c|a|new. If the element is gone, through removal or a fresh
        // parse, the edit is dropped. Going by the old index would overwrite c in the first case.
        const std::pair<std::function<void()>, const char *> cases[] = {
            {[] { Category::elements()[0].remove(); }, "new|c"},
            {[] { Category::elements()[1].remove(); }, "a|c"},
            {[] { Category::elements()[0].insertBefore(Category::elements()[2]); }, "c|a|new"},
            {[] {
                 XmlElement &document = app().inspection.g_inspectionXML;
                 document = XmlElement::parse(document.toBytes());
             },
             "a|b|c"},
        };
        for (const auto &[disturb, expected] : cases) {
            const SmallInspection test(threeCategories());
            test.listed(1).select();
            test.listed(1).lines[0]->setDescription1("new");
            disturb();
            Category::putSelectedBack();
            QCOMPARE(test.stored(Answers), expected);
            // The flag is cleared even where the edit was dropped, so no later put-back tries it
            // again.
            QVERIFY(!test.state.g_selectedCategoryDataChanged);
        }
    }

    void aSecondCopyTakesTheListedOnesPlace()
    {
        const SmallInspection test(category("A", question("Q", "a") + question("Q", "b")));
        // Both categories are read from the same element. Once this one is saved with "first", the
        // one listed at the start still holds the answer a, and putting that back would undo the
        // save. The result first|second needs the second edit to be made on a category that
        // already has the first.
        const auto second = std::make_shared<Category>(Category::elements().front(), 0);
        second->select();
        second->lines[0]->setDescription1("first");
        second->saveToOpenInspection();

        test.listed().select();
        test.lineAt(1).setDescription1("second");
        Category::putSelectedBack();
        QCOMPARE(test.stored(Answers), "first|second");
    }

    void onlyALineReadFromACopyIsPutIntoItsCategory()
    {
        const SmallInspection test(category("A", question("a", "1") + question("b", "2")));
        // The shared pointer keeps the line alive after deleteLine. Saving it must then do
        // nothing, or it would come back or overwrite the neighbour that moved up to index 0.
        test.state.g_selectedLine = test.listed().lines[0];
        test.listed().deleteLine(0);
        test.state.g_selectedLine->setDescription1("deleted");
        test.state.g_selectedLine->saveToOpenCategory();
        QCOMPARE(test.stored(Answers), "2");

        // A line built on a copy of the element is accepted: its save reaches the document, and
        // the listed line shows the new text as well.
        test.state.g_selectedLine = std::make_shared<CategoryLine>(test.lineAt().lineXML.copy());
        test.state.g_selectedLine->setDescription1("copy");
        test.state.g_selectedLine->saveToOpenCategory();
        QCOMPARE(test.stored(Answers), "copy");
        QCOMPARE(test.lineAt().desc, "copy");
    }

    void componentsLandAtTheInsertionPoint()
    {
        // Each case holds the component, the insertion point, the expected prompts and the
        // returned point. At a placeholder the lines go above it, at an ordinary line below it: in
        // +ab+ point 3 is a placeholder and point 2 is b, so both give +abxy+. The result is the
        // point plus the number of added lines, with -1 taken as 0. A point beyond the list or
        // below -1, an unknown name and a name found twice add nothing and return the point
        // unchanged.
        const std::tuple<const char *, int, const char *, int> cases[] = {
            {"Bath", 0, "xy+ab+", 2}, {"Bath", -1, "xy+ab+", 2}, {"Bath", 2, "+abxy+", 4},
            {"Bath", 3, "+abxy+", 5}, {"Bath", 4, "+ab+", 4},    {"Bath", -2, "+ab+", -2},
            {"Sauna", 1, "+ab+", 1},  {"Twice", 1, "+ab+", 1},
        };
        const QByteArray placeholder = line({}, "011", tag("sdata1", "+"));
        for (const auto &[name, point, order, result] : cases) {
            const SmallInspection test(
                category("A", placeholder + question("a") + question("b") + placeholder));
            openLibrary(component("Bath", question("x") + question("y"))
                        + component("Twice", question("z")).repeated(2));
            QCOMPARE(test.listed().addComponent(name, point), result);
            QCOMPARE(prompts(test.listed()), order);
            QCOMPARE(prompts(Category(Category::elements().front(), 0)), order);
        }
    }

    void eachComponentCopyHasItsOwnIds()
    {
        const SmallInspection test(category("A", question("a")));
        openLibrary(component("Bath", line(pieces("Q")) + line(pieces("T"))));
        // Compared again after the inserts, to show that the new ids go into the copies and not
        // into the library.
        const QByteArray library = app().library.g_libraryXML.toBytes();
        app().ids = {.g_nextPieceID = 500, .g_nextComponentID = 101};
        // The inner call runs first: point 0 is the line a, so Q and T go below it and 2 comes
        // back, the index of T. The outer call continues below that, which gives aQTQT.
        test.listed().addComponent("Bath", test.listed().addComponent("Bath", 0));
        QVERIFY(test.state.g_dataChanged);
        QCOMPARE(app().library.g_libraryXML.toBytes(), library);
        QCOMPARE(test.stored("categories/category/lines/line/component"), "101|101|102|102");
        QCOMPARE(test.stored("categories/category/lines/line/pieces/piece/p_iid"), "500|501|502|503");
        // The first line of an inserted component carries the component's name, the line after it
        // the name of the category.
        QCOMPARE(test.lineAt(1).category + test.lineAt(2).category, "BathA");

        test.listed().pasteLine(test.lineAt(1).lineXML, 4);
        test.listed().deleteComponent(-1);
        QCOMPARE(prompts(test.listed()), "aQTQTQ");
        test.listed().deleteComponent(101);
        QCOMPARE(prompts(test.listed()), "aQT");
        QCOMPARE(test.stored("categories/category/lines/line/component"), "102|102");
    }

    void sectionsAndCompletion()
    {
        const SmallInspection test(
            category("A", line({}, "111", tag("idata1", "1")) + question("done", "x") + line({}, "111")
                              + question("open") + line({}, "111", tag("idata2", "1")) + question("done", "x")
                              + line(pieces("Q"), "000") + line({}, "041"))
            + category("B", line(pieces("T"))));
        Category &first = test.listed();
        const auto hidden = [&] {
            QString marks;
            for (const auto &each : first.lines)
                marks += each->isHiddenForSectionHead ? '1' : '0';
            return marks;
        };
        QCOMPARE(hidden(), "11110000");
        test.lineAt().setSectionHead(false);
        first.setSectionShowValues();
        QCOMPARE(hidden(), "00000000");
        QCOMPARE(test.reread().iData1, 0);

        QCOMPARE(first.getSectionCompletionPercentage(0), 0.5);
        QCOMPARE(first.getCategoryCompletePercent(), 2.0 / 3);
        QVERIFY(!first.isCategoryComplete());
        const std::vector<CompletenessCheck> missing = first.getListOfIncompleteLines();
        QCOMPARE(missing.size(), 2);
        QCOMPARE(missing[0].lineName, "open");
        QCOMPARE(missing[1].lineOrdinal, 6);
        QCOMPARE(missing[1].category.get(), &first);

        // Not applicable overrides the open question for the category and its sections alike.
        first.setNA(true);
        QVERIFY(first.isCategoryComplete() && first.getListOfIncompleteLines().empty());
        QCOMPARE(first.getSectionCompletionPercentage(4), 1);
        QCOMPARE(test.listed(1).getCategoryCompletePercent(), 1);

        // The cover page is judged by the cover_page_image element alone here; an empty one is
        // enough.
        QCOMPARE(Category::coverPage()->getCategoryCompletePercent(), 0);
        test.state.g_inspectionXML.add("cover_page_image");
        QVERIFY(Category::coverPage()->isCategoryComplete());
    }

    void steppingPassesOverLinesWithoutAnEditor()
    {
        const SmallInspection test(category("A", line(pieces("QRN")) + line(pieces("Q"), "000")
                                                     + line(pieces("T")) + line(pieces("TRN"))
                                                     + line(pieces("q"), "091") + line(pieces("S"))));
        Category &first = test.listed();
        const auto front = [&] { return test.screens.entries.last().id; };
        // The indexes -1 and 6 lie outside the six lines; 2 and 4 exist but have no editor to
        // show.
        for (const int index : {-1, 2, 4, 6})
            QVERIFY(!first.showLine(index, true));

        QVERIFY(first.showLine(0, true));
        first.changeLineView(1);
        QCOMPARE(front(), ScreenId::lineTextRN);
        QCOMPARE(test.state.g_selectedLine, first.lines[3]);
        first.changeLineView(-1);
        QCOMPARE(front(), ScreenId::lineEditQA1RN);

        // Both ends close the editor, and so does a hidden component location.
        first.changeLineView(-1);
        QCOMPARE(front(), ScreenId::MainHomeView);
        for (const int index : {3, 5}) {
            QVERIFY(first.showLine(index, true));
            first.changeLineView(1);
            QCOMPARE(front(), ScreenId::MainHomeView);
        }
    }

    void aPictureGetsItsThreeRecords()
    {
        const SmallInspection test(category("A", question("Q")));
        app().ids = {.g_nextPieceID = 500, .g_nextPictureID = 7};
        app().picture.g_pictureEncodedString = "SlBFRw==";
        test.lineAt().addPicture("1.jpg", 2400, 1000, 0);
        // Adding the same file again must not store the image twice, but each adding gets its own
        // attribute record and piece.
        test.lineAt().addPicture("1.jpg", 2400, 1000, 0);

        QCOMPARE(test.stored("vx_image_list/vx_image/image_data"), "SlBFRw==");
        QCOMPARE(test.stored("vx_image_list/vx_image/image_height"), "2400");
        QCOMPARE(test.stored(AttributeNames), "1.jpg|1.jpg");
        // Picture ids start at 7, so 8 is the second picture. The height is passed before the
        // width.
        QCOMPARE(PictureRecords::findAttribute(8).integer("vx_image_attribute_px_width"), 1000);
        // The number 501 is drawn from the same counter but goes to no piece.
        QCOMPARE(test.stored("categories/category/lines/line/pieces/piece/p_iid"), "500|502");

        SummaryItem item;
        item.setupItem(test.reread(), "\"Good \"", "A");
        QCOMPARE(item.rating, "Good ");
        QCOMPARE(item.pictures.size(), 2);
        QCOMPARE(item.pictures[1].assignedListID(), 8);
        // The longer side is brought to 800: 1000 * 800 / 2400 is 333.3, kept as 333.
        QCOMPARE(item.pictures[1].sData2() + ' ' + item.pictures[1].sData3(), "800 333");
    }

    void piecesBehindARemovedPictureAreFoundAgain()
    {
        const SmallInspection test(category("A", line(pieces("PRPQpN"))));
        test.lineAt().deletePicture(0);
        // Removing piece 0 moves the rest down by one, so the P that stood at 2 is now at 1.
        QCOMPARE(test.lineAt().pictures, QList{1});
        test.lineAt().DeletePictures();
        QCOMPARE(test.lineAt().pieces.size(), 3);
        // Only R, Q and N are left, at 0, 1 and 2. Positions remembered from before the removal
        // would send the answer and the note to the wrong piece.
        test.lineAt().setDescription1("Slate");
        test.lineAt().setNote("Loose");
        QCOMPARE(test.reread().GetLineAsText(), "Good\r\nQ Slate\r\nLoose");
    }

    void recordsGoWithTheLastPieceThatNamesThemExactly()
    {
        const SmallInspection test(category("A", question("a") + question("See 1.jpg"))
                                   + category("B", question("b")));
        test.lineAt(0).addPicture("1.jpg", 30, 40, 0);
        test.lineAt(1).addPicture("11.jpg", 30, 40, 0);
        // The pasted copy is a second piece naming 1.jpg. Neither the prompt "See 1.jpg" nor the
        // name 11.jpg may count as a match.
        test.listed().pasteLine(test.lineAt(0).lineXML, 1);
        QCOMPARE(PictureRecords::piecesNaming("1.jpg").size(), 2);
        test.listed().deleteLine(0);
        QCOMPARE(test.stored(ImageNames), "1.jpg|11.jpg");
        // After the deletion the pasted line stands at 1 and holds the last piece naming 1.jpg, so
        // its records go now.
        test.lineAt(1).DeletePictures();
        QCOMPARE(test.stored(ImageNames), "11.jpg");
        QCOMPARE(test.stored(AttributeNames), "11.jpg");

        // A piece that only a working copy holds counts too.
        const CategoryLine &other = *test.listed(1).lines[0];
        const XmlElement twin =
            other.lineXML.child("pieces").append(test.lineAt().picturePiece(0).pieceXML.copy());
        test.lineAt().DeletePictures();
        QCOMPARE(test.stored(ImageNames), "11.jpg");
        // This takes out only the XML element; the records stay until removeIfUnused looks for
        // remaining pieces.
        twin.remove();
        PictureRecords::removeIfUnused("11.jpg");
        QCOMPARE(test.stored(ImageNames), "");
    }

    void aPictureDeletedBeforeTheFirstPutBackLosesItsRecords()
    {
        const SmallInspection test(category("A", line(pieces("Q") + piece("041", "1.jpg"))));
        PictureRecords::addImage("1.jpg", {4, 3}, 0, "SlBFRw==");
        // The line is still a working copy here, and the piece as the document first held it must
        // not keep the image record alive.
        test.lineAt().DeletePictures();
        QCOMPARE(test.stored(ImageNames), "");
    }

    void theSampleInspectionIsCompleteAndHasEveryLineType()
    {
        TestApp test;
        OpenInspection &state = app().inspection;
        state.g_inspectionXML = XmlElement::parse(sample("Example.inspx"));
        state.g_defaultRatingSet =
            std::make_shared<RatingSet>(state.g_inspectionXML.child("default_rating_set/rating_set"));
        QSet<int> types;
        for (const XmlElement &element : Category::elements()) {
            const Category read(element, 0);
            // A category that is not shown may stay incomplete.
            QVERIFY2(read.isCategoryComplete() || !Category::isShown(element), qPrintable(read.categoryName));
            for (const auto &each : read.lines)
                types.insert(each->flexType);
        }
        QVERIFY(!types.contains(Constants::FLEX_LINE_TYPE_UNKNOWN));
        QCOMPARE(types.size(), 21); // Column sections are never derived.
        // Merely reading the categories must not mark the inspection as changed.
        QVERIFY(!state.g_dataChanged);
    }
};

// The tests need no GUI application. The include after it brings in the code moc generates for a
// Q_OBJECT class defined in a source file.
QTEST_GUILESS_MAIN(CategoryTest)
#include "CategoryTest.moc"
