/*
 * Works through the list of categories as an inspector would: opening screens, marking, renaming,
 * copying, pasting, deleting and saving under another name. ListDay brings up a new inspection
 * with the list open; tests that must prepare a file, a permission or a counter before the list
 * appears use Workday and open it themselves. Results are compared on two sides, the rows on the
 * screen and the inspection file read back, because an edit can reach one and not the other. Some
 * edits are in the file at once, as a paste is, while others are looked for there after going
 * back.
 */
#include "Workday.h"

#include "model/CategoryEditing.h"
#include "settings/ProgramSettings.h"

#include "ChooseCategoryViewV8.h"
#include "Device.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// Finds a row by the name it shows. Two rows may share a name, and then nth picks one, counting
// from 0.
Target row(const QString &name)
{
    return Target("categoryRow").showing(name);
}

/// A day on the category list of an unanswered inspection, "Test.inspx".
class ListDay : public Workday {
public:
    // The cover option is set before the list opens, because it decides whether the list begins
    // with an extra "Cover Page Photo" entry. That entry shifts the shown rows by one against the
    // categories in the file.
    explicit ListDay(bool coverPage = false)
    {
        openNew();
        app().settings().coverPagePhoto = coverPage;
        open(ScreenId::ChooseCategoryViewV8);
    }

    // Scrolls first, since a row outside the visible part cannot be pressed. The 1600 ms are long
    // enough to count as a hold, where 1200 ms are not.
    void openBar(const QString &name)
    {
        scrollTo(row(name));
        hold(row(name), 1600ms);
    }

    // Reads the labels from the screen and not from the model, so a row that failed to refresh
    // shows up as a difference.
    QStringList shownNames()
    {
        QStringList names;
        for (int i = 0; i < count("labelCategoryName"); ++i)
            names.append(text(Target("labelCategoryName").nth(i)));
        return names;
    }

    // Reads the names from the saved document in file order, so it also shows whether an edit has
    // been written yet. The cover entry is not among them.
    QStringList savedNames() const
    {
        QStringList names;
        for (const XmlElement &category : savedDocument().children("template/categories/category"))
            names.append(category.text("cat_name"));
        return names;
    }

    /// What the category's lines hold in the file.
    QByteArray savedLines(const QString &name) const
    {
        // The category must be in the file, as the result is used without a check. Raw bytes are
        // returned so that two categories can be compared in full.
        return savedCategory(name)->categoryXML.child("lines").toBytes();
    }
};

/// The sample inspection, with a signature line in a category that the list lets the inspector copy.
QByteArray signedSample()
{
    QByteArray document = sample("Example.inspx");
    const qsizetype acknowledgment = document.indexOf("<cat_name>Acknowledgment</cat_name>");
    // The search starts at the category's name, which skips equal rights values of categories
    // further up in the document.
    const qsizetype rights = document.indexOf("<cat_rights>001000000</cat_rights>", acknowledgment);
    // The old element is 34 characters long: 12 for the opening tag, 9 digits and 13 for the
    // closing tag. The new one differs in its last digit and has the same length.
    return document.replace(rights, 34, "<cat_rights>001000001</cat_rights>");
}

// Gathers the pieces of all lines in document order. A category without such pieces gives an empty
// list.
std::vector<XmlElement> piecesOfType(const XmlElement &category, Constants::PieceType type)
{
    std::vector<XmlElement> found;
    for (const XmlElement &piece : category.children("lines/line/pieces/piece")) {
        if (CategoryLinePiece(piece).type() == type)
            found.push_back(piece);
    }
    return found;
}

} // namespace

class CategoryListTest : public QObject {
    Q_OBJECT

private slots:
    void theToolbarLeadsToTheWholeInspectionsScreens_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<ScreenId>("screen");
        QTest::newRow("summary") << "cmdReviewV8" << ScreenId::ReviewSummaryView;
        QTest::newRow("completeness") << "cmdCompletenessCheck" << ScreenId::CompletenessCheckView;
        QTest::newRow("pictures") << "cmdPicsV8" << ScreenId::ReviewPicturesView;
        QTest::newRow("final comments") << "cmdFinalV8" << ScreenId::EditFCandPNView;
        QTest::newRow("settings") << "cmdProgramSettingsV8" << ScreenId::ProgramSettingsView;
    }

    void theToolbarLeadsToTheWholeInspectionsScreens()
    {
        QFETCH(QString, button);
        QFETCH(ScreenId, screen);
        ListDay day;
        day.tap(button);
        // The whole path is compared, so the screen must lie on top of the list. Were it to
        // replace the list, going back would lead home instead.
        QCOMPARE(day.path(), QList({ScreenId::MainHomeView, ScreenId::ChooseCategoryViewV8, screen}));
        day.back();
        QCOMPARE(day.screen(), ScreenId::ChooseCategoryViewV8);
        QVERIFY(!day.sees("groupConnecting"));
    }

    void listsTheShownCategories_data()
    {
        QTest::addColumn<bool>("coverPage");
        QTest::newRow("plain") << false;
        QTest::newRow("with the cover page") << true;
    }

    // The order matters beyond this test: others address categories by position, with Roof at 3,
    // Garage at 4 and Kitchen at 9 in the file.
    void listsTheShownCategories()
    {
        QFETCH(bool, coverPage);
        ListDay day(coverPage);
        QStringList expected{"General Information",
                             "Lots and Grounds",
                             "Exterior",
                             "Roof",
                             "Garage",
                             "Structure",
                             "Electrical",
                             "Plumbing",
                             "Heating and Cooling",
                             "Kitchen",
                             "Bathrooms",
                             "Acknowledgment"};
        if (coverPage)
            expected.prepend("Cover Page Photo");
        QCOMPARE(day.shownNames(), expected);
        QCOMPARE(day.text("labelFileName"), "Test.inspx");

        day.tap(row("Roof"));
        QCOMPARE(day.screen(), ScreenId::EditCategoryView);
        // Tapping a row must also select its category, as the editing screen works on the selected
        // one.
        QCOMPARE(app().inspection.g_selectedCategory->categoryName, "Roof");

        day.back();
        QCOMPARE(day.screen(), ScreenId::ChooseCategoryViewV8);
        QVERIFY(!day.sees("groupConnecting"));
        // A second step back leaves the list for the home screen, and no screen may be left over
        // in the path.
        day.back();
        QCOMPARE(day.path(), QList{ScreenId::MainHomeView});
    }

    void asksForThePhotoLibraryOnlyForTheCoverPage_data()
    {
        QTest::addColumn<bool>("coverPage");
        QTest::newRow("with the cover page") << true;
        QTest::newRow("without") << false;
    }

    // Permission and spy have to be in place before the list opens, as the request is made while
    // opening. ListDay would open it too early.
    void asksForThePhotoLibraryOnlyForTheCoverPage()
    {
        QFETCH(bool, coverPage);
        Workday day;
        day.openNew();
        app().settings().coverPagePhoto = coverPage;
        app().device.withheldPermissions.insert(Device::Permission::PhotoLibrary);
        QSignalSpy asked(&app().device, &Device::permissionRequested);
        day.open(ScreenId::ChooseCategoryViewV8);
        // One request with the cover page and none without it, so an inspector who does not use
        // cover photos is not asked.
        QCOMPARE(asked.count(), int(coverPage));
    }

    // Each row that must not open the bar breaks one condition: the category's rights, the kind of
    // entry, the length of the press or the stillness of the finger.
    void aHoldOpensTheBarOnlyWhereItMay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("drift");
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<bool>("opens");
        QTest::newRow("a category that may be marked") << "Roof" << 0.0 << 1600 << true;
        QTest::newRow("one that may not") << "General Information" << 0.0 << 1600 << false;
        QTest::newRow("the cover entry") << "Cover Page Photo" << 0.0 << 1600 << false;
        QTest::newRow("a short press") << "Roof" << 0.0 << 1200 << false;
        QTest::newRow("a scroll") << "Roof" << 0.8 << 1600 << false;
    }

    void aHoldOpensTheBarOnlyWhereItMay()
    {
        QFETCH(QString, name);
        QFETCH(qreal, drift);
        QFETCH(int, milliseconds);
        QFETCH(bool, opens);
        ListDay day(true);
        // Measured before the press, so that the drift is taken from the row's resting place. A
        // drift of 0.8 moves the finger from the middle of the row into its neighbour.
        const QRectF rowRect = day.rect(row(name));
        day.press(row(name));
        day.moveTo(rowRect.center() + QPointF(0, drift * rowRect.height()));
        day.wait(std::chrono::milliseconds(milliseconds));
        day.release();
        QCOMPARE(day.sees("groupEditBar"), opens);
        // Releasing must not count as a tap on the category either. This holds for the press of
        // 1200 ms too, which is neither tap nor hold.
        QCOMPARE(day.screen(), ScreenId::ChooseCategoryViewV8);
    }

    void notApplicableAndANameBeingTypedReachTheFileOnBack()
    {
        ListDay day;
        day.openBar("Roof");
        day.tap("cmdNA");
        QVERIFY(!day.sees("groupEditBar"));
        QVERIFY(day.sees(Target("isNA")));

        day.openBar("Lots and Grounds");
        day.tap("cmdRename");
        // Saving under another name is blocked while a category name is being typed, so the two
        // inputs cannot be open together.
        QVERIFY(!day.isEnabled("cmdSaveV8"));
        day.fill("textInputRenameCategory", "Yard");
        // The new name has not been confirmed. Going back has to take it over and write it, or the
        // typing would be lost.
        day.back();

        QVERIFY(day.savedCategory("Roof")->isNA);
        QCOMPARE(day.savedNames().at(1), "Yard");
    }

    void marksACategoryApplicableAgain()
    {
        ListDay day;
        // The button toggles, so the second round takes back the first.
        for (int times = 0; times < 2; ++times) {
            day.openBar("Roof");
            day.tap("cmdNA");
        }
        day.back();
        QVERIFY(!day.savedCategory("Roof")->isNA);
        // The flag is written out as "0"; the element does not vanish when the mark is taken back.
        QCOMPARE(day.savedCategory("Roof")->categoryXML.text("cat_na"), "0");
    }

    // Cleaning comes before the search for a free name. The accented name is unlike "Kitchen"
    // until its last letter is dropped; in the reverse order it would pass as free and end up a
    // duplicate. The category's own name is no clash, and blanks alone leave the old name.
    void aNewNameIsCleanedThenMadeUnique_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("another's name") << "Kitchen"
                                        << "Kitchen 1";
        QTest::newRow("another's name once cleaned") << u"Kitchen\u00e9"_qs << "Kitchen 1";
        QTest::newRow("its own name") << "Roof"
                                      << "Roof";
        QTest::newRow("a free name") << "Roof Left"
                                     << "Roof Left";
        QTest::newRow("blanks") << "   "
                                << "Roof";
    }

    void aNewNameIsCleanedThenMadeUnique()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        ListDay day;
        day.openBar("Roof");
        day.tap("cmdRename");
        day.fill("textInputRenameCategory", typed);
        day.tap("cmdSaveNameChange");
        // Gives the rename panel and the bar time to close before their absence is checked.
        day.wait(250ms);
        QVERIFY(!day.sees("groupRenameCategory"));
        QVERIFY(!day.sees("groupEditBar"));
        QCOMPARE(day.shownNames().at(3), stored);
        // Saving was blocked during the rename and must be possible again once it is confirmed.
        QVERIFY(day.isEnabled("cmdSaveV8"));

        day.back();
        QCOMPARE(day.savedNames().at(3), stored);
    }

    // The cover entry has to be told apart by what it is and not by its text. Otherwise a category
    // of that name could no longer be edited.
    void aCategoryNamedLikeTheCoverEntryIsStillACategory()
    {
        ListDay day(true);
        day.openBar("Roof");
        day.tap("cmdRename");
        // The name stays without a number, because the cover entry is not a category and so does
        // not occupy it.
        day.fill("textInputRenameCategory", "Cover Page Photo");
        day.tap("cmdSaveNameChange");
        day.wait(250ms);

        // Index 0 is the cover entry at the top, and index 1 is the renamed category.
        const Target renamed = row("Cover Page Photo").nth(1);
        day.hold(renamed, 1600ms);
        day.tap("cmdNA");
        day.hold(row("Cover Page Photo"), 1600ms);
        QVERIFY(!day.sees("groupEditBar"));
        day.back();
        QVERIFY(day.savedCategory("Cover Page Photo")->isNA);
        QCOMPARE(day.savedNames().at(3), "Cover Page Photo");
    }

    // The run of digits at the very end is raised by one; with none there, a blank and 1 are
    // added. Leading zeros are not kept: 007 becomes 8, and 09 becomes 10 by the carry alone. A
    // dot ends the run, so 1.5 gives 1.6, and digits at the front are left alone.
    void countsTheTrailingNumberUp_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("next");
        QTest::newRow("none") << "Roof"
                              << "Roof 1";
        QTest::newRow("one digit") << "Roof 1"
                                   << "Roof 2";
        QTest::newRow("carry") << "Roof 9"
                               << "Roof 10";
        QTest::newRow("leading zero") << "Room 09"
                                      << "Room 10";
        QTest::newRow("leading zeros") << "Unit 007"
                                       << "Unit 8";
        QTest::newRow("no blank") << "Bath1"
                                  << "Bath2";
        QTest::newRow("digits in front") << "2nd Floor"
                                         << "2nd Floor 1";
        QTest::newRow("after a dot") << "Roof 1.5"
                                     << "Roof 1.6";
        QTest::newRow("digits alone") << "123"
                                      << "124";
        // Twenty nines exceed the largest unsigned 64-bit number, about 1.8 x 10^19, so the sum
        // has to be carried digit by digit or in a wider type. It grows to 21 digits.
        QTest::newRow("beyond 64 bits") << "Lot 99999999999999999999"
                                        << "Lot 100000000000000000000";
    }

    void countsTheTrailingNumberUp()
    {
        QFETCH(QString, name);
        QFETCH(QString, next);
        QCOMPARE(CategoryEditing::AddNumberToEndOfCategory(name), next);
    }

    void pastesAUniqueCopyAfterTheRow()
    {
        ListDay day;
        // Taken before the copy, as the measure for what the pasted category must contain.
        const QByteArray roofLines = day.savedLines("Roof");
        day.openBar("Roof");
        day.tap("cmdCopy");
        day.openBar("Kitchen");
        day.tap("cmdPasteP");
        // The file is read while the list is still open, so pasting saves by itself. Kitchen is at
        // 9, the copy follows at 10 and Bathrooms moves to 11.
        QCOMPARE(day.savedNames().mid(9, 3), QStringList({"Kitchen", "Roof 1", "Bathrooms"}));
        QCOMPARE(day.shownNames().mid(9, 3), QStringList({"Kitchen", "Roof 1", "Bathrooms"}));
        QCOMPARE(day.savedLines("Roof 1"), roofLines);

        // Pasting ends paste mode, and the clipboard keeps the name it was given.
        day.openBar("Garage");
        QVERIFY(day.sees("cmdClose"));
        // The bar is back on its ordinary buttons, so another paste needs another copy first.
        QVERIFY(!day.sees("cmdPasteP"));
        day.tap("cmdClose");
        day.openBar("Roof");
        day.tap("cmdCopy");
        day.openBar("Garage");
        day.tap("cmdPasteP");
        // "Roof" and "Roof 1" are both taken by now, so the next free name is "Roof 2". The first
        // copy lies below Garage, which therefore keeps position 4.
        QCOMPARE(day.savedNames().mid(4, 2), QStringList({"Garage", "Roof 2"}));
    }

    // Pasting rewrites the document and drops the selection. Answers that exist only in the
    // selected category's working copy must be written into the document before that.
    void pasteKeepsTheAnswerOfTheSelectedCategory()
    {
        ListDay day;
        day.openBar("Roof");
        day.tap("cmdCopy");
        day.openBar("Kitchen");
        // An answer that the category's working copy holds and the document does not yet.
        const std::shared_ptr<CategoryLine> line = day.category("Kitchen")->lines.at(1);
        line->setDescription1("Gas range");
        day.tap("cmdPasteP");

        // The working copy is let go after the paste, so that an outdated one cannot be written
        // back over the new document later.
        QVERIFY(!app().inspection.g_selectedCategory);
        QVERIFY(day.savedLines("Kitchen").contains("Gas range"));
        // The answer belongs to Kitchen. It must not slip into the pasted category, whose content
        // was fixed when it was copied.
        QVERIFY(!day.savedLines("Roof 1").contains("Gas range"));
    }

    void deletesAfterAskingAndTheClipboardOutlivesIt()
    {
        ListDay day;
        // Watches the row signals and index rules of the list's model and fails the test on a
        // breach. It needs the view that is open now, so it comes after ListDay has opened the
        // list.
        QAbstractItemModelTester rows(
            qobject_cast<ChooseCategoryViewV8 *>(app().g_CurrentViewInContext)->listCategories(),
            QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Garage follows Roof directly, so a deletion that hit the wrong place or too many lines
        // would show here.
        const QByteArray garageLines = day.savedLines("Garage");
        day.openBar("Roof");
        day.tap("cmdCopy");
        day.openBar("Roof");
        // With a category on the clipboard the bar opens on the paste group, which has its own
        // delete button. The edit group's button is used further down.
        day.tap("cmdDeleteP");
        QVERIFY(day.sees("labelDeleteCategory"));
        day.tap("cmdDeleteDeclined");
        QVERIFY(day.sees("cmdCopy")); // The edit group, though the bar opened on the paste group.
        QVERIFY(day.savedNames().contains("Roof"));

        day.tap("cmdDelete");
        day.tap("cmdDeleteConfirm");
        // A selection that still pointed to the deleted category could bring it back at the next
        // save.
        QVERIFY(!app().inspection.g_selectedCategory);
        QVERIFY(!day.savedNames().contains("Roof"));
        QVERIFY(!day.shownNames().contains("Roof"));
        QCOMPARE(day.savedLines("Garage"), garageLines);

        day.openBar("Kitchen");
        day.tap("cmdPasteP");
        // Roof is gone, so Kitchen has moved from 9 to 8. The name is free again, and the pasted
        // category gets it without a number.
        QCOMPARE(day.savedNames().mid(8, 2), QStringList({"Kitchen", "Roof"}));
    }

    // The two kinds refer to records outside the category in different ways: a picture piece by
    // p_alid to an image attribute, a signature piece by p_idata1 to a diagram.
    void aCategoryPastedIntoAnotherInspectionBringsItsPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("pictures") << "Roof";
        QTest::newRow("a signature") << "Acknowledgment";
    }

    // Copying the category's XML alone is not enough, since its pieces name records in
    // document-wide lists. Those records must come along under new ids, because the target already
    // uses the old ones.
    void aCategoryPastedIntoAnotherInspectionBringsItsPictures()
    {
        QFETCH(QString, name);
        Workday day;
        day.start();
        day.putFile("Signed.inspx", signedSample());
        day.openFile("Signed.inspx");
        day.open(ScreenId::ChooseCategoryViewV8);
        day.scrollTo(row(name));
        day.hold(row(name), 1600ms);
        day.tap("cmdCopy");

        // The same file opened again is another inspection, whose own records bear the very same ids.
        day.openFile("Signed.inspx");
        day.open(ScreenId::ChooseCategoryViewV8);
        day.scrollTo(row("Kitchen"));
        day.hold(row("Kitchen"), 1600ms);
        day.tap("cmdPasteP");

        const XmlElement saved = day.savedDocument();
        // The original is read from the same saved file. The copy bears the number 1, as the
        // target has a category of the same name.
        const XmlElement source = day.savedCategory(name)->categoryXML;
        const XmlElement pasted = day.savedCategory(name + " 1")->categoryXML;

        const std::vector<XmlElement> pictures = piecesOfType(pasted, Constants::PT_PICTURE);
        QCOMPARE(pictures.size(), piecesOfType(source, Constants::PT_PICTURE).size());
        for (const XmlElement &picture : pictures) {
            const int id = picture.integer("p_alid");
            // Counts the pieces in all categories that use this id. A result of 2 would mean that
            // the copy shares a picture with the original, and deleting one would harm the other.
            int holders = 0;
            for (const XmlElement &category : saved.children("template/categories/category")) {
                for (const XmlElement &piece : piecesOfType(category, Constants::PT_PICTURE))
                    holders += piece.integer("p_alid") == id;
            }
            QCOMPARE(holders, 1);
            // Exactly one record must bear the id: 0 would be a reference to nothing, and 2 would
            // make the lookup ambiguous.
            int records = 0;
            for (const XmlElement &record :
                 saved.children("template/vx_image_attribute_list/vx_image_attribute"))
                records += record.integer("vx_image_attribute_id") == id;
            QCOMPARE(records, 1);
        }

        const std::vector<XmlElement> signatures = piecesOfType(pasted, Constants::PT_ELECTONIC_SIGNATURE);
        QCOMPARE(signatures.size(), piecesOfType(source, Constants::PT_ELECTONIC_SIGNATURE).size());
        for (const XmlElement &signature : signatures) {
            const int id = signature.integer("p_idata1");
            // At least one source signature exists here, because the counts were found equal and
            // this loop has a pasted one in hand.
            const int sourceID =
                piecesOfType(source, Constants::PT_ELECTONIC_SIGNATURE).front().integer("p_idata1");
            QVERIFY(id != sourceID);
            // Gathers the original's diagram and the copy's in one list. Two entries are expected,
            // and their order does not matter for the comparison of lengths.
            std::vector<XmlElement> diagrams;
            for (const XmlElement &diagram : saved.children("template/vx_diagram_list/vx_diagram")) {
                if (diagram.integer("diagram_id") == id || diagram.integer("diagram_id") == sourceID)
                    diagrams.push_back(diagram);
            }
            QCOMPARE(diagrams.size(), 2u);
            // Equal numbers of fragments show that the strokes were copied with the diagram and
            // not just its id.
            QCOMPARE(diagrams[0].children("vx_diagram_fragments/vx_df").size(),
                     diagrams[1].children("vx_diagram_fragments/vx_df").size());
        }
    }

    void saveAsWritesANewFileAndAsksBeforeReplacingAnother()
    {
        ListDay day;
        // The content is no XML, so a later successful parse of this file proves that it was
        // replaced.
        day.putFile("Other.inspx", "kept");
        day.tap("cmdSaveV8");
        QCOMPARE(day.text("textNewInspectionName"), "Test");
        // The slash is dropped, which keeps the name a single file name: "SecondHome".
        day.fill("textNewInspectionName", "Second/Home");
        day.tap("cmdCloseEditName");
        day.wait(1s);
        QVERIFY(!day.sees("groupGetNewInspectionName"));
        QCOMPARE(day.text("labelFileName"), "SecondHome.inspx");
        QVERIFY(XmlElement::parse(day.file("SecondHome.inspx")));
        // The earlier file stays, so this makes a second inspection and does not rename the first.
        QVERIFY(XmlElement::parse(day.file("Test.inspx")));

        day.tap("cmdSaveV8");
        day.fill("textNewInspectionName", "Other");
        day.tap("cmdCloseEditName");
        QVERIFY(day.sees("askQuestionPopup"));
        // Declining leaves the file as it was and the name panel open with the typed name. The
        // next tap can therefore ask about the same name again.
        day.tap("cmdNo");
        QCOMPARE(day.file("Other.inspx"), "kept");
        QVERIFY(day.sees("groupGetNewInspectionName"));

        day.tap("cmdCloseEditName");
        day.tap("cmdYes");
        day.wait(1s);
        QCOMPARE(day.text("labelFileName"), "Other.inspx");
        QVERIFY(XmlElement::parse(day.file("Other.inspx")));

        // After saving under 60 characters, the panel offers just the first 50 as its suggestion.
        const QString longName = QString(60, u'x');
        day.tap("cmdSaveV8");
        day.fill("textNewInspectionName", longName);
        day.tap("cmdCloseEditName");
        day.wait(1s);
        day.tap("cmdSaveV8");
        QCOMPARE(day.text("textNewInspectionName"), longName.left(50));
    }

    void saveAsDropsTheBlanksAtTheEndsOfTheName()
    {
        ListDay day;
        day.tap("cmdSaveV8");
        day.fill("textNewInspectionName", "  12 Elm Street ");
        day.tap("cmdCloseEditName");
        day.wait(1s);
        QCOMPARE(day.text("labelFileName"), "12 Elm Street.inspx");
        QVERIFY(XmlElement::parse(day.file("12 Elm Street.inspx")));
        // Looks at the stored files themselves: none may begin with a blank or have one before the
        // extension. Blanks inside the name remain.
        QVERIFY(day.storage.list().filter(QRegularExpression("^ | \\.inspx$")).isEmpty());
    }

    // None of the three names may lead to a save. The reserved name keeps the panel open for
    // another try, while names with nothing left after cleaning close it.
    void saveAsRefusesTheNameOfAnUnnamedInspection_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("the unnamed inspection's") << "NewInspection" << true;
        QTest::newRow("one that cleans to nothing") << "%%%" << false;
        QTest::newRow("one of blanks alone") << "   " << false;
    }

    void saveAsRefusesTheNameOfAnUnnamedInspection()
    {
        QFETCH(QString, typed);
        QFETCH(bool, staysOpen);
        ListDay day;
        day.tap("cmdSaveV8");
        day.fill("textNewInspectionName", typed);
        day.tap("cmdCloseEditName");
        day.wait(1s);
        QCOMPARE(day.sees("groupGetNewInspectionName"), staysOpen);
        // The inspection keeps its old name, and nothing may be written under the reserved one.
        QCOMPARE(app().inspection.g_openFileName, "Test.inspx");
        QVERIFY(day.file("NewInspection.inspx").isEmpty());
    }

    // One picture and several have different wording, and the number appears only in the second.
    void picturesDroppedAtOpenAreReportedOnce_data()
    {
        QTest::addColumn<int>("lost");
        QTest::addColumn<QString>("message");
        QTest::newRow("one")
            << 1
            << "Error #3011 - An unknown picture was damaged in the inspection file and was not "
               "able to be saved. The picture has been deleted from your inspection.";
        QTest::newRow("three")
            << 3
            << "Error #3011 - 3 pictures were damaged in the inspection file and were not able "
               "to be saved. The pictures have been deleted from your inspection.";
    }

    void picturesDroppedAtOpenAreReportedOnce()
    {
        QFETCH(int, lost);
        QFETCH(QString, message);
        Workday day;
        day.openNew();
        // Set by hand in place of opening a damaged file. It has to be there before the list
        // opens, since the list reports it on opening.
        app().inspection.g_imageLostWhenOpeningInspection = lost;
        day.open(ScreenId::ChooseCategoryViewV8);
        QCOMPARE(day.screen(), ScreenId::WarningMessageView);
        QCOMPARE(day.text("labelMessage"), message);

        day.tap("cmdContinue");
        QCOMPARE(day.screen(), ScreenId::ChooseCategoryViewV8);
        QVERIFY(day.sees(row("Roof")));
        // The second visit must show no warning, so the first report has to clear the count.
        day.back();
        day.open(ScreenId::ChooseCategoryViewV8);
        QCOMPARE(day.screen(), ScreenId::ChooseCategoryViewV8);
    }
};

QTEST_MAIN(CategoryListTest)
#include "CategoryListTest.moc"
