#include "PictureRecords.h"

#include "App.h"
#include "Category.h"
#include "text/Numbers.h"
#include "text/Texts.h"

#include <algorithm>

namespace PictureRecords {
namespace {

constexpr std::string_view Images = "vx_image_list/vx_image";
constexpr std::string_view Attributes = "vx_image_attribute_list/vx_image_attribute";

XmlElement templateElement()
{
    return app().inspection.g_inspectionXML.child("template");
}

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
    const XmlElement superseded = selected ? selected->documentElement() : XmlElement();

    std::vector<XmlElement> elements = Category::elements();
    std::erase(elements, superseded);
    const auto include = [&](const std::shared_ptr<Category> &category) {
        if (category && std::ranges::count(elements, category->categoryXML) == 0)
            elements.push_back(category->categoryXML);
    };
    include(selected);
    for (const std::shared_ptr<Category> &listed : inspection.g_aCategoryList) {
        if (listed->documentElement() != superseded)
            include(listed);
    }
    if (app().clipboards.g_bIsInPasteCategoryMode)
        include(app().clipboards.g_ClipBoardCategory);
    return elements;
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
    if (!findImage(fileName))
        appendImage(templateElement().ensureChild("vx_image_list"), fileName, pixels, rotation, base64);
}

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
    return findRecord(Attributes, "vx_image_attribute_id", QString::number(pictureID));
}

std::vector<CategoryLinePiece> piecesNaming(const QString &fileName)
{
    std::vector<CategoryLinePiece> found;
    for (const XmlElement &category : categoriesInUse()) {
        for (const XmlElement &element : category.children("lines/line/pieces/piece")) {
            const CategoryLinePiece piece(element);
            if (piece.type() == Constants::PT_PICTURE && piece.sData1() == fileName)
                found.push_back(piece);
        }
    }
    return found;
}

void deleteImageAttribute(const QString &fileName)
{
    findRecord(Attributes, "vx_image_attribute_file_name", fileName).remove();
}

void removeIfUnused(const QString &fileName)
{
    const XmlElement image = findImage(fileName);
    if (!image || !piecesNaming(fileName).empty())
        return;
    deleteImageAttribute(fileName);
    image.remove();
    image.child("image_data").setBytes({}); // A removed element would keep its bytes until the document goes.
}

} // namespace PictureRecords
