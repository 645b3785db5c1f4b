#pragma once

#include "CategoryLinePiece.h"
#include "Constants.h"

#include <QList>

#include <vector>

/// Where a line's shown pieces stand among all its pieces.
struct PieceLocations {
    // The last of its type; -1 for none.
    int ratingLocation = -1;
    int noteLocation = -1;
    int costEstimateLocation = -1;
    int electronicSignatureLocation = -1;
    int optionListLocation = -1;

    // All of their type, in order.
    QList<int> qaLocations;
    QList<int> textLocations;
    QList<int> checkBoxLocations;
    QList<int> pictures;

    int qaCount() const { return int(qaLocations.size()); }
    int textCount() const { return int(textLocations.size()); }
    int checkBoxCount() const { return int(checkBoxLocations.size()); }
    int pictureCount() const { return int(pictures.size()); }
};

PieceLocations locatePieces(const std::vector<CategoryLinePiece> &pieces);

/// What a line is to the application. `endsSection` matters only on a section head.
Constants::FlexLineType getFlexType(Constants::TemplateLineType type, bool endsSection,
                                    const PieceLocations &shown);

/// Whether lines of the type ask for an answer, and so count towards a category's completion.
bool isCountable(Constants::FlexLineType type);
