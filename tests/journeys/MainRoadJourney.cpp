// A newcomer's first day: from an empty device through the sign-in, a new inspection and its naming, to the
// upload and the PDF report.

#include "Workday.h"

#include <QTest>

namespace {

/// The sample template with a picture of its own, whose data hold a "+", which a careless form encoding
/// would turn into a blank.
QByteArray templateWithPicture()
{
    const XmlElement house = XmlElement::parse(sample("House.tmx"));
    const XmlElement example = XmlElement::parse(sample("Example.inspx"));
    const XmlElement picture = example.child("template/vx_image_list/vx_image");
    if (!picture.text("image_data").contains(u'+'))
        qFatal("The sample picture no longer tests the form encoding.");
    house.child("template").ensureChild("vx_image_list").append(picture.copy());
    return house.toBytes();
}

} // namespace

class MainRoadJourney : public QObject {
    Q_OBJECT

private slots:
    void fromAnEmptyDeviceToTheEmailedReport()
    {
        Workday day(Workday::Setup::NewDevice);
        day.cloud.putOnDrive("Pictured House.tmx", templateWithPicture());
        const ServiceAccount &account = day.cloud.service.account;

        day.start();
        day.fill("txtUserName", account.userName);
        day.fill("txtPassword", account.password);
        day.tap("cmdContinue16");
        day.fill("textInspector", account.inspectorNames.section(',', 0, 0));
        day.tap("chkAgree");
        day.tap("cmdContinue16");
        QCOMPARE(day.path(), QList{ScreenId::MainHomeView});
        QCOMPARE(day.file("House.tmx"), sample("House.tmx"));

        day.tap("cmdCancelShowVideo");
        day.tap("cmdNew");
        day.tap("optionCloud");
        // The walkthrough leads to the device's sample template, so the cloud asks to stop it first.
        day.tap("cmdYes");
        day.wait(5s);
        day.tap(Target("templateRow").showing("Pictured House.tmx"));
        day.fill("txtResponse", "12 Elm Street");
        day.tap("cmdContinue");
        QCOMPARE(day.path(), QList({ScreenId::MainHomeView, ScreenId::ChooseCategoryViewV8}));
        QCOMPARE(day.text("labelFileName"), "12 Elm Street.inspx");

        day.tap("cmdUploadV8");
        day.wait(5s);
        QVERIFY(!day.sees("groupConnecting"));
        const QByteArray local = day.file("12 Elm Street.inspx");
        QVERIFY(local.contains("<vx_image_list>") && local.contains('+'));
        QCOMPARE(day.cloud.driveFile("12 Elm Street.inspx"), local);

        day.tap("cmdEmailV8");
        day.wait(5s);
        QCOMPARE(day.text("labelCommunicationMessage"), "Your inspection PDF has been sent to your email.");
        QCOMPARE(day.cloud.driveFile("12 Elm Street.inspx"), local);
        QCOMPARE(day.cloud.service.outbox.list().size(), 1);
        day.tap("cmdCancelConnection");
        QVERIFY(!day.sees("groupConnecting"));

        day.back();
        QCOMPARE(day.path(), QList{ScreenId::MainHomeView});
    }
};

QTEST_MAIN(MainRoadJourney)
#include "MainRoadJourney.moc"
