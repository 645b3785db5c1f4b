/*
 * Builds inspection documents from nested text helpers and offers shortcuts for opening them,
 * selecting a line and looking at the result. A test changes the fields of DocumentText, turns
 * them into bytes and, once the file is stored and opened, works on the global state behind app().
 */
#pragma once

// Small documents, written out as text.

#include "TestApp.h"

#include "model/Category.h"
#include "model/Opening.h"

#include <QMap>

/// The element, with the content as it stands.
inline QByteArray tag(const QByteArray &name, const QByteArray &content = {})
{
    // Nothing is escaped, so nested elements pass through, and plain text must not contain a bare
    // < or &.
    return '<' + name + '>' + content + "</" + name + '>';
}

inline QByteArray descriptionLine(int pieceID, const QByteArray &inPiece = {})
{
    const QByteArray piece = tag("p_iid", QByteArray::number(pieceID)) + tag("p_props", "001") + inPiece;
    return tag("line", tag("l_properties", "001") + tag("pieces", tag("piece", piece)));
}

inline QByteArray category(const QByteArray &name, const QByteArray &lines = {},
                           const QByteArray &rights = "001")
{
    return tag("category", tag("cat_name", name) + tag("cat_rights", rights) + tag("lines", lines));
}

// Each field replaces its whole part of the document. inRoot lands before the template, inTemplate
// inside it after the categories.
struct DocumentText {
    QByteArray categories = category("Roof", descriptionLine(1));
    QByteArray inTemplate = tag("tml_rating_set_name", "Standard");
    QByteArray inRoot = tag("default_rating_set", tag("rating_set"));
    QByteArray reportVersion = "80004";
    QByteArray library = "Default";

    QByteArray bytes() const
    {
        return tag("any_root",
                   inRoot
                       + tag("template", tag("report_version", reportVersion) + tag("tml_library", library)
                                             + tag("categories", categories) + inTemplate));
    }
};

inline bool openWithLibrary(const QString &name)
{
    // The library is not tried if the inspection fails to open, and any progress other than Ready
    // counts as failure.
    return openInspectionFile(name) && openLibraryFromDevice() == OpenProgress::Ready;
}

/// Selects the shown category and gives its line.
inline CategoryLine &selectLine(int category = 0, int line = 0)
{
    // Selecting comes first because the line is taken from g_selectedCategory. An index out of
    // range throws.
    app().inspection.g_aCategoryList.at(category)->select();
    return *app().inspection.g_selectedCategory->lines.at(line);
}

inline QStringList textsAt(const XmlElement &root, std::string_view path)
{
    QStringList texts;
    for (const XmlElement &element : root.children(path))
        texts.append(element.text());
    return texts;
}

inline QMap<QString, QByteArray> allFiles(const TestApp &device)
{
    // Holds names and contents by value, so two snapshots can be compared to show that no file
    // changed.
    QMap<QString, QByteArray> files;
    for (const QString &name : device.storage.list())
        files.insert(name, device.file(name));
    return files;
}

inline bool nothingIsOpen()
{
    // All four must be empty; the selected category is not looked at.
    return app().inspection.g_openFileName.isEmpty() && app().library.g_openLibraryName.isEmpty()
           && !app().inspection.g_inspectionXML && app().inspection.g_aCategoryList.empty();
}
