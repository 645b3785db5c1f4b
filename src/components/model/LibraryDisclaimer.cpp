/*
 * Creates or rewrites the library record that holds a category's disclaimer text. The category
 * decides the lookup: by number through disc_id, or by name through libraryKey(). A record that is
 * found keeps its id and gets the new text, date and colour, otherwise one is added under
 * library_disclaimers. Both paths end by marking the library changed.
 */
#include "LibraryDisclaimer.h"

#include "App.h"
#include "Category.h"
#include "Library.h"
#include "text/Texts.h"

namespace {

/// From this version on, a font string holds its colour in ten digits.
constexpr int FirstVersionWithLongColors = 80306;

// Pads with zeros on the left, so 7 at width 2 gives "07". The width is a minimum: a longer value
// is not cut, so it has to fit the field it is written to.
QString digits(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

void writeColor(const XmlElement &disclaimer, int color)
{
    const QString properties = disclaimer.text("disc_properties");
    if (const XmlElement font = disclaimer.onlyChild("fp_disc")) {
        const QString before = font.text();
        const bool longColors = disclaimer.integer("disc_version") >= FirstVersionWithLongColors;
        const int width = longColors ? 10 : 2;
        // The colour starts at position 5 and the rest of the string is kept. For colour 7,
        // version 80306 puts 0000000007 in positions 5 to 14, while 80305 puts 07 in positions 5
        // and 6.
        font.setText(before.left(5) + digits(color, width) + before.mid(5 + width));
        // With colour 7, "00000" becomes "00107" here; without a font element the third character
        // is kept and the result is "00007".
        disclaimer.set("disc_properties", properties.left(2) + u'1' + digits(color, 2));
    } else {
        disclaimer.set("disc_properties", properties.left(3) + digits(color, 2));
    }
}

// Both names pass through libraryKey(), so they are compared in the same form. The first match in
// document order wins, and a null element tells the caller to add a record.
XmlElement findByName(const QString &name)
{
    const QString key = libraryKey(name);
    for (const XmlElement &disclaimer : app().library.g_libraryXML.children(LibraryPath::Disclaimers)) {
        if (libraryKey(disclaimer.text("disc_category")) == key)
            return disclaimer;
    }
    return {};
}

void addRecord(int id, const QString &text, const QString &categoryName)
{
    const QString now = WSUtils::GetXMLDateStr();
    const XmlElement disclaimer = app()
                                      .library.g_libraryXML.ensureChild("library_disclaimers")
                                      .add("library_disclaimer")
                                      .add("disclaimer");
    disclaimer.add("disc_id", id);
    disclaimer.add("disc_text", text);
    disclaimer.add("disc_category", categoryName);
    disclaimer.add("disc_properties", u"00000");
    disclaimer.add("disc_last_modified", now);
    disclaimer.add("disc_created", now);
}

} // namespace

void makeDefaultDisclaimer(const Category &category, QStringView text, int color)
{
    const QString stored = WSUtils::storedMultiLine(text);
    const bool byNumber = category.categoryXML.text("cat_disc_assignment") == u"1";
    const int number = category.categoryXML.integer("cat_disc_num");

    const XmlElement found = byNumber ? firstLibraryRecord(LibraryPath::Disclaimers, "disc_id", number)
                                      : findByName(category.categoryName);
    if (found) {
        found.set("disc_text", stored);
        found.set("disc_last_modified", WSUtils::GetXMLDateStr());
        writeColor(found, color);
    } else {
        // A record made by number keeps the category's number and leaves the counter where it is.
        addRecord(byNumber ? number : takeDisclaimerID(), stored, category.categoryName);
    }
    app().library.g_libraryChanged = true;
}
