#pragma once

#include "xml/XmlElement.h"

#include <QRgb>
#include <QString>

#include <vector>

struct Rating {
    /// Reads a `rating` element. The colours are the set's to give.
    explicit Rating(const XmlElement &ratingXML);

    /// A line that is not there, or was not looked at, needs neither a description nor a note.
    bool excusesAnswers() const { return isNA || isNP || isNI; }

    QString ratingName;
    QString ratingAbb;
    QRgb ratingColorHex = 0;
    /// Always an index of the palette.
    int ratingNoteColor = 0;
    bool isNP = false;
    bool isNA = false;
    bool isNI = false;
    /// Lines with this rating are listed in the summary.
    bool doSummary = false;
    bool requiresNote = false;
};

/// The scale on which an inspection rates its lines.
///
/// A rating string holds one character for each rating, in order, and "1" selects. Characters beyond the last
/// rating select nothing.
class RatingSet {
public:
    /// Reads a `rating_set` element; a null one gives an empty set.
    explicit RatingSet(const XmlElement &ratingSetXML = {});

    /// The open inspection's set, or an empty one when it has none.
    static const RatingSet &current();

    std::vector<const Rating *> selected(QStringView ratingString) const;
    bool doesRatingDataRequireDesc(QStringView ratingString) const;
    /// The first selected rating that either excuses a note or asks for one decides.
    bool doesRatingDataRequireNote(QStringView ratingString) const;

    std::vector<Rating> ratings;
};

namespace WSUtils {

/// The colour of the first rating selected from the current set; light grey when there is none.
QRgb getRatingIconColorInHex(QStringView ratingString);

} // namespace WSUtils
