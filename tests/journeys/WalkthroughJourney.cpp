// A newcomer's first start, led by the hand through the whole walkthrough: from the home screen to the sample
// line, its picture and markup, back through the category editor's demonstration to the closing message.
// Every step is a touch where the hand points, on the injected clock.

#include "Workday.h"

#include "Constants.h"
#include "model/Category.h"

#include <QQuickItem>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const Target Message = Target("customComponentWalkthroughPopup").part(Target("TextAreaMessage"));

class Newcomer : public Workday {
public:
    Newcomer()
        : Workday(Setup::NewDevice)
    {
        camera.present = false;
    }

    void signIn()
    {
        const ServiceAccount &account = cloud.service.account;
        start();
        fill("txtUserName", account.userName);
        fill("txtPassword", account.password);
        tap("cmdContinue16");
        fill("textInspector", account.inspectorNames.section(',', 0, 0));
        tap("chkAgree");
        tap("cmdContinue16");
    }

    QPointF handPoint()
    {
        QQuickItem &hand = item("labelHand");
        return hand.mapToScene(hand.property("tip").toPointF() + QPointF(0, 1));
    }
    /// Touches where the hand points, after it has been looked at.
    void follow(const Target &expected)
    {
        if (!rect(expected).contains(handPoint()))
            QFAIL(qPrintable(QStringLiteral("The hand does not point at %1.").arg(expected.name)));
        tapAt(handPoint());
    }
    /// Draws along the hand's slide: from where it stands now to where it has gone a moment later.
    void traceTheHand()
    {
        const QPointF from = handPoint();
        wait(30ms);
        const QPointF to = handPoint();
        if ((to - from).manhattanLength() < 20)
            QFAIL("The hand does not slide.");
        drag(from, to);
    }
    QString message() { return sees(Message) ? text(Message) : QString(); }
    std::shared_ptr<CategoryLine> line(const QString &prompt) const
    {
        return Workday::line("Lots and Grounds", prompt);
    }
};

} // namespace

class WalkthroughJourney : public QObject {
    Q_OBJECT

private slots:
    void fromTheFirstStartToTheClosingMessage()
    {
        Newcomer day;
        day.signIn();
        QCOMPARE(day.path(), QList{ScreenId::MainHomeView});
        day.tap("cmdCancelShowVideo");

        // The road to the sample line.
        day.follow("cmdNew");
        day.follow(Target("templateRow").showing("House.tmx"));
        day.wait(3600ms); // The name is typed for the newcomer.
        day.follow("cmdContinue");
        QCOMPARE(day.text("labelFileName"), "My First Inspection.inspx");
        day.follow(Target("categoryRow").showing("Lots and Grounds"));
        day.follow(Target("lineRow").showing("Driveway:").part(Target("groupPrompt")));
        QCOMPARE(day.screen(), ScreenId::lineEditQA1RN);
        QCOMPARE(day.text("labelPrompt"), "Driveway:");

        // The line editor: rating, description, note, colour, camera.
        for (const char *control :
             {"rating5", "cmdDescriptionDropdown", "phraseRow", "cmdCommonNotesDropdown", "addItem",
              "cmdDropDownColors", "cmdColor2", "cmdTakePictureV8"})
            day.follow(Target(control));
        QCOMPARE(day.screen(), ScreenId::PictureView);
        // Without a camera the picker offers the photo library; the first picture is taken.
        QVERIFY(!day.sees(Message));
        day.tap("photo0");
        day.settle();
        QVERIFY(day.message().startsWith("Here you can choose to take another picture"));

        // The hub leads to the markup editor.
        day.follow("customEditPicture");
        QCOMPARE(day.screen(), ScreenId::EditPictureView);
        QVERIFY(day.message().startsWith("You can add text, arrows, and ellipses"));
        day.traceTheHand();
        QCOMPARE(day.message(), "Tap this button to select a color for your markup.");
        day.follow("customDecorationColorV8");
        day.follow("cmdColor6");
        QCOMPARE(day.message(), "You tap this icon to pick the type of markup you want.");
        day.follow("customDecorationTypeV8");
        day.follow("customDecorationTypeOval");
        day.traceTheHand();
        QCOMPARE(day.message(), "Tap 'Close' to go back to the Driveway line.");
        day.follow("cmdClosePicture");
        day.wait(300ms);

        // The second half: Next on the sample line, then Back.
        QCOMPARE(day.screen(), ScreenId::lineEditQA1RN);
        QVERIFY(day.message().startsWith("You can move to the next line by tapping on the 'Next' button"));
        day.follow("actionBarCmdNext");
        day.wait(300ms);
        QCOMPARE(day.text("labelPrompt"), "Walks:");
        QCOMPARE(day.message(), "Tap the 'Back' button to go back to the 'Edit Category' screen.");
        day.follow("actionBarCmdBack");
        QCOMPARE(day.screen(), ScreenId::EditCategoryView);

        // The category editor plays its demonstration, then points at Back.
        QVERIFY(day.message().startsWith("There are two more ways to enter information on a line."));
        day.wait(60s);
        QCOMPARE(day.message(), "Tap 'Back'.");
        day.follow("actionBarCmdBack");
        QCOMPARE(day.screen(), ScreenId::ChooseCategoryViewV8);
        QVERIFY(day.message().startsWith("This concludes the short walkthrough."));

        // The lesson's answers and marks are in the inspection, and in its file.
        const CategoryLine &driveway = *day.line("Driveway:");
        const QByteArray saved = day.file("My First Inspection.inspx");
        for (const QString &answer : {driveway.desc, driveway.note, day.line("Walks:")->desc})
            QVERIFY2(saved.contains(answer.toUtf8()), qPrintable(answer));
        QCOMPARE(saved.count("<image_decoration>"), 2);
        QCOMPARE(driveway.ratingString.mid(4, 1), "1");
        QVERIFY(!driveway.desc.isEmpty() && !driveway.note.isEmpty());
        QCOMPARE(driveway.iNoteColor, 1);
        QCOMPARE(driveway.pictureCount(), 1);
        const std::vector<XmlElement> marks = driveway.picturePiece(0).decorations();
        QCOMPARE(marks.size(), size_t(2));
        QCOMPARE(marks[0].text("dec_type"), QString::number(Constants::DEC_TYPE_ARROW));
        QCOMPARE(marks[1].text("dec_type"), QString::number(Constants::DEC_TYPE_ELLIPSE));
        QCOMPARE(marks[1].text("dec_color"), "5");
        QVERIFY(!day.line("Walks:")->desc.isEmpty());
        QVERIFY(day.line("Steps/Stoops: ")->hasRating());
    }
};

QTEST_MAIN(WalkthroughJourney)
#include "WalkthroughJourney.moc"
