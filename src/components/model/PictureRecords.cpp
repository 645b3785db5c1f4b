/*
 * Keeps the records behind a line's picture consistent: the image with its bytes, the attribute
 * record with its rotation, and the pieces that refer to them. Pieces name an image by file name
 * and an attribute record by picture id, so a change made through one piece can concern others.
 * piecesNaming() gathers those pieces from the document, the working copies and the clipboard;
 * turn() uses it to update the sharers, and removeIfUnused() to decide whether records may go. The
 * cover image is held apart, under the document's root.
 */
#include "PictureRecords.h"

#include "App.h"
#include "Category.h"
#include "pictures/MarkupGeometry.h"
#include "text/Numbers.h"
#include "text/Texts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PictureRecords {
namespace {

constexpr std::string_view Images = "vx_image_list/vx_image";
constexpr std::string_view Attributes = "vx_image_attribute_list/vx_image_attribute";

// The image and attribute lists hang below this element, whereas the cover belongs to the root.
XmlElement templateElement()
{
    return app().inspection.g_inspectionXML.child("template");
}

// Compares the key as text and returns the first match in document order, or a null element.
XmlElement findRecord(std::string_view path, std::string_view keyName, const QString &key)
{
    for (const XmlElement &record : templateElement().children(path)) {
        if (record.text(keyName) == key)
            return record;
    }
    return {};
}

/// The category elements whose content is in the inspection or may yet get there.
std::vector<XmlElement> categoriesInUse()
{
    const OpenInspection &inspection = app().inspection;
    const std::shared_ptr<Category> &selected = inspection.g_selectedCategory;
    // The document element that the selected working copy stands for. Its content is out of date
    // while the copy is being edited, so it must not be searched as well.
    const XmlElement superseded = selected ? selected->documentElement() : XmlElement();

    std::vector<XmlElement> elements = Category::elements();
    // With elements A, B and C in the document and a working copy of B selected, the list becomes
    // A, C and then the copy.
    std::erase(elements, superseded);
    const auto include = [&](const std::shared_ptr<Category> &category) {
        // An element may be reached by more than one way; the test keeps its pieces from being
        // returned twice.
        if (category && std::ranges::count(elements, category->categoryXML) == 0)
            elements.push_back(category->categoryXML);
    };
    include(selected);
    for (const std::shared_ptr<Category> &listed : inspection.g_aCategoryList) {
        // A listed category for the same document element as the selected one is passed over,
        // since the selected copy speaks for it.
        if (listed->documentElement() != superseded)
            include(listed);
    }
    // The clipboard counts only while a paste is under way, as its pictures may then still enter
    // the inspection.
    if (app().clipboards.g_bIsInPasteCategoryMode)
        include(app().clipboards.g_ClipBoardCategory);
    return elements;
}

/// Not assignedListID(): a picture has its id whatever its flags say.
int idOf(const CategoryLinePiece &picture)
{
    return picture.pieceXML.integer("p_alid");
}

void exchange(const XmlElement &record, const char *one, const char *other)
{
    const QString first = record.text(one);
    record.set(one, record.text(other));
    record.set(other, first);
}

void turnAttribute(const CategoryLinePiece &picture, int code)
{
    if (const XmlElement attribute = findAttribute(idOf(picture))) {
        exchange(attribute, "vx_image_attribute_px_height", "vx_image_attribute_px_width");
        attribute.set("vx_image_attribute_rotation", code);
        attribute.parent().append(attribute);
    } else {
        // With no record to turn, the pixel size comes from the print size. That has not been
        // turned yet, because turn() calls this before turnPiece(), hence the transposing: a print
        // size of 400 by 300 gives 900 by 1200 pixels.
        const QSizeF pixels = QSizeF(printSize(picture).transposed()) * PixelsPerPrintUnit;
        addAttribute(picture.sData1(), idOf(picture), {wholePart(pixels.width()), wholePart(pixels.height())},
                     code);
    }
}

void turnPiece(const CategoryLinePiece &picture, int from, int to)
{
    exchange(picture.pieceXML, "p_papd", "p_papl");

    // The new point is computed in full before either coordinate is overwritten, as both old
    // values are needed for it.
    const auto turnPoint = [to](double &x, double &y) {
        const QPointF shown = MarkupGeometry::toDisplayed({x, y}, to);
        x = shown.x();
        y = shown.y();
    };
    // Read before the decorations are deleted, and with the old rotation, so that the points are
    // those of the unturned picture. Turning them by the new code then gives the whole rotation
    // from that base, not a further step on top of the old one.
    std::vector<LVImageDecoration> unturned = marks(picture, from);
    picture.deleteDecorations();
    for (LVImageDecoration &mark : unturned) {
        // Text marks skip the turning of points and are put back as marks() returned them.
        if (mark.decorationType != Constants::DEC_TYPE_TEXT) {
            turnPoint(mark.decorationStartX, mark.decorationStartY);
            turnPoint(mark.decorationEndX, mark.decorationEndY);
        }
        picture.addDecoration(mark);
    }
}

/// A removed element would keep its bytes until the document goes.
void discardImage(const XmlElement &image)
{
    image.child("image_data").setBytes({});
    image.remove();
}

void dropCoverElements()
{
    // Covers the case of several cover elements, so none is left behind to be found by cover().
    for (const XmlElement &element : app().inspection.g_inspectionXML.children("cover_page_image")) {
        discardImage(element.child("vx_image"));
        element.remove();
    }
    app().inspection.g_dataChanged = true;
}

} // namespace

XmlElement appendImage(const XmlElement &parent, const QString &fileName, QSizeF pixels, int rotation,
                       QByteArrayView base64)
{
    XmlElement image = parent.add("vx_image");
    image.add("file_name", fileName);
    image.add("image_dpi", Dpi);
    image.add("image_height", numberText(pixels.height()));
    image.add("image_width", numberText(pixels.width()));
    image.add("image_rotation", rotation);
    image.add("image_data").setBytes(base64);
    return image;
}

void addImage(const QString &fileName, QSize pixels, int rotation, QByteArrayView base64)
{
    // An existing record keeps its size, rotation and bytes, even if the values passed here
    // differ.
    if (!findImage(fileName))
        appendImage(templateElement().ensureChild("vx_image_list"), fileName, pixels, rotation, base64);
}

// Does not look for a record with the same id. findAttribute() returns the first one, so a caller
// should add only when that finds nothing, as turnAttribute() does.
XmlElement addAttribute(const QString &fileName, int pictureID, QSize pixels, int rotation)
{
    const QString now = WSUtils::GetXMLDateStr();
    XmlElement attribute = templateElement().ensureChild("vx_image_attribute_list").add("vx_image_attribute");
    attribute.add("vx_image_attribute_file_name", fileName);
    attribute.add("vx_image_attribute_id", pictureID);
    attribute.add("vx_image_attribute_px_height", pixels.height());
    attribute.add("vx_image_attribute_px_width", pixels.width());
    attribute.add("vx_image_attribute_rotation", rotation);
    attribute.add("vx_image_attribute_dpi", Dpi);
    attribute.add("vx_image_attribute_last_modified", now);
    attribute.add("vx_image_attribute_created", now);
    return attribute;
}

XmlElement findImage(const QString &fileName)
{
    return findRecord(Images, "file_name", fileName);
}

XmlElement findAttribute(int pictureID)
{
    // Ids are compared as decimal text, so 7 matches "7" but not "07".
    return findRecord(Attributes, "vx_image_attribute_id", QString::number(pictureID));
}

std::vector<CategoryLinePiece> piecesNaming(const QString &fileName)
{
    std::vector<CategoryLinePiece> found;
    for (const XmlElement &category : categoriesInUse()) {
        for (const XmlElement &element : category.children("lines/line/pieces/piece")) {
            // The piece works on the element itself, so changes made through the returned pieces,
            // as turn() makes them, reach the category they came from.
            const CategoryLinePiece piece(element);
            if (piece.type() == Constants::PT_PICTURE && piece.sData1() == fileName)
                found.push_back(piece);
        }
    }
    return found;
}

QSize pixelSize(const XmlElement &image)
{
    return {image.integer("image_width"), image.integer("image_height")};
}

QSize printSize(const CategoryLinePiece &picture)
{
    return {picture.pieceXML.integer("p_papl"), picture.pieceXML.integer("p_papd")};
}

int rotation(const CategoryLinePiece &picture)
{
    return findAttribute(idOf(picture)).integer("vx_image_attribute_rotation");
}

std::vector<LVImageDecoration> marks(const CategoryLinePiece &picture, int rotation)
{
    std::vector<LVImageDecoration> list;
    for (const XmlElement &element : picture.decorations())
        list.emplace_back(LVImageDecoration{element}).rotationAdjustmentSetup(rotation);
    return list;
}

void turn(const CategoryLinePiece &picture)
{
    // Read before turnAttribute() writes the new code, because the marks have to be taken back by
    // the old rotation.
    const int from = rotation(picture);
    const int to = MarkupGeometry::nextRotation(from);
    turnAttribute(picture, to);
    for (const CategoryLinePiece &twin : piecesNaming(picture.sData1())) {
        // The same file can be used under several ids, each with its own rotation. If pieces with
        // ids 5, 5 and 9 name it, turning one with id 5 turns both of those and leaves 9 alone.
        if (idOf(twin) == idOf(picture))
            turnPiece(twin, from, to);
    }
    // The record is in the document already, and must never be saved without the piece that goes with it.
    app().inspection.flagDataChange();
    Category::putSelectedBack();
}

bool setPrintHeight(const CategoryLinePiece &picture, double inches)
{
    const QSizeF pixels = pixelSize(findImage(picture.sData1()));
    // A size with an empty side counts as square, which also avoids a division by zero.
    const double aspectRatio = pixels.isEmpty() ? 1 : pixels.width() / pixels.height();
    const bool onItsSide = MarkupGeometry::degrees(rotation(picture)) % 180 != 0;
    const double height = inches * Dpi;
    // The aspect ratio is that of the unturned image, so it is inverted after a quarter or
    // three-quarter turn. For 1200 by 600 pixels and 3 inches, the height is 900 and the width
    // 1800, stored as 300 and 600; on its side the width is 450, stored as 150.
    const double width = std::trunc(onItsSide ? height / aspectRatio : height * aspectRatio);

    // Below one print unit, 3 pixels, the stored side would become 0. A value that is not a number
    // fails the comparisons and is refused too. Both sides are tested before either is written.
    const auto isUsable = [](double side) {
        return side >= PixelsPerPrintUnit && side <= std::numeric_limits<int>::max();
    };
    if (!isUsable(height) || !isUsable(width))
        return false;
    picture.pieceXML.set("p_papd", wholePart(height / PixelsPerPrintUnit));
    picture.pieceXML.set("p_papl", wholePart(width / PixelsPerPrintUnit));
    app().inspection.flagDataChange();
    return true;
}

XmlElement cover()
{
    return app().inspection.g_inspectionXML.child("cover_page_image");
}

void setCover(const QString &fileName, QSizeF pixels, QByteArrayView base64)
{
    const XmlElement root = app().inspection.g_inspectionXML;
    // The old cover goes first, so that one element remains. This call also sets the change flag
    // for setCover() and removeCover().
    dropCoverElements();
    appendImage(root.add("cover_page_image"), fileName, pixels, Constants::ROT_IMG_0, base64);
    root.set("cp_use_image", 1);
}

void removeCover()
{
    dropCoverElements();
    app().inspection.g_inspectionXML.set("cp_use_image", 0);
}

void deleteImageAttribute(const QString &fileName)
{
    findRecord(Attributes, "vx_image_attribute_file_name", fileName).remove();
}

void removeIfUnused(const QString &fileName)
{
    const XmlElement image = findImage(fileName);
    // Working copies are searched as well, so a caller deleting a picture has to remove its piece
    // first, or that piece keeps the records. No change flag is set here.
    if (!image || !piecesNaming(fileName).empty())
        return;
    deleteImageAttribute(fileName);
    discardImage(image);
}

} // namespace PictureRecords
