/*
 * Shows a picture panel by itself in the window of the running application and checks how it steps
 * through the pictures of a line, opens the markup editor and starts the camera or the camera
 * roll. Photographer opens an inspection and selects a line first; PanelHost is then built on that
 * driver, and the panel works on the selected line. The tests call the panel's handlers directly
 * and compare its state, its controls and the screen that opens.
 */
#include "PictureFixtures.h"

#include "PicturePanel.h"
#include "model/PictureRecords.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

/// A screen with nothing but the panel, the way a line editor has it.
class PanelHost : public Screen {
public:
    /// In the window of the application that the driver runs.
    explicit PanelHost(Driver &driver)
    {
        // Uses the engine of the application's window, so the panel is created in the same QML
        // surroundings as the screens.
        QQmlComponent component(qmlEngine(&driver.window()));
        component.setData("import Lorvane.Custom\nPicturePanelItem { width: 390; height: 420 }", QUrl());
        // Passing the panel as an initial property sets it before the bindings are first
        // evaluated. If creation fails the result is null, and the run ends with the component's
        // errors.
        m_item.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{"panel", QVariant::fromValue(&panel)}})));
        if (!m_item)
            qFatal("%s", qPrintable(component.errorString()));
        // This sets only the visual parent. The item still belongs to m_item and goes away with
        // the host.
        m_item->setParentItem(driver.window().contentItem());
        m_item->setX(-2 * m_item->width()); // Beside the window, clear of the screens that it opens.
    }

    // Searches by object name at any depth and ends the run when nothing is found, so callers need
    // no check for null.
    QQuickItem &control(const char *name) const
    {
        auto *found = m_item->findChild<QQuickItem *>(name);
        if (!found)
            qFatal("There is no %s.", name);
        return *found;
    }

    // Declared before m_item and therefore destroyed after it, so the item never outlives the
    // panel that its property points to.
    PicturePanel panel{this};

private:
    std::unique_ptr<QQuickItem> m_item;
};

} // namespace

class PicturePanelTest : public QObject {
    Q_OBJECT

private slots:
    void nextPictureFollowsTheLastWithTheFirst()
    {
        Photographer day;
        day.openExample();
        day.chooseLineWithPictures("Roof");
        PanelHost host(day);
        QCOMPARE(host.panel.pictureCount(), 2);
        QVERIFY(host.control("cmdNextPicture").isVisible());

        host.panel.cmdNextPicture_clickHandler();
        QCOMPARE(host.panel.pictureIndex(), 1);
        // With two pictures the index goes from 0 to 1 and back to 0.
        host.panel.cmdNextPicture_clickHandler();
        QCOMPARE(host.panel.pictureIndex(), 0);
        QCOMPARE(host.panel.picture().path, day.pathOf(day.picture(0)));
    }

    void onePictureHasNoNextButton()
    {
        Photographer day;
        day.openExample();
        day.chooseLine("Lots and Grounds", "Driveway:");
        PanelHost host(day);
        QCOMPARE(host.panel.pictureCount(), 1);
        QVERIFY(!host.control("cmdNextPicture").isVisible());
    }

    void tapOpensTheMarkupEditorOnThePictureShown()
    {
        Photographer day;
        day.openExample();
        day.chooseLineWithPictures("Roof");
        PanelHost host(day);
        host.panel.cmdNextPicture_clickHandler();
        host.panel.imagePicture_clickHandler();
        day.settle();
        QCOMPARE(day.screen(), ScreenId::EditPictureView);
        QCOMPARE(app().picture.g_pictureBeingEditedIndex, -1);
        // Turning the picture shows which one the editor took: the second, at index 1, is turned,
        // and the first is not.
        day.tap("customRotatePictureV8");
        QCOMPARE(PictureRecords::rotation(day.picture(1)), int(Constants::ROT_IMG_90));
        QCOMPARE(PictureRecords::rotation(day.picture(0)), int(Constants::ROT_IMG_0));
    }

    void captureButtonsOpenTheHub_data()
    {
        QTest::addColumn<bool>("fromRoll");
        QTest::newRow("camera") << false;
        QTest::newRow("camera roll") << true;
    }
    void captureButtonsOpenTheHub()
    {
        QFETCH(bool, fromRoll);
        Photographer day;
        day.chooseNewLine();
        PanelHost host(day);
        if (fromRoll)
            host.panel.cmdCameraRoll_clickHandler();
        else
            host.panel.cmdTakePicture_clickHandler();
        day.settle();
        QCOMPARE(day.screen(), ScreenId::PictureView);
        // Each button opens its own source and leaves the other closed.
        QCOMPARE(day.camera.isOpen(), !fromRoll);
        QCOMPARE(day.photoLibrary.isOpen(), fromRoll);
        if (fromRoll)
            day.tap("photo0");
        else
            day.shoot(jpegOf(landscapePicture()));
        QCOMPARE(day.selected().pictureCount(), 1);
    }
};

QTEST_MAIN(PicturePanelTest)
#include "PicturePanelTest.moc"
