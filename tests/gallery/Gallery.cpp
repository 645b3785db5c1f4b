/*
 * Runs the registered scenes as a data-driven Qt test and saves their pictures. Scene objects
 * enter themselves in a map while static objects are built; main then reads the options into a
 * Gallery object, and Qt Test makes one row for each chosen scene and window size. Every row gets
 * a Studio of its own, so nothing set on one carries over to the next. Without an output folder
 * the scenes are still played, but no picture is written.
 */
#include "Gallery.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// The map lives inside the function so that it is built on first use. Scene objects in other
// source files may be constructed before the statics of this one, and a plain global map might not
// exist yet.
std::map<QString, void (*)(Studio &)> &scenes()
{
    static std::map<QString, void (*)(Studio &)> all;
    return all;
}

// A prefix picks every scene that begins with it: "editor" picks editor-rows as well as
// editors-lists. An empty prefix picks all of them.
bool isChosen(const QString &scene, const QStringList &prefixes)
{
    return std::ranges::any_of(prefixes, [&](const QString &prefix) { return scene.startsWith(prefix); });
}

} // namespace

Scene::Scene(const char *name, void (*play)(Studio &))
{
    // Names must be unique: emplace keeps the first entry, and a second scene of the same name
    // would be dropped without a message.
    scenes().emplace(name, play);
}

void Studio::wipe()
{
    protectedStore.secrets.clear();
    for (const QString &name : storage.list())
        storage.remove(name);
}

void Studio::shoot(const QString &name)
{
    if (outputFolder.isEmpty())
        return;
    const QString file = outputFolder + '/' + name + ".png";
    if (QTest::currentTestFailed()) {
        QFile::remove(file);
        return;
    }
    QImage image = screenshot();
    // Paints the band that the keyboard covers: with 260 of 640 it fills from 380 down, and with a
    // height of 0 it paints nothing. The painter is a temporary and is gone by the end of the
    // statement, before the image is scaled or saved.
    QPainter(&image).fillRect(QRectF(0, image.height() - keyboard.height(), image.width(), keyboard.height()),
                              QColor(0xCF, 0xD3, 0xD9));
    // The height follows in proportion: at 1.5, a picture of 360 by 640 becomes 540 by 960.
    if (pictureScale != 1)
        image = image.scaledToWidth(qRound(image.width() * pictureScale), Qt::SmoothTransformation);
    // A failed save marks the row as failed and returns only from here. The scene plays on, and
    // its later calls remove their pictures.
    QVERIFY(QDir().mkpath(outputFolder) && image.save(file));
}

void Studio::skip(const QString &name, const QString &why)
{
    if (!outputFolder.isEmpty())
        QFile::remove(outputFolder + '/' + name + ".png");
    std::printf("%s: no %s, since %s.\n", QTest::currentDataTag(), qPrintable(name), qPrintable(why));
}

class Gallery : public QObject {
    Q_OBJECT
public:
    // The fields from here on are filled in by main before the test runs.
    QStringList prefixes;
    QStringList sizes;
    QString font;
    QString output;
    double scale = 1;

private slots:
    // Qt Test calls this by its name ahead of play, which then runs once for each row. Two scenes
    // at four sizes make eight rows.
    void play_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("size");
        for (const auto &entry : scenes()) {
            const QString &scene = entry.first;
            if (!isChosen(scene, prefixes))
                continue;
            for (const QString &size : std::as_const(sizes))
                QTest::addRow("%s %s", qPrintable(scene), qPrintable(size)) << scene << size;
        }
    }

    void play()
    {
        QFETCH(QString, scene);
        QFETCH(QString, size);
        Studio studio;
        // "360x640" gives 360 before the x and 640 after it.
        studio.windowSize = QSize(size.section(u'x', 0, 0).toInt(), size.section(u'x', 1).toInt());
        if (!font.isEmpty())
            studio.fontSize = font.toInt();
        if (!output.isEmpty())
            studio.outputFolder = output + '/' + size + (font.isEmpty() ? QString() : "-font" + font);
        studio.pictureScale = scale;
        // The name comes from a row made out of this same map, so at() finds it.
        scenes().at(scene)(studio);
    }
};

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    const QCommandLineOption output("out", "Save the pictures below <DIR>.", "DIR");
    const QCommandLineOption font("font", "Use the font size <N>.", "N");
    QCommandLineOption size("size", "Use the window size <WxH>; may be repeated.", "WxH");
    // These count only when no size is given; a single --size replaces all four.
    size.setDefaultValues({"360x640", "390x844", "844x390", "800x1280"});
    const QCommandLineOption scale("scale", "Save the pictures at <F> times the window's size.", "F", "1");

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({output, font, size, scale});
    parser.addPositionalArgument("scenes", "Play only the scenes whose names begin so.", "[SCENE...]");
    parser.process(application);

    Gallery gallery;
    gallery.prefixes =
        parser.positionalArguments().isEmpty() ? QStringList{""} : parser.positionalArguments();
    // Tested here because a prefix that matches nothing would leave the test without rows.
    if (std::ranges::none_of(scenes(),
                             [&](const auto &entry) { return isChosen(entry.first, gallery.prefixes); })) {
        std::fprintf(stderr, "gallery: no scene begins so; --help lists the options.\n");
        return 2;
    }
    gallery.sizes = parser.values(size);
    gallery.font = parser.value(font);
    gallery.output = parser.value(output);
    gallery.scale = parser.value(scale).toDouble();
    if (gallery.scale <= 0 || gallery.scale > 4) {
        std::fprintf(stderr, "gallery: --scale takes a number above 0 and at most 4.\n");
        return 2;
    }
    // Passes on only the program name, since Qt Test would try to read the gallery's own options
    // as its own.
    return QTest::qExec(&gallery, 1, argv);
}

#include "Gallery.moc"
