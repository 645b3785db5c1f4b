#pragma once

// What is done to a document that has just become the open one, whichever way it came.

#include "xml/XmlElement.h"

// The ids that the application hands out begin here.
inline constexpr int FirstPieceID = 1'000'001;
inline constexpr int FirstComponentID = 101;
inline constexpr int FirstTechNoteID = 10'001;
inline constexpr int FirstDisclaimerID = 1001;

/// When the template editor found fatal edits in the document: closes what is open, shows Error #1273 and
/// gives false.
[[nodiscard]] bool passesTemplateTest(const XmlElement &document);

/// Prepares `g_inspectionXML`: drops what is unused or damaged, sets the rating set and the id counters,
/// lists the categories and writes the picture files. False when the template test refused it.
[[nodiscard]] bool setupOpenInspection();
/// Writes the picture of a `vx_image` out to its file. False when the record's data cannot be decoded. The
/// file is only a cache, so a record whose file cannot or must not be written is still a good one.
bool writePictureFile(const XmlElement &record);
/// Rebuilds `g_aCategoryList` from the document.
void g_BuildGlobalCategoryArray();
/// Leaves no category and no line selected. What the category had not put back is not put back.
void clearSelection();

/// Prepares `g_libraryXML`: lower-cases its keys where its version asks for that, saves it when that changed
/// anything, and sets the library's id counters.
void setupOpenLibrary();
