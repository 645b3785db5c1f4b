/*
 * Drives the signature pad through whole user journeys: a line is opened, strokes are drawn with
 * simulated presses and moves, and then save, clear or cancel is tapped. The cases compare three
 * things that have to agree: the codes held by the pad on the screen, the diagram id stored in the
 * line's signature piece, and the record that this id finds in the open inspection. Several lines
 * can carry the same id after a paste, so much of the testing is about who may change a shared
 * record. Strokes reach the record with a save, while a clear takes effect at once.
 */
#include "Workday.h"

#include "lineEditElectronicSignature.h"
#include "model/LVSignature.h"

#include <QTest>

namespace {

const QString Acknowledgment = "Acknowledgment";
const QString SignedBy = "Signed By:";

// The cast is dereferenced unchecked, so call this only while the signature pad is the current
// view.
lineEditElectronicSignature &pad()
{
    return *qobject_cast<lineEditElectronicSignature *>(app().g_CurrentViewInContext);
}

/// One stroke across the pad through that many recorded points: the press, the moves and the release.
void drawStroke(Workday &day, int points)
{
    const QRectF box = day.rect("labelSignatureBox");
    day.pressAt(box.topLeft() + QPointF(10, 10));
    // The press and the release count as points too, so the loop adds points - 2 moves: for 8
    // points it runs from 1 to 6.
    for (int step = 1; step < points - 1; ++step)
        day.moveTo(box.topLeft() + QPointF(10 + step * 12, 10 + (step % 2) * 15));
    day.release();
}

CategoryLinePiece signaturePiece(const CategoryLine &line)
{
    return line.piece(line.electronicSignatureLocation);
}

int diagramOf(const CategoryLine &line)
{
    return signaturePiece(line).iData1();
}

/// The strokes of the record with that id; -1 when there is none.
int strokeCount(int diagramID)
{
    const XmlElement record = LVSignature::findDiagram(diagramID);
    // An emptied record gives 0 and a missing one -1, which lets a test tell a cleared signature
    // from a lost one.
    return record ? int(record.children("vx_diagram_fragments/vx_df").size()) : -1;
}

/// Pastes a copy of the signature line below it, and gives the copy back.
std::shared_ptr<CategoryLine> pasteCopy(Workday &day)
{
    const auto category = day.category(Acknowledgment);
    category->select();
    const auto line = day.line(Acknowledgment, SignedBy);
    // The copied XML carries the same diagram id, so both lines share one record until the copy is
    // saved or cleared. The paste lands directly after its original, hence the ordinal plus one
    // below.
    category->pasteLine(line->lineXML, line->iOrdinal);
    return category->lines[line->iOrdinal + 1];
}

// Opens by ordinal, because a pasted copy has the same prompt as its original and another line may
// have none. A failed QCOMPARE returns from this helper only, not from the calling test.
void openPadOn(Workday &day, const CategoryLine &line)
{
    day.category(Acknowledgment)->showLine(line.iOrdinal, true);
    day.settle();
    QCOMPARE(day.screen(), ScreenId::lineEditElectronicSignature);
}

} // namespace

class SignaturePadTest : public QObject {
    Q_OBJECT

private slots:
    void aSignatureIsCompleteAsReadingItBackCountsIt()
    {
        Workday day;
        day.openNew();
        day.editLine(Acknowledgment, SignedBy);
        drawStroke(day, 8);
        // The first code, a pen-up, eight points and a pen-up: eleven, but read back only nine.
        QCOMPARE(pad().codes().size(), 11);
        day.fill("textDescription2", "Sample Client");
        day.tap("cmdSave");
        QCOMPARE(day.screen(), ScreenId::MainHomeView);

        const auto line = day.line(Acknowledgment, SignedBy);
        QCOMPARE(diagramOf(*line), 1); // The first signature of the inspection.
        QCOMPARE(strokeCount(1), 1);
        QCOMPARE(
            LVSignature::findDiagram(1).children("vx_diagram_fragments/vx_df/vx_df_pnts/vx_df_pnt").size(),
            size_t(8));
        // The strokes are stored although the line does not count as complete. The last but one
        // character of p_props carries the same verdict: 0 here, 1 after the second stroke.
        QVERIFY(!line->oSignature.bComplete);
        QVERIFY(signaturePiece(*line).pieceXML.text("p_props").endsWith("00"));
        QVERIFY(!line->isLineComplete());

        day.editLine(Acknowledgment, SignedBy);
        // The reopened pad adds to the existing record: id 1 now has two strokes, and the four
        // further points tip the line into complete.
        drawStroke(day, 4);
        day.tap("cmdSave");
        QCOMPARE(strokeCount(1), 2);
        QVERIFY(line->oSignature.bComplete);
        QVERIFY(signaturePiece(*line).pieceXML.text("p_props").endsWith("10"));
        QVERIFY(line->isLineComplete());
        QVERIFY(app().inspection.g_dataChanged);
    }

    void cancelDropsWhatWasDrawn()
    {
        Workday day;
        day.openExample();
        const auto line = day.line(Acknowledgment, SignedBy);
        const QStringList stored = line->oSignature.aFrags;
        // The bytes of the whole document are kept, so a cancel that leaves a trace anywhere in
        // the XML fails, not just one in this line.
        const QByteArray document = app().inspection.g_inspectionXML.toBytes();
        day.editLine(Acknowledgment, SignedBy);
        drawStroke(day, 6);
        QCOMPARE(pad().codes().size(), stored.size() + 8); // A pen-up, six points and a pen-up.
        day.tap("cmdCancel");
        QCOMPARE(line->oSignature.aFrags, stored);
        QCOMPARE(app().inspection.g_inspectionXML.toBytes(), document);

        // Reopening shows that the pad starts from the stored codes and not from the dropped
        // stroke.
        day.editLine(Acknowledgment, SignedBy);
        QCOMPARE(pad().codes(), stored);
        // A release whose press the pad never had draws nothing.
        pad().pad_releaseHandler({20, 20}, {300, 100});
        QCOMPARE(pad().codes(), stored);
    }

    void aPastedCopyGetsARecordOfItsOwn()
    {
        Workday day;
        day.openExample();
        const auto original = day.line(Acknowledgment, SignedBy);
        const int shared = diagramOf(*original);
        const int strokes = strokeCount(shared);
        QVERIFY(strokes > 0);
        const auto copy = pasteCopy(day);
        QCOMPARE(diagramOf(*copy), shared);

        openPadOn(day, *copy);
        drawStroke(day, 12);
        day.tap("cmdSave");
        QVERIFY(diagramOf(*copy) > shared);
        // Saving the copy duplicates the shared strokes under a new, higher id and adds the new
        // one: with n strokes in the original, the copy has n + 1 and the original still n.
        QCOMPARE(strokeCount(diagramOf(*copy)), strokes + 1);
        QCOMPARE(strokeCount(shared), strokes);

        // Clearing a copy that still shares only lets go of the record.
        const auto second = pasteCopy(day);
        openPadOn(day, *second);
        day.tap("cmdClear");
        QCOMPARE(pad().codes(), QStringList{LVSignature::PenUp});
        // The id is already -1 without a save.
        QCOMPARE(diagramOf(*second), -1);
        QVERIFY(!second->oSignature.bComplete);
        QCOMPARE(strokeCount(shared), strokes);
    }

    void aClearedLineNeverFindsAnotherSignature()
    {
        Workday day;
        day.openNew();
        const auto copy = pasteCopy(day);
        // The record of this line went when the inspection was opened with its strokes cleared.
        const auto original = day.line(Acknowledgment, SignedBy);
        // Id 9 now has no record behind it. The next id must still go past it, so the copy gets
        // 10; had it been given 9, the original would find the copy's signature as its own.
        signaturePiece(*original).pieceXML.set("p_idata1", 9);
        openPadOn(day, *copy);
        drawStroke(day, 12);
        day.tap("cmdSave");
        QCOMPARE(diagramOf(*copy), 10);
        original->readSignature();
        QVERIFY(!original->oSignature.bComplete);
        QVERIFY(!original->oSignature.SignatureXML);
    }

    void clearEmptiesTheRecordAtOnce()
    {
        Workday day;
        day.openExample();
        const auto line = day.line(Acknowledgment, SignedBy);
        const int id = diagramOf(*line);
        day.editLine(Acknowledgment, SignedBy);
        // Nothing shares this record, so the line keeps its id and the record stays with no
        // strokes. The cancel that follows does not bring them back.
        day.tap("cmdClear");
        QCOMPARE(strokeCount(id), 0);
        QCOMPARE(diagramOf(*line), id);
        day.tap("cmdCancel");
        QVERIFY(!line->isLineComplete());
        QVERIFY(app().inspection.g_dataChanged);
    }

    void aBoxOfNoSizeAndALineWithoutNameAreSigned()
    {
        Workday day;
        day.openNew();
        const auto category = day.category(Acknowledgment);
        category->select();
        const auto line = day.line(Acknowledgment, SignedBy);
        signaturePiece(*line).pieceXML.set("p_pp_left", 0);
        for (const CategoryLinePiece &piece : line->pieces) {
            if (piece.type() != Constants::PT_ELECTONIC_SIGNATURE
                && piece.pieceXML.text("p_sdata1") == SignedBy)
                piece.pieceXML.remove();
        }
        // The pieces were removed from the XML only, so the lines are loaded again and the test
        // goes on with reread in place of line.
        category->loadLinesFronmXML();
        const auto reread = category->lines[line->iOrdinal];
        QVERIFY(reread->prompt.isEmpty());

        openPadOn(day, *reread);
        // Without a prompt the pad offers no name field, and the signature alone has to complete
        // the line.
        QVERIFY(!day.sees("textDescription2"));
        QVERIFY(day.rect("labelSignatureBox").width() > 0);
        drawStroke(day, 12);
        day.tap("cmdSave");
        QVERIFY(reread->oSignature.bComplete);
        QVERIFY(reread->isLineComplete());
        for (const QString &code : reread->oSignature.aFrags)
            QCOMPARE(code.size(), 10);
    }
};

QTEST_MAIN(SignaturePadTest)
#include "SignaturePadTest.moc"
