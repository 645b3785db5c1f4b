/*
 * Drives the settings, cloud address, support message and partner intake screens as a user would,
 * and checks what is shown, what is stored and what the cloud was sent. Most tests make a Workday,
 * set its cloud and window before start(), and then tap and type. To catch a reply that comes
 * late, a test orders a hold, changes the screen, and calls release() and then settle(). The
 * helpers here cover the gestures and the intake form that several steps share.
 */
#include "Workday.h"

#include "CustomComponentColorPicker.h"
#include "HttpsServer.h"
#include "cloud/CloudCredentials.h"
#include "model/CategoryLine.h"
#include "model/Opening.h"
#include "model/TemplateBuild.h"
#include "settings/ProgramSettings.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrlQuery>

namespace {

// Ends 40 past the right edge, so that the slider is driven to its limit and not just near it. The
// slider has to be in view before its place is measured.
void dragToTheEnd(Workday &day, const Target &slider)
{
    day.scrollTo(slider);
    const QRectF area = day.rect(slider);
    day.drag({area.left() + 12, area.center().y()}, {area.right() + 40, area.center().y()});
}

// Expects the settings screen in front. The button opens the picker, and buttonColorPicker takes
// over the colour that was typed.
void pickColor(Workday &day, const Target &button, const QString &hex)
{
    day.scrollTo(button);
    day.tap(button);
    day.fill("textButtonColor", hex);
    day.tap("buttonColorPicker");
}

struct Intake {
    QString clientName = "Jane Smith";
    QString address = "12 Oak Road, Apt 4";
    QString city = "Springfield";
};

// Fills the whole form and tries to send it. Whether the form lets it through is for the caller to
// check.
void fillIntake(Workday &day, const Intake &intake)
{
    day.fill("textClientName", intake.clientName);
    day.fill("textClientEmail", "jane@example.invalid");
    day.fill("textPropertyAddress", intake.address);
    day.fill("textPropertyCity", intake.city);
    day.fill("textPropertyState", "IL");
    day.fill("textPropertyZip", "62704");
    day.scrollTo("cmdContinue");
    day.tap("cmdContinue");
}

// Starts the application anew, so a second call in one test does not build on the inspection of
// the first. The template is opened through the model, and the intake form is then put on the
// screen.
void startPartnerInspection(Workday &day)
{
    day.start();
    if (TemplateBuild("-OW Single Family.tmx").startFromLocalFile() != OpenProgress::Ready)
        QFAIL("The partner template does not open.");
    day.open(ScreenId::GetOWClientInfoView);
}

// Gives the first piece with this id in General Information; the same id in another category is
// passed over. "(none)" tells a piece that is missing from one whose answer is empty.
QString answerOf(const XmlElement &document, const QString &fieldId)
{
    for (const XmlElement &category : document.child("template/categories").children("category")) {
        if (category.text("cat_name") != u"General Information")
            continue;
        for (const XmlElement &line : category.child("lines").children("line")) {
            for (const XmlElement &piece : line.child("pieces").children("piece")) {
                if (piece.text("p_sid") == fieldId)
                    return piece.text("p_sdata3");
            }
        }
    }
    return "(none)";
}

// Made of the address and the client name: "12 Oak Road, Apt 4" loses its comma, and two spaces
// part it from the name.
const QString IntakeFile = "12 Oak Road Apt 4  Jane Smith.inspx";

} // namespace

class AccountScreensTest : public QObject {
    Q_OBJECT

private slots:
    void sizesSpeedAndColoursTakeEffectAndSurviveARestart()
    {
        Workday day;
        day.start();
        day.tap("cmdSettings");
        // Two steps from the 18 that signIn() stored give 20.
        day.tap("imageFontSizeIncrease");
        day.tap("imageFontSizeIncrease");
        QCOMPARE(day.text("labelFontSize"), "20");
        QCOMPARE(app().styles.fontSize(), 18); // Only on the way out.
        dragToTheEnd(day, "sliderLineHeightFactor");
        dragToTheEnd(day, "sliderTapAndHoldSpeedFactor");
        // Already in effect while the settings are open, unlike the font size.
        QCOMPARE(app().hold.g_iTimerSpeedTapAndHold, 100);
        day.scrollTo("textImageHeight");
        // Typed with a decimal comma; it has to be stored as 1.5.
        day.fill("textImageHeight", "1,5");
        pickColor(day, "cmdButtonColor", "336699");
        QCOMPARE(app().styles.buttonColor(), 0x336699u);
        pickColor(day, "cmdIconColor", "884400");
        day.tap("cmdDone");

        // The first round looks at the application in which the changes were made. The second
        // looks at the one started at the end of the first, which knows them from storage.
        for (int run = 0; run < 2; ++run) {
            QCOMPARE(day.screen(), ScreenId::MainHomeView);
            QCOMPARE(app().styles.fontSize(), 20);
            QCOMPARE(app().styles.g_nRendererHeight(), 84); // (44 + 4 × 3) × 1.5
            QCOMPARE(app().hold.g_iTimerSpeedTapAndHold, 100);
            QCOMPARE(app().styles.buttonColor(), 0x336699u);
            QCOMPARE(app().styles.iconColor(), 0x884400u);
            QCOMPARE(app().settings().defaultImageHeight, 1.5);
            day.start();
        }
    }

    void sizesThatWereNotStoredAreDroppedWhenAnotherScreenCoversSettings()
    {
        Workday day;
        day.start();
        day.open(ScreenId::ProgramSettingsView);
        // Shows 19 for now, but cmdDone is not tapped, so it is not stored.
        day.tap("imageFontSizeIncrease");
        day.scrollTo("cmdChooseInspector");
        day.tap("cmdChooseInspector");
        day.tap(Target("inspectorRow").showing("Second Inspector"));
        QCOMPARE(day.screen(), ScreenId::ProgramSettingsView);
        // Back from the chooser the screen shows the stored size again, while the inspector chosen
        // there was stored.
        QCOMPARE(day.text("labelFontSize"), "18");
        QCOMPARE(app().settings().sSelectedInspectorName, "Second Inspector");
    }

    void aFailedTestOffersTheAccountThatWorked()
    {
        Workday day;
        day.start();
        day.open(ScreenId::ProgramSettingsView);
        // signIn() stored the right password, so there is one that works to fall back on.
        day.fill("txtPass", "wrong");
        day.tap("cmdTestConnection");
        QCOMPARE(day.text("cmdTestConnection"), "Test: Failed");
        // Accepts the offer to go back to the stored account, which is then tested without another
        // tap on the button.
        day.tap("cmdYes");
        QCOMPARE(day.text("cmdTestConnection"), "Test: Successful");
        // Both the settings and the field have to hold it again; if "wrong" stayed in the field,
        // the screen would contradict the settings.
        QCOMPARE(app().settings().cloudPassword, day.cloud.service.account.password);
        QCOMPARE(day.item("txtPass").property("text").toString(), day.cloud.service.account.password);
    }

    void theAccountPageGetsTheUserNameEscaped()
    {
        Workday day;
        day.start();
        // Left unescaped, the & would end the value after "a" and begin another item of the query.
        app().settings().cloudUserName = "a&b=c d";
        day.open(ScreenId::ProgramSettingsView);
        day.scrollTo("cmdPDFSettings");
        day.tap("cmdPDFSettings");
        // value(0) is an empty URL when no page was opened, so the test fails in the comparison
        // below and not by reading past the list.
        const QUrl page = day.links.opened.value(0);
        QCOMPARE(page.path(), "/account/settings_app_entry.php");
        const QUrlQuery query(page);
        QCOMPARE(query.queryItemValue("un", QUrl::FullyDecoded), "a&b=c d");
        QCOMPARE(query.queryItemValue("rid"), day.deployment.accountPageToken);
    }

    void theHostStoredIsTheHostProbed_data()
    {
        QTest::addColumn<QByteArray>("online");
        QTest::addColumn<QString>("stored");
        QTest::newRow("on line") << QByteArray("yes") << "other.test";
        // An empty reply counts as on line, so the host is stored; the "no" of the next row keeps
        // it out.
        QTest::newRow("an empty reply") << QByteArray() << "other.test";
        QTest::newRow("off line") << QByteArray("no") << "";
    }

    void theHostStoredIsTheHostProbed()
    {
        QFETCH(QByteArray, online);
        Workday day;
        // Without this the in-process client would log the requests to this host and leave them
        // unanswered.
        day.cloud.hosts.append("other.test");
        day.start();
        day.open(ScreenId::ProgramSettingsView);
        day.open(ScreenId::ProgramSettingsEditAlternateCloudSiteView);
        // Keeps the probe under way, so that the text can be changed before its reply is in.
        day.cloud.hold(TestCloud::every("ruthere"));
        day.cloud.answerWith("ruonline", online);
        day.fill("textCloudAddress", "other.test");
        day.tap("cmdContinue");
        // Typed after the probe was sent. The host to be stored is the one that was asked, not the
        // one in the field when the reply arrives.
        day.fill("textCloudAddress", "typed.later");
        day.cloud.release();
        // release() merely queues the replies; they have been handled after this.
        day.settle();

        QTEST(app().settings().sCloudAddress, "stored");
        // At this point it is not known whose host this is, so the probe has to go without the
        // password.
        QVERIFY(!day.cloud.lastRequest("ruthere").text("pp4").contains(day.cloud.service.account.password));
        if (online == "no") {
            QCOMPARE(day.text("labelInvalidAddressWarning"), "This server is not on-line right now");
            QCOMPARE(day.screen(), ScreenId::ProgramSettingsEditAlternateCloudSiteView);
        } else {
            QCOMPARE(day.screen(), ScreenId::ProgramSettingsView);
        }
    }

    void aTypedHostLearnsNothingOfTheAccount()
    {
        Workday day;
        // Replaces the in-process client that Workday has connected, as a real connection is
        // needed to reach the stranger below.
        day.cloud.connectOverTls(day);
        // Taken after connecting, which has pointed the deployment to the local server.
        day.deployment = day.cloud.deployment();
        QList<ServiceRequest> heard;
        // Its certificate is made on the cloud's folder, as the cloud's own is. The handshake has
        // to succeed, or the stranger would hear nothing and the test would prove nothing.
        HttpsServer stranger(Certificate(day.cloud.folder.path()),
                             [&](const ServiceRequest &request, const Respond &respond) {
                                 heard.append(request);
                                 // A status of 200 with a web page: an answer alone must not make
                                 // a host pass for a cloud.
                                 respond(HttpReply{200, "<html>Parked domain</html>"});
                             });
        QVERIFY(stranger.listen());
        day.start();
        day.open(ScreenId::ProgramSettingsView);
        day.open(ScreenId::ProgramSettingsEditAlternateCloudSiteView);
        day.fill("textCloudAddress", "127.0.0.1:" + QString::number(stranger.port()));
        day.tap("cmdContinue");

        QTRY_VERIFY_WITH_TIMEOUT(day.sees("labelInvalidAddressWarning"), TestCloud::TlsWait);
        QVERIFY(day.text("labelInvalidAddressWarning").contains("not a Lorvane cloud server"));
        // The probe and nothing after it; a login that followed would be a second request.
        QCOMPARE(heard.size(), 1);
        const ServiceAccount &account = day.cloud.service.account;
        // The probe has the same field names as an ordinary form, so the difference has to lie in
        // their content, which the loop checks.
        QCOMPARE(heard[0].fields.keys(), ServiceRequest({{}, CloudCredentials().encoded()}).fields.keys());
        for (const QByteArray &field : heard[0].fields) {
            QVERIFY(!field.contains(account.userName.toUtf8()));
            QVERIFY(!field.contains(account.password.toUtf8()));
        }
        // The address that failed is not kept, so the application stays with its own host.
        QCOMPARE(app().settings().sCloudAddress, QString());
    }

    void theColourPickerKeepsToItsText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("channels");
        // The # is dropped and six digits remain: 11, A4 and 56 are 17, 164 and 86.
        QTest::newRow("with its hash") << "#11A456"
                                       << "11A456" << QList{17, 164, 86};
        // The x is dropped, which leaves 011A456, and the text is cut to six digits: 01, 1A and 45
        // are 1, 26 and 69.
        QTest::newRow("with 0x") << "0x11A456"
                                 << "011A45" << QList{1, 26, 69};
        // Four digits make no colour, so the text stays as typed and the channels keep the start
        // colour.
        QTest::newRow("too short") << "abcd"
                                   << "abcd" << QList{17, 164, 86};
    }

    void theColourPickerKeepsToItsText()
    {
        QFETCH(QString, typed);
        CustomComponentColorPicker picker;
        picker.SetStartColorValues(0x11A456);
        // Text made from the channels is in lower case, while typed text keeps its own case.
        QCOMPARE(picker.GetHexColorValue(), "11a456");
        picker.textButtonColor_changeHandler(typed);
        QTEST(picker.GetHexColorValue(), "text");
        QTEST((QList{picker.red(), picker.green(), picker.blue()}), "channels");

        // A slider writes the text anew from the channels, also over an unfinished "abcd". Red 10
        // becomes 0a, with its leading zero.
        picker.slider_changeHandler(0, 10);
        QVERIFY(picker.GetHexColorValue().startsWith("0a"));
    }

    void aFailedSupportMessageStaysAndAnAddressTypedIsKept()
    {
        Workday day;
        day.start();
        // Holds back the address that the form asks the cloud for, so that the user can be
        // quicker.
        day.cloud.hold(TestCloud::every("get_inspector_email"));
        day.tap("labelContactUs");
        day.tap("techSupportReport");
        QCOMPARE(day.screen(), ScreenId::ContactUsEmailView);
        day.fill("textClientEmail", "me@example.invalid");
        day.cloud.release();
        day.settle();
        // The late reply must not replace what was typed in the meantime.
        QCOMPARE(day.text("textClientEmail"), "me@example.invalid");

        day.tap("messageText");
        day.type("The camera does not start");
        // This order hits one request, so the first attempt fails and the retry gets through to
        // the service.
        day.cloud.answerWith("report_issue_to_tech_support", "Error #55 - mail is down");
        // The button goes by one of two names; the one on show is tapped.
        day.tap(day.sees("cmdContinue24") ? "cmdContinue24" : "cmdContinue16");
        QCOMPARE(day.screen(), ScreenId::ContactUsEmailViewSend);
        QCOMPARE(day.text("labelCommunicationMessage"), "Error #55 - mail is down");
        day.tap("cmdRetry");
        // The retry succeeded, and both the message form and the sending screen have left the
        // stack.
        QCOMPARE(day.path(), QList{ScreenId::MainHomeView});
        const QString sent = day.cloud.lastRequest("report_issue_to_tech_support").text("pp6");
        // Each line of the header ends in a carriage return, and an empty line parts it from the
        // message.
        QVERIFY(sent.startsWith("Client Name: Sample Inspector\rClient e-mail: me@example.invalid\r\r"));
        QVERIFY(sent.endsWith("The camera does not start"));
    }

    void theSupportMessageBeingTypedStaysAboveTheKeyboard_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("font");
        // Whether the rows for name and address give way while the message is typed.
        QTest::addColumn<bool>("rowsHide");
        QTest::newRow("phone") << QSize(360, 640) << 16 << true;
        QTest::newRow("landscape") << QSize(844, 390) << 16 << true;
        // The title bar grows with the font.
        QTest::newRow("landscape, large type") << QSize(844, 390) << 40 << true;
        // This window is high enough for the rows, the message and the keyboard together.
        QTest::newRow("tablet") << QSize(800, 1280) << 16 << false;
    }

    void theSupportMessageBeingTypedStaysAboveTheKeyboard()
    {
        QFETCH(QSize, window);
        QFETCH(int, font);
        QFETCH(bool, rowsHide);
        Workday day;
        day.hasSoftKeyboard = true;
        day.windowSize = window;
        day.fontSize = font;
        day.start();
        day.tap("labelContactUs");
        day.scrollTo("techSupportReport");
        day.tap("techSupportReport");
        day.scrollTo("messageText");
        day.tap("messageText");
        // Eight lines, so that the caret ends well below the first one and a low window has to
        // scroll to it.
        const QString message =
            "The camera does not start.\nIt shows a black frame\nand then\nthe app\ngoes back\nto the "
            "line\nthat I was on.\nIt happens each time.";
        day.type(message);

        // The keyboard covers the bottom of the window, so its top is the window's height less its
        // own.
        const qreal keyboardTop = day.window().height() - day.keyboard.height();
        const QRectF area = day.rect("messageText");
        QCOMPARE(!day.sees("textClientName") && !day.sees("textClientEmail"), rowsHide);
        // The caption stays with the message, below the title bar.
        QVERIFY(day.rect("labelQuestionPrompt").top() >= day.rect("actionBarCmdBack").bottom());
        QVERIFY(area.bottom() <= keyboardTop);
        // The caret's rectangle is in the coordinates of the inner editor and is mapped to the
        // scene to be compared with area. A box above the keyboard is not enough: the line being
        // typed has to be visible in it.
        const QQuickItem *editor = day.item("messageText").property("editor").value<QQuickItem *>();
        const QRectF caret = editor->mapRectToScene(editor->property("cursorRectangle").toRectF());
        QVERIFY(area.contains(caret));

        // With the keyboard gone the rows are back, and the message is as typed.
        day.back();
        QVERIFY(day.sees("textClientName") && day.sees("textClientEmail"));
        // Going back closed the keyboard and did not leave the form.
        QCOMPARE(day.screen(), ScreenId::ContactUsEmailView);
        day.cloud.answerWith("report_issue_to_tech_support", "sent");
        day.scrollTo(day.sees("cmdContinue24") ? "cmdContinue24" : "cmdContinue16");
        day.tap(day.sees("cmdContinue24") ? "cmdContinue24" : "cmdContinue16");
        // Compared with its line breaks, so hiding and showing the rows has cost nothing of the
        // text.
        QVERIFY(day.cloud.lastRequest("report_issue_to_tech_support").text("pp6").endsWith(message));
    }

    void aPartnerGetsThroughTheIntakeForm()
    {
        Workday day(Workday::Setup::Partner);
        startPartnerInspection(day);
        fillIntake(day, {});

        // The form has been replaced by the category list, so going back from there leads home.
        QCOMPARE(day.path(), QList({ScreenId::MainHomeView, ScreenId::ChooseCategoryViewV8}));
        QCOMPARE(app().inspection.g_openFileName, IntakeFile);
        const XmlElement saved = XmlElement::parse(day.file(IntakeFile));
        QCOMPARE(answerOf(saved, "~FOOrd1"), "12 Oak Road, Apt 4");
        QCOMPARE(answerOf(saved, "~FOOrd2a"), "Springfield");
        QCOMPARE(answerOf(saved, "~FOOrd7"), "Jane Smith");
        // The answers have to be in the open document as well as in the file, or the next save
        // could lose them.
        QCOMPARE(answerOf(app().inspection.g_inspectionXML, "~FOOrd2c"), "62704");
        const auto &categories = app().inspection.g_aCategoryList;
        const auto general = std::ranges::find_if(categories, [](const auto &category) {
            return category->categoryName == u"General Information";
        });
        QVERIFY(general != categories.end());
        // The category in the model has XML of its own, a further place where the answer has to
        // arrive.
        QVERIFY((*general)->categoryXML.toBytes().contains("<p_sdata3>Jane Smith</p_sdata3>"));
        QCOMPARE(day.cloud.lastRequest("OstwickSelect2014").text("clientEmail"), "jane@example.invalid");

        // A second intake for the same client and address keeps the first file.
        const QByteArray first = day.file(IntakeFile);
        startPartnerInspection(day);
        fillIntake(day, {});
        // The name is taken, so the new file gets a number.
        QCOMPARE(app().inspection.g_openFileName, "12 Oak Road Apt 4  Jane Smith(copy 2).inspx");
        QCOMPARE(day.file(IntakeFile), first);
    }

    void theIntakeFormSendsNothingShortAndDropsALateReply()
    {
        Workday day(Workday::Setup::Partner);
        startPartnerInspection(day);
        // One word is too short for a client name. The field turns red and the form stays in front
        // with nothing sent.
        fillIntake(day, {.clientName = "Jane"});
        QCOMPARE(day.item("textClientName").property("fill").value<QColor>(), QColor("#ff0000"));
        QVERIFY(!day.cloud.exchanges().contains("OstwickSelect2014"));

        // Held, so that the user can leave the form while the request is under way.
        day.cloud.hold(TestCloud::every("OstwickSelect2014"));
        fillIntake(day, {});
        // The corrected name has cleared the mark, although no reply has arrived yet.
        QCOMPARE(day.item("textClientName").property("fill").value<QColor>(), QColor("#ffffff"));
        day.tap("actionBarCmdBack");
        day.cloud.release();
        day.settle();
        // A size of -1 means that there is no such file: the reply came after the form was left
        // and must not make an inspection.
        QCOMPARE(day.storage.size(IntakeFile), -1);
    }
};

QTEST_MAIN(AccountScreensTest)
#include "AccountScreensTest.moc"
