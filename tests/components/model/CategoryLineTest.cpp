/*
 * Builds small inspections from XML and checks how a category line finds its type, prompts,
 * ratings and completeness, and how its setters write answers back. In most tests a
 * SmallInspection holds the document, lineAt gives the live line and reread reads the same line
 * again from the XML, so a value that stayed in the object alone would be noticed. takeFlags tells
 * whether a change was flagged. Lines are spelled with one letter per piece, where a capital is a
 * shown piece and a small letter a hidden one.
 */
#include "SmallInspection.h"

#include "model/DefaultAnswers.h"
#include "model/FontProperties.h"
#include "model/LVImageDecoration.h"
#include "settings/ProgramSettings.h"

#include <QTest>

using namespace Constants;
using namespace Markup;

namespace {

QByteArray only(const QByteArray &lineXML)
{
    return category("Roof", lineXML);
}

// Puts the prompt between two sentences, so that a test sees whether it is found inside other text
// and what is left of the instruction when it is taken out.
QByteArray appPrompt(const QByteArray &element, const QByteArray &prompt)
{
    return tag(element, "Look up. AppPrompt=\"" + prompt + "\" Then down.");
}

// Each length makes one stroke with that many points, all at the same place: {4, 4} gives two
// strokes of four points. The position does not matter to the tests, just the number.
QByteArray diagram(const QByteArray &id, const QList<int> &strokeLengths)
{
    QByteArray strokes;
    for (const int length : strokeLengths)
        strokes += tag("vx_df", tag("vx_df_pnts", tag("vx_df_pnt", "0500005000").repeated(length)));
    return tag("vx_diagram", tag("diagram_id", id) + tag("vx_diagram_fragments", strokes));
}

} // namespace

class CategoryLineTest : public QObject {
    Q_OBJECT
private slots:
    void typeComesFromTheShownPieces()
    {
        // The code of the line comes before its pieces: QRNS is a signature by itself but
        // unrendered under code 041. Otherwise the shown pieces decide, whatever their order, so
        // RQNBEP is a question with rating and note, and rQN counts as having no rating. A fourth
        // question is ignored. Combinations that fit no kind, such as RN or TR, give the unknown
        // type.
        const std::pair<QByteArray, FlexLineType> cases[] = {
            {line(pieces("QRNS"), "041"), FLEX_LINE_TYPE_UNRENDERED},
            {line({}, "051"), FLEX_LINE_TYPE_UNRENDERED},
            {line({}, "101"), FLEX_LINE_TYPE_UNRENDERED},
            {line({}, "011"), FLEX_LINE_TYPE_COMPONENT_PLACEHOLDER},
            {line({}, "091"), FLEX_LINE_TYPE_COMPONENT_LOCATION},
            {line({}, "111"), FLEX_LINE_TYPE_SECTION_BEGIN},
            {line({}, "111", tag("idata2", "7")), FLEX_LINE_TYPE_SECTION_END},
            {line(pieces("QRNS")), FLEX_LINE_TYPE_ELECTRONIC_SIGNATURE},
            {line(pieces("RQNBEP")), FLEX_LINE_TYPE_QA1_RATING_NOTE},
            {line(pieces("rQN")), FLEX_LINE_TYPE_QA1_NOTE},
            {line(pieces("QqO")), FLEX_LINE_TYPE_QA1},
            {line(pieces("QQ")), FLEX_LINE_TYPE_QA2},
            {line(pieces("QQQ")), FLEX_LINE_TYPE_QA3},
            {line(pieces("QQQQRN")), FLEX_LINE_TYPE_QA3},
            {line(pieces("TBRNO")), FLEX_LINE_TYPE_CHECKBOX_LIST_RATING_NOTE},
            {line(pieces("BN")), FLEX_LINE_TYPE_CHECKBOX_LIST_NOTE},
            {line(pieces("QBR")), FLEX_LINE_TYPE_CHECKBOX_LIST_RATING},
            {line(pieces("BO")), FLEX_LINE_TYPE_CHECKBOX_LIST},
            {line(pieces("TOR")), FLEX_LINE_TYPE_OPTION_LIST},
            {line(pieces("TORN")), FLEX_LINE_TYPE_OPTION_LIST_NOTE},
            {line(pieces("TRN")), FLEX_LINE_TYPE_TEXT_RATING_NOTE},
            {line(pieces("TNQQ")), FLEX_LINE_TYPE_TEXT_NOTE},
            {line(pieces("N")), FLEX_LINE_TYPE_NOTE},
            {line(pieces("T")), FLEX_LINE_TYPE_TEXT},
            {line(pieces("QQN")), FLEX_LINE_TYPE_UNKNOWN},
            {line(pieces("RN")), FLEX_LINE_TYPE_UNKNOWN},
            {line(pieces("TR")), FLEX_LINE_TYPE_UNKNOWN},
            {line("<piece/>"), FLEX_LINE_TYPE_UNKNOWN},
        };
        TestApp test;
        // The XML is passed as the message, so a failure names the case it belongs to.
        for (const auto &[xml, type] : cases)
            QVERIFY2(CategoryLine(XmlElement::parse(xml)).flexType == type, xml);
    }

    void promptsAndTheirKeys_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("key");
        const auto row = [](const char *name, const QByteArray &xml, const char *prompt, const char *key) {
            QTest::newRow(name) << xml << prompt << key;
        };
        // The screen prompt is what the user sees, while the key stays the printed prompt. Both
        // are compared because they can differ.
        const QByteArray screen = tag("p_sdata2", "Screen");
        // The quotes protect the closing blank and are not part of the prompt.
        row("quoted", question("\"Steps: \""), "Steps: ", "Steps: ");
        row("screen prompt", line(piece("001", "Print", screen)), "Screen", "Print");
        // The bracketed number at the end is dropped from both prompt and key, and the leading
        // blank stays.
        row("renamed", question("\" Mine[2]\""), " Mine", " Mine");
        // An app prompt inside the piece's instruction wins over the screen prompt but leaves the
        // key alone.
        row("piece's app prompt", line(piece("001", "Print", screen + appPrompt("p_instr", "App"))), "App",
            "Print");
        row("line's app prompt", line(pieces("Q"), "001", appPrompt("l_instruction", "App")), "App", "");
        // An app prompt without its closing quote yields an empty prompt, not the text up to the
        // end.
        row("unclosed app prompt", line(pieces("Q"), "001", tag("l_instruction", "AppPrompt=\"Ap")), "", "");
        row("cut-off app prompt", line(pieces("Q"), "001", tag("l_instruction", "AppPrompt=")), "", "");
        // Text pieces are joined with a comma and a blank. The empty one and the hidden one leave
        // no gap in the list.
        row("texts", line(piece("031") + piece("031", "One") + pieces("t") + piece("031", "Two[2]")),
            "One, Two", "One, Two");
        // The shown prompt comes from the text, but the key comes from the note.
        row("text and note", line(pieces("TN")), "T", "N");
        // A note without a name shows NOTE: and uses its piece id, here 42, as the key.
        row("nameless note", line(piece("021", "", tag("p_iid", "42"))), "NOTE:", "42");
        row("note", line(piece("021", "Print", screen)), "Screen:", "Print");
        row("options alone", line(piece("061", "Yes||No")), "Yes", "");
        // A location takes its prompt from the piece even though that piece is hidden.
        row("location", line(pieces("q"), "091"), "Q", "");
        row("placeholder", line({}, "011", tag("sdata1", "Bathroom")), "Bathroom", "");
        // A signature shows the printed prompt of its question, not the screen prompt, and has no
        // key.
        row("signature", line(pieces("S") + piece("001", "Name[2]", screen)), "Name", "");
    }

    void promptsAndTheirKeys()
    {
        QFETCH(QByteArray, xml);
        const SmallInspection test(only(xml));
        QTEST(test.lineAt().prompt, "prompt");
        QTEST(test.lineAt().longPrompt, "key");
    }

    void readingFindsListsAndRaisesTheCounters()
    {
        // The third piece carries list id 12 as well, but with the short code 001, and yields
        // -100. The second has the long code without an id and yields 0.
        const SmallInspection test(only(line(piece("001000001", "A", tag("p_alid", "12") + tag("p_iid", "70"))
                                                 + piece("001000001", "B", tag("p_cat", "Bathroom"))
                                                 + piece("001", "C", tag("p_alid", "12") + tag("p_iid", "9")),
                                             "001", tag("component", "300"))));
        const CategoryLine &read = test.lineAt();
        QCOMPARE((QList{read.descList1ID, read.descList2ID, read.descList3ID}), (QList{12, 0, -100}));
        QCOMPARE(read.prompt2 + read.longPrompt3, "BC");
        QCOMPARE(read.category, "Bathroom");
        // The counters move to one past the highest id read: 70 makes 71, and the later 9 does not
        // pull it back. Component 300 makes 301 in the same way.
        QCOMPARE(app().ids.g_nextPieceID, 71);
        QCOMPARE(app().ids.g_nextComponentID, 301);
    }

    void ratingStringsAreFittedToTheSetButNeverToAnEmptyOne()
    {
        // The set has four ratings, so these six digits are cut to 0100, and the two digits of the
        // other line are filled up to 0100.
        const QByteArray tooLong = line(piece("011", "010011") + pieces("QN"));
        const SmallInspection test(only(line(piece("011", "01") + pieces("TN")) + tooLong));
        // Fitting changes the XML during reading, so the document has to be flagged as changed
        // even though nobody has answered anything.
        QVERIFY(test.takeFlags());
        QCOMPARE(test.lineAt(0).piece(0).sData1(), "0100");
        QCOMPARE(test.lineAt(1).piece(0).sData1(), "0100");

        // In a read-only category the object gets the fitted string, while the XML keeps its 01.
        const Category looked(Category::elements().front(), 0, Category::Use::ReadOnly);
        QCOMPARE(looked.lines[0]->ratingString, "0100");
        QCOMPARE(looked.lines[0]->piece(0).sData1(), "01");

        // Fitting to a set without ratings would cut the string to nothing and lose the user's
        // answers. With an empty set or none, the digits stay, no names are given and nothing is
        // flagged.
        for (const auto &set : {std::make_shared<RatingSet>(), std::shared_ptr<RatingSet>()}) {
            test.state.g_defaultRatingSet = set;
            const CategoryLine read(XmlElement::parse(tooLong));
            QCOMPARE(read.piece(0).sData1(), "010011");
            QCOMPARE(read.getRatingNameString(), "");
            QVERIFY(!test.state.g_dataChanged);
        }
    }

    void ratingColors()
    {
        const auto setOf = [](int size, const QByteArray &colors) {
            return RatingSet(
                XmlElement::parse(tag("s", rating("R", "0").repeated(size) + tag("rs_colors", colors))));
        };
        // Two digits belong to each rating: 05 gives note colour 5 to the first, and 99 is no
        // colour of the palette and gives 0 to the second.
        const RatingSet three = setOf(3, "0599");
        QCOMPARE(three.ratings[1].ratingColorHex, 0xDC3535);
        QCOMPARE(three.ratings[0].ratingNoteColor, 5);
        QCOMPARE(three.ratings[1].ratingNoteColor, 0);
        const RatingSet thirteen = setOf(13, "04");
        QCOMPARE(thirteen.ratings[0].ratingColorHex, 0x855E42);
        QCOMPARE(thirteen.ratings[1].ratingColorHex, 0x5959DC);
        // The colours run out after twelve ratings, so the thirteenth gets 0.
        QCOMPARE(thirteen.ratings[12].ratingColorHex, 0);

        const SmallInspection test(only({}));
        QCOMPARE(WSUtils::getRatingIconColorInHex(u"0110"), 0xDC59DC);
        // The fifth place lies beyond the four ratings of the set, and a gray is returned for it.
        QCOMPARE(WSUtils::getRatingIconColorInHex(u"00001"), 0xDBDBDB);
    }

    void everyAnswerIsFlaggedAndReadsBack()
    {
        const SmallInspection test(only(line(pieces("QQQQRNE")) + line(pieces("TBbB")) + line(pieces("O"))));
        CategoryLine &full = test.lineAt();
        // The setters are kept as separate steps, so that each one has to raise the flag by itself
        // and cannot hide behind an earlier one.
        const std::function<void()> answers[] = {
            [&] { full.setRating(3, true); },
            [&] { full.setRating(0, true); },
            [&] { full.setDescription1(u" caf\u00e9 <&>"_qs); },
            [&] { full.setDescription2("two"); },
            [&] { full.setDescription3("three"); },
            [&] { full.setNote("first\nsecond\n"); },
            [&] { full.setNoteColor(9); },
            [&] { full.setCostEstimateType(1); },
            [&] { full.setCostEstimateCost1(1156182); },
            [&] { full.setCostEstimateCost2(12.5); },
            [&] { full.setCostEstimateNote("new\nroof"); },
            [&] { test.lineAt(1).setCheckBox(1, true); },
            [&] { test.lineAt(2).setOptionListAnswerSelection(0); },
        };
        for (const auto &answer : answers) {
            answer();
            QVERIFY(test.takeFlags());
        }
        // The accent is gone, and quotes protect the leading blank. The special characters appear
        // here unescaped, because this is the value and not the XML.
        QCOMPARE(full.piece(0).sData3(), "\" caf <&>\"");
        // Line feeds are stored as CR and turn back into line feeds in the text read below.
        QCOMPARE(full.piece(full.noteLocation).sData3(), "\"first\rsecond\r\"");
        QCOMPARE(full.getRatingAbbString(), "G,D");

        const CategoryLine read = test.reread();
        QCOMPARE(read.GetLineAsText(), "Good,Defective\r\nQ  caf <&>\r\nQ two\r\nQ three\r\nfirst\nsecond\n");
        QCOMPARE(read.iNoteColor, 9);
        // The cost of 12.5 reads back as 12, as the fraction is cut. The large cost comes back
        // digit for digit, which an exponent form with six digits would not allow.
        QCOMPARE((QList<double>{read.nCostEstimateCost1, read.nCostEstimateCost2}),
                 (QList<double>{1156182, 12}));
        QCOMPARE(read.nCostEstimateType, 1);
        QCOMPARE(read.sCostEstimateNote, "new\nroof");
        QVERIFY(!test.reread(1).isChecked(0) && test.reread(1).isChecked(1));
        QCOMPARE(test.reread(1).GetLineAsText(), "\r\nT \r\nB");
        QCOMPARE(test.reread(2).GetLineAsText(), "\r\nO \r\nO");
    }

    void settersLeaveALineWithoutTheirPieceAlone()
    {
        // A location line without any piece, so the setters below find nothing to write to and
        // have to return without touching the line.
        const SmallInspection test(only(line({}, "091")));
        CategoryLine &empty = test.lineAt();
        const QByteArray before = empty.lineXML.toBytes();
        empty.setRating(0, true);
        empty.setDescription1("x");
        empty.setNote("x");
        empty.advanceOptionListAnswerSelection();
        empty.setCheckBox(0, true);
        empty.setDiagramCompleteness(true);
        empty.setCostEstimateCost1(5);
        empty.addPictureDecoration({}, 0);
        empty.deletePicture(0);
        empty.setNewPrompt("x");
        // Both checks are needed: the XML shows that nothing was written, the flag that no save
        // would be started for nothing.
        QCOMPARE(empty.lineXML.toBytes(), before);
        QVERIFY(!test.state.g_dataChanged);
    }

    void aDescriptionIsRememberedAndGivesTheFirstRating()
    {
        const SmallInspection test(only(line(piece("001", "Who", tag("p_def_key", "who")) + pieces("RN"))));
        CategoryLine &answered = test.lineAt();
        // With no rating selected, giving a description selects the first one: 0000 becomes 1000.
        answered.setDescription1(u"Ren\u00e9"_qs);
        QCOMPARE(answered.ratingString, "1000");
        answered.setRatingString("0000");
        // An empty description selects no rating. It also leaves the remembered answer alone, as
        // the check below still finds the name, and finds it with its accent.
        answered.setDescription1({});
        QCOMPARE(answered.ratingString, "0000");
        QCOMPARE(app().library.g_DefaultAnswerList->getDefaultAnswer("who"), u"Ren\u00e9"_qs);

        // A rating that is already selected is kept, so 0010 does not become 1000.
        answered.setRatingString("0010");
        answered.setDescription1("x");
        QCOMPARE(answered.ratingString, "0010");
        answered.setRatingString("0000");
        // With this setting off, a description no longer touches the rating.
        app().settings().useDefaultRating = false;
        answered.setDescription1("x");
        QCOMPARE(answered.ratingString, "0000");
    }

    void aFirstNoteTakesTheColorOfTheLastRating()
    {
        // The digits 0101 select the second and fourth ratings, and the colour 3 comes from the
        // fourth. A stored 5 is kept as the user's choice, while 0, 8 and -4 count as no choice
        // and give way to 3.
        for (const auto &[stored, expected] : {std::pair{0, 3}, {5, 5}, {8, 3}, {-4, 3}}) {
            const SmallInspection test(
                only(line(piece("011", "0101") + pieces("T")
                          + piece("021", "", tag("p_idata1", QByteArray::number(stored))))));
            test.lineAt().setNote("Leaks");
            QCOMPARE(test.reread().iNoteColor, expected);
            test.lineAt().setNoteColor(0);
            // A colour of 10 is refused, so the 0 set just before stays.
            test.lineAt().setNoteColor(10);
            // The note already has text, so the rating's colour is not applied again, and the 0
            // survives.
            test.lineAt().setNote("Leaks badly");
            QCOMPARE(test.reread().iNoteColor, 0);
        }
    }

    void theNoteColorLivesInTheFontString()
    {
        const auto note = [](const QByteArray &font) { return line(piece("021", "", tag("p_font", font))); };
        // The first font string holds colour 3 in front of its size 012. The second has 16711680
        // in that place, which is no palette colour, in front of the size 011.
        const SmallInspection test(only(note("801000000000003012Lato") + note("800010016711680011Lato")));
        QCOMPARE(test.lineAt().iNoteColor, 3);
        test.lineAt().setNoteColor(5);
        // The string is written in a shorter form, with the new colour 5 in front of the unchanged
        // size and font name.
        QCOMPARE(test.lineAt().piece(0).pieceXML.text("p_font"), "6510005012Lato");
        QCOMPARE(test.reread().iNoteColor, 5);

        test.lineAt(1).setNote("A colour beyond the palette must not spill into the size");
        // The large number is written back as 0, and the size is still 011.
        QCOMPARE(test.lineAt(1).piece(0).pieceXML.text("p_font"), "6500100011Lato");
        // A string already in the short form comes out unchanged.
        QCOMPARE(FontProperties("6501107009Roboto").getOutputString(), "6501107009Roboto");
    }

    void optionsStepInACircle()
    {
        // Splitting at the double bar gives three options, the last of them empty, so the indexes
        // run from 0 to 2.
        const SmallInspection test(only(line(piece("061", "a||b||"))));
        CategoryLine &options = test.lineAt();
        // Starting from no choice, the steps pass through the three options, return to -1 for none
        // and begin again at 0. Each step is read back from the XML.
        for (const int expected : {0, 1, 2, -1, 0}) {
            options.advanceOptionListAnswerSelection();
            QCOMPARE(test.reread().optionListChoice, expected);
        }
        // An index beyond the options has an empty text, and the next step from there leads to -1.
        options.setOptionListAnswerSelection(5);
        QCOMPARE(options.GetOptionListAnswerText(), "");
        options.advanceOptionListAnswerSelection();
        QCOMPARE(options.optionListChoice, -1);
    }

    void aNewNameOutlastsReopening()
    {
        const QByteArray old = tag("p_sdata2", "Old:");
        // The new name has to work for a question, for a note and for a text, which may store it
        // in different elements.
        for (const QByteArray &named :
             {piece("001", "Old", old), piece("021", "Old", old), piece("031", "Old") + pieces("B")}) {
            const SmallInspection test(only(line(named, "001", appPrompt("l_instruction", "Older"))));
            // The name offered for editing is that of the piece, even though an app prompt in the
            // instruction says otherwise.
            QCOMPARE(test.lineAt().GetEditablePrompt(), "Old");
            // The leading blank and the closing colon are kept as typed, and the accent is
            // dropped.
            test.lineAt().setNewPrompt(u" New\u00e9:"_qs);
            QCOMPARE(test.lineAt().prompt, " New:");
            QCOMPARE(test.reread().prompt, " New:");
            QCOMPARE(test.reread().GetEditablePrompt(), " New:");
            // The app prompt has to leave the instruction, because it would win over the new name
            // at the next opening. The sentence in front of it stays, and the one behind it goes
            // too.
            QCOMPARE(test.reread().sInstruction, "Look up. ");
        }
    }

    void clearingKeepsChoicesAndWaitsForAHold()
    {
        const SmallInspection test(only(line(pieces("RQPNEB"))));
        CategoryLine &cleared = test.lineAt();
        cleared.setDescription1("Slate");
        cleared.setNote("Loose");
        cleared.setCostEstimateCost1(900);
        cleared.setCheckBox(0, true);

        // While a note is active, clearing refuses, returns false and leaves the line as it was.
        // The rating Good in the text came from setting the description.
        app().hold.g_bNoteActive = true;
        QVERIFY(!cleared.ClearLineData());
        QCOMPARE(test.reread().GetLineAsText(), "Good\r\nQ Slate\r\nB\r\nLoose");

        app().hold.g_bNoteActive = false;
        QVERIFY(cleared.ClearLineData());
        // Rating, description and note are gone, but the box is still checked and keeps its line
        // in the text.
        QCOMPARE(test.reread().GetLineAsText(), "\r\nQ \r\nB");
        QCOMPARE(test.reread().nCostEstimateCost1, 0);
        QCOMPARE(test.reread().pictureCount(), 0);
    }

    // A question with the first rating needs its description, while the third rating is complete
    // without one. The second rating needs a note as well, even together with the third. In a line
    // of text, rating and note, the fourth rating asks for a note, but in a line with boxes a
    // checked box is enough for it. Options and boxes need a selection that a note cannot replace,
    // and plain text is complete from the start.
    void completeness()
    {
        // Answers: 1 to 3 a description, n the note, b a box, o an option; a capital selects that rating.
        const std::tuple<const char *, QByteArray, bool> cases[] = {
            {"QRN", "1", false},   {"QRN", "G", false},  {"QRN", "G1", true},  {"QRN", "A", true},
            {"QRN", "M1", false},  {"QRN", "M1n", true}, {"QRN", "MA", false}, {"QRN", "AD", true},
            {"TRN", "", false},    {"TRN", "G", true},   {"TRN", "D", false},  {"TRN", "Dn", true},
            {"QN", "n", false},    {"QN", "1", true},    {"QQ", "1", false},   {"QQQ", "12", false},
            {"QQQQ", "123", true}, {"N", "", false},     {"TN", "n", true},    {"ON", "n", false},
            {"ON", "o", true},     {"BN", "n", false},   {"BN", "b", true},    {"BR", "b", false},
            {"BRN", "G", false},   {"BRN", "Db", true},  {"T", "", true},      {"S", "", false},
        };
        for (const auto &[letters, answers, complete] : cases) {
            const SmallInspection test(only(line(pieces(letters))));
            // Otherwise the description would select the first rating, and the case QRN with
            // answer 1 would become complete.
            app().settings().useDefaultRating = false;
            CategoryLine &answered = test.lineAt();
            const auto text = [given = answers](char code) {
                return QString(given.contains(code) ? "x" : "");
            };
            answered.setDescription1(text('1'));
            answered.setDescription2(text('2'));
            answered.setDescription3(text('3'));
            answered.setNote(text('n'));
            answered.setCheckBox(0, answers.contains('b'));
            answered.setOptionListAnswerSelection(answers.contains('o') ? 0 : -1);
            // The position of a letter in GMAD is the index of the rating it selects, so D selects
            // the one at index 3.
            for (int i = 0; i < 4; ++i)
                answered.setRating(i, answers.contains("GMAD"[i]));
            QVERIFY2(answered.isLineComplete() == complete, QByteArray(letters + (' ' + answers)));
        }
    }

    void aSignatureNeedsElevenCodesAndAName()
    {
        // The box is 75 high and 300 wide, from which the expected ratio of 0.25 follows.
        const QByteArray box = tag("p_pp_down", "75") + tag("p_pp_left", "300");
        // Diagram 3 is given twice on purpose, so that its id is ambiguous.
        const SmallInspection test(only(line(piece("161", "Sign", box) + pieces("Q"))),
                                   tag("vx_diagram_list", diagram("1", {4, 4}) + diagram("2", {10})
                                                              + diagram("3", {20}).repeated(2)));
        CategoryLine &signature = test.lineAt();
        QCOMPARE(signature.oSignature.dHeight / signature.oSignature.dWidth, 0.25);
        signature.setDescription1("The buyer");
        // Each stroke adds one code to its points: two strokes of four make 5 + 5 = 10, one stroke
        // of ten makes 11. The unknown id 9 and the doubled id 3 both leave a single code.
        for (const auto &[id, codes] : {std::pair{9, 1}, {3, 1}, {1, 10}, {2, 11}}) {
            signature.setDiagramID(id);
            // Setting the id alone does not load the strokes; they are read from the document
            // here.
            signature.readSignature();
            QCOMPARE(signature.oSignature.aFrags.size(), codes);
            QCOMPARE(signature.isLineComplete(), id == 2);
        }
        // The eleven codes of diagram 2 are still loaded, so the missing name alone makes the line
        // incomplete.
        signature.setDescription1({});
        QVERIFY(!signature.isLineComplete());

        // Completeness is kept in a digit of the piece's code, and the time of the change is
        // written beside it.
        signature.setDiagramCompleteness(true);
        QCOMPARE(signature.piece(0).pieceXML.text("p_props"), "161000000010");
        QCOMPARE(signature.piece(0).pieceXML.text("diagram_last_modified"), "05.03.2024 14:07.09");
    }

    void marksAreReadInTheFrameOfTheUnturnedPicture()
    {
        const SmallInspection test(only(line(pieces("QP"))));
        LVImageDecoration mark{.decorationStartX = 0.1, .decorationStartY = 0.2, .decorationEndX = 1};
        test.lineAt().addPictureDecoration(mark, 0);
        mark.decorationType = DEC_TYPE_TEXT;
        mark.decorationText = "A < B ";
        test.lineAt().addPictureDecoration(mark, 0);
        QVERIFY(test.takeFlags());

        const CategoryLinePiece picture = test.reread().picturePiece(0);
        LVImageDecoration arrow{.decorationXML = picture.decorations().at(0)};
        LVImageDecoration label{.decorationXML = picture.decorations().at(1)};
        // Positions are written with four decimals, even where the value is whole.
        QCOMPARE(arrow.decorationXML.text("dec_end_x"), "1.0000");
        QVERIFY(!arrow.decorationXML.child("dec_text"));
        // For the start (0.1, 0.2), rotation 3 gives (y, 1 - x) = (0.2, 0.9), rotation 2 gives (1
        // - x, 1 - y) = (0.9, 0.8) and rotation 1 gives (1 - y, x) = (0.8, 0.1). The value 7 turns
        // nothing.
        const std::pair<int, QPointF> starts[] = {
            {0, {0.1, 0.2}}, {3, {0.2, 0.9}}, {2, {0.9, 0.8}}, {1, {0.8, 0.1}}, {7, {0.1, 0.2}}};
        // The same two marks are set up five times, so each call has to begin with the stored
        // position and not with the result of the one before.
        for (const auto &[rotation, start] : starts) {
            arrow.rotationAdjustmentSetup(rotation);
            label.rotationAdjustmentSetup(rotation);
            QCOMPARE(QPointF(arrow.decorationStartX, arrow.decorationStartY), start);
            // A text mark keeps its stored coordinates at each rotation, unlike the arrow.
            QCOMPARE(QPointF(label.decorationStartX, label.decorationEndX), QPointF(0.1, 1));
        }
        // The less-than sign and the closing blank both come back from the XML.
        QCOMPARE(label.decorationText, "A < B ");

        picture.deleteLastDecoration();
        // The label was added last and is the one removed; the element left is the very one the
        // arrow was read from.
        QVERIFY(picture.decorations() == std::vector{arrow.decorationXML});
        QVERIFY(test.takeFlags());
        picture.deleteDecorations();
        QCOMPARE(picture.getDecorationCount(), 0);
    }
};

QTEST_GUILESS_MAIN(CategoryLineTest)
#include "CategoryLineTest.moc"
