#include "Gallery.h"

#include "../components/model/SmallInspection.h"

#include "App.h"

#include <QRegularExpression>

namespace {

QString slug(const QString &name)
{
    return name.toLower().replace(QRegularExpression("[^a-z]+"), "-");
}

void openCategory(Studio &studio, const QString &name)
{
    studio.selectCategory(name);
    studio.open(ScreenId::EditCategoryView);
}

/// Every category of the sample inspection, each filled in as an inspector leaves it, so that between them
/// they show every kind of row.
const Scene rows("editor-rows", [](Studio &studio) {
    studio.openExample();
    // Notes on lines of the kinds whose rows change with one.
    for (const auto &category : app().inspection.g_aCategoryList) {
        category->select();
        for (const auto &line : category->lines) {
            if (line->note.isEmpty() && line->noteLocation >= 0 && line->iOrdinal % 2 == 0)
                line->setNote("Seen from the ground only; the far side could not be reached.");
        }
    }
    Category::putSelectedBack();
    for (const auto &category : app().inspection.g_aCategoryList) {
        openCategory(studio, category->categoryName);
        studio.shoot("editor-" + slug(category->categoryName));
    }
});

/// One line of each kind, so that one list shows every class of row.
QByteArray everyKindOfLine()
{
    using namespace Markup;
    const QByteArray note = piece("02101", "N", tag("p_sdata3", "Moisture stains below the window."));
    const QByteArray picture = piece("04101", "1709650000000.jpg");
    const auto family = [&](const QByteArray &prompt, const QByteArray &shown) {
        return line(piece("03101", prompt) + pieces(shown))
               + line(piece("03101", prompt + " (pictures)") + pieces(shown) + picture)
               + line(piece("03101", prompt + " (note)") + pieces(shown) + note)
               + line(piece("03101", prompt + " (both)") + pieces(shown) + note + picture);
    };
    return line({}, "111", tag("sdata1", "Every kind of row")) + line(pieces("RQN")) + line(pieces("RQNP"))
           + line(pieces("RQ") + note) + line(pieces("RQP") + note) + line(pieces("rQN"))
           + line(pieces("rQNP")) + line(pieces("rQ") + note) + line(pieces("rQP") + note)
           + family("Note", "N") + family("Rated", "RN") + line(pieces("Q")) + line(pieces("QP"))
           + line(pieces("QQ")) + line(pieces("QQQ")) + line(pieces("T")) + line(pieces("TOR"))
           + line(pieces("TORN")) + line(pieces("BO")) + line(pieces("QBR")) + line(pieces("BN"))
           + line(pieces("TBRNO") + picture) + line(pieces("QRNS"))
           + line(pieces("q"), "091", tag("component", "101")) + line({}, "011", tag("sdata1", "Bathroom"));
}

const Scene everyRow("editor-every-row", [](Studio &studio) {
    studio.openExample();
    const XmlElement element = XmlElement::parse(
        Markup::category("Every Row", everyKindOfLine(), Markup::tag("cat_rights", "0111111111")));
    app().inspection.g_selectedCategory = std::make_shared<Category>(element, 0, Category::Use::ReadOnly);
    studio.open(ScreenId::EditCategoryView);
    studio.shoot("editor-every-row-1");
    for (int page = 2; page <= 4; ++page) {
        const QRectF list = studio.rect("listLines");
        studio.drag(QPointF(list.center().x(), list.bottom() - 20),
                    QPointF(list.center().x(), list.top() + 20));
        studio.wait(1s);
        studio.shoot(QStringLiteral("editor-every-row-%1").arg(page));
    }
});

const Scene gestures("editor-gestures", [](Studio &studio) {
    studio.openNew();
    openCategory(studio, "Lots and Grounds");
    studio.shoot("editor-new");

    const Target driveway = Target("lineRow").showing("Driveway:");
    studio.press(driveway.part(Target("groupDescription")));
    studio.wait(1500ms);
    studio.shoot("editor-hold");
    studio.release();

    // With large type on a low screen the list shows one row, and the next comes into view by scrolling.
    const Target walks = Target("lineRow").showing("Walks:");
    studio.scrollTo(walks.part(Target("groupNote")));
    studio.press(walks.part(Target("groupNote")));
    studio.wait(2000ms);
    studio.shoot("editor-note-hold");
    studio.release();

    studio.hold(walks.part(Target("groupPrompt")), 1600ms);
    studio.shoot("editor-bar");
    studio.tap("cmdCopyV8");
    studio.scrollTo(driveway.part(Target("groupPrompt")));
    studio.hold(driveway.part(Target("groupPrompt")), 1600ms);
    studio.shoot("editor-paste");
    studio.tap("cmdDeleteP");
    studio.shoot("editor-delete-question");
    // With large type on a low screen the question reaches below the list, and its buttons scroll up.
    studio.scrollTo("cmdDeleteDeclinedV8");
    studio.tap("cmdDeleteDeclinedV8");

    studio.scrollTo(walks.part(Target("groupPrompt")));
    studio.hold(walks.part(Target("groupPrompt")), 1600ms);
    studio.tap("cmdRenameP"); // The copied line still waits.
    studio.shoot("editor-rename");
    studio.key(Qt::Key_Return);

    studio.tap("labelCurrentCategoryV8");
    studio.shoot("editor-dropdown");
    studio.tap("labelCurrentCategoryV8");
});

} // namespace
