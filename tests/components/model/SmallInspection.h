#pragma once

#include "TestApp.h"

#include "model/Category.h"
#include "model/RatingSet.h"

/// Builders for the few elements that a test of the model needs.
namespace Markup {

inline QByteArray tag(const QByteArray &name, const QByteArray &content)
{
    return '<' + name + '>' + content + "</" + name + '>';
}

inline QByteArray piece(const QByteArray &properties, const QByteArray &data1 = {},
                        const QByteArray &more = {})
{
    return tag("piece", tag("p_props", properties) + tag("p_sdata1", data1) + more);
}

inline QByteArray line(const QByteArray &pieces, const QByteArray &properties = "001",
                       const QByteArray &more = {})
{
    return tag("line", tag("l_properties", properties) + more + tag("pieces", pieces));
}

/// A line of one required description.
inline QByteArray question(const QByteArray &prompt, const QByteArray &answer = {})
{
    return line(piece("00101", prompt, tag("p_sdata3", answer)));
}

inline QByteArray category(const QByteArray &name, const QByteArray &lines, const QByteArray &more = {})
{
    return tag("category", tag("cat_name", name) + more + tag("lines", lines));
}

/// Shown, required pieces by letter: Question, Rating, Note, Text, Picture, Box, Options, Signature and
/// Estimate. A small letter is a hidden piece.
inline QByteArray pieces(QByteArrayView letters)
{
    static const QMap<char, QByteArray> types{{'Q', "00"}, {'R', "01"}, {'N', "02"}, {'T', "03"}, {'P', "04"},
                                              {'B', "05"}, {'O', "06"}, {'S', "16"}, {'E', "17"}};
    QByteArray all;
    for (const char letter : letters) {
        const char type = char(std::toupper(letter));
        all +=
            piece(types[type] + (type == letter ? "101" : "001"), type == 'R' ? "0000" : QByteArray(1, type));
    }
    return all;
}

inline QByteArray rating(const QByteArray &name, const QByteArray &properties)
{
    return tag("rating", tag("rat_name", name) + tag("rat_abb", name.left(1)) + tag("rat_props", properties));
}

} // namespace Markup

/// An application with an open inspection of the given categories, of which the first is selected. Its
/// ratings are Good, Marginal (needs a note), Absent (excuses answers) and Defective (needs a note).
class SmallInspection : public TestApp {
public:
    explicit SmallInspection(const QByteArray &categories, const QByteArray &templateExtras = {})
    {
        using namespace Markup;
        state.g_defaultRatingSet = std::make_shared<RatingSet>(XmlElement::parse(
            tag("rating_set", rating("Good", "0") + rating("Marginal", "00000011") + rating("Absent", "01")
                                  + rating("Defective", "00000011") + tag("rs_colors", "02040003"))));
        state.g_inspectionXML = XmlElement::parse(
            tag("inspection", tag("template", tag("categories", categories) + templateExtras)));
        for (const XmlElement &element : Category::elements())
            state.g_aCategoryList.push_back(
                std::make_shared<Category>(element, state.g_aCategoryList.size()));
        state.g_selectedCategory = state.g_aCategoryList.front();
    }

    Category &listed(int index = 0) const { return *state.g_aCategoryList.at(index); }
    CategoryLine &lineAt(int index = 0) const { return *listed().lines.at(index); }
    /// The line as the next opening would read it.
    CategoryLine reread(int index = 0) const
    {
        return CategoryLine(XmlElement::parse(lineAt(index).lineXML.toBytes()));
    }

    /// The texts of the document's elements at a path below `template`, joined by "|".
    QString stored(const std::string &path) const
    {
        QStringList texts;
        for (const XmlElement &element : state.g_inspectionXML.children("template/" + path))
            texts.append(element.text());
        return texts.join(u'|');
    }

    /// Whether both change flags are set. Clears them.
    bool takeFlags() const
    {
        const bool categoryChanged = std::exchange(state.g_selectedCategoryDataChanged, false);
        return std::exchange(state.g_dataChanged, false) && categoryChanged;
    }

    OpenInspection &state = app().inspection;
};
