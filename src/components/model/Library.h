#pragma once

// The keys and ids of the open library.

#include "xml/XmlElement.h"

#include <functional>

/// From `originating_version` 80000 on, a library files everything under lower-case keys.
bool libraryHasLowerCaseKeys();
/// The text as the open library spells its keys.
QString libraryKey(const QString &text);

using RecordTest = std::function<bool(const XmlElement &)>;
/// The record at the path that passes the test. Null when none or several do.
XmlElement onlyLibraryRecord(std::string_view path, const RecordTest &matches);
/// The first record at the path whose child `idName` holds the id.
XmlElement firstLibraryRecord(std::string_view path, std::string_view idName, int id);

// Each takes an id that no record of its kind has.
int GetNewLibraryListID();
int takeTechNoteID();
int takeDisclaimerID();

namespace LibraryPath {
inline constexpr std::string_view Lists = "library_lists/library_list";
inline constexpr std::string_view TechNotes = "library_technotes/library_technote";
inline constexpr std::string_view Disclaimers = "library_disclaimers/library_disclaimer/disclaimer";
inline constexpr std::string_view Components = "library_components/library_component";
inline constexpr std::string_view RatingSets = "library_rating_sets/library_rating_set";
} // namespace LibraryPath
