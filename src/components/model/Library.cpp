/*
 * Searches the open library and hands out unused ids for its records. Searches read the library's
 * XML afresh on each call, whereas the id counters live in app().ids and carry over from one call
 * to the next. The three public id functions end in takeFreeID(), which leaves the counter one
 * past the id it returns.
 */
#include "Library.h"

#include "App.h"
#include "text/Numbers.h"

#include <algorithm>

namespace {

constexpr int FirstVersionWithLowerCaseKeys = 80000;
constexpr int FirstListID = 10000;
constexpr int FirstReservedListID = 99990;

const XmlElement &library()
{
    return app().library.g_libraryXML;
}

/// A line or a category can name an id that its record takes only later, so a counter may run into one.
int takeFreeID(int &counter, std::string_view path, std::string_view idName)
{
    // With the counter at 12 and records 12 and 13 present, the result is 14 and the counter ends
    // at 15.
    while (firstLibraryRecord(path, idName, counter))
        ++counter;
    return counter++;
}

int listIDAboveAllOthers()
{
    int next = FirstListID;
    for (const XmlElement &list : library().children(LibraryPath::Lists)) {
        // Reserved ids are left out so that they cannot drag the counter up: lists 10005 and 99991
        // give 10006. A library without lists gives 10000.
        if (const int id = list.integer("ll_id"); id < FirstReservedListID)
            next = std::max(next, id + 1);
    }
    return next;
}

} // namespace

bool libraryHasLowerCaseKeys()
{
    return toNumber(library().text("originating_version")) >= FirstVersionWithLowerCaseKeys;
}

QString libraryKey(const QString &text)
{
    return libraryHasLowerCaseKeys() ? text.toLower() : text;
}

XmlElement onlyLibraryRecord(std::string_view path, const RecordTest &matches)
{
    std::vector<XmlElement> records = library().children(path);
    std::erase_if(records, std::not_fn(matches));
    return records.size() == 1 ? records.front() : XmlElement();
}

XmlElement firstLibraryRecord(std::string_view path, std::string_view idName, int id)
{
    for (const XmlElement &record : library().children(path)) {
        if (record.integer(idName) == id)
            return record;
    }
    return {};
}

int GetNewLibraryListID()
{
    int &counter = app().ids.g_nextLibraryListID;
    // A counter of 0 or less has no starting value yet. It is a reference, so the value worked out
    // here is kept for later calls.
    if (counter <= 0)
        counter = listIDAboveAllOthers();
    return takeFreeID(counter, LibraryPath::Lists, "ll_id");
}

int takeTechNoteID()
{
    // The counter is used as it stands; unlike the one for lists, it gets no starting value here.
    return takeFreeID(app().ids.g_nextTechNoteID, LibraryPath::TechNotes, "tn_id");
}

int takeDisclaimerID()
{
    return takeFreeID(app().ids.g_nextDisclaimerID, LibraryPath::Disclaimers, "disc_id");
}
