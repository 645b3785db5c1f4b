// Adding and removing a line's pictures.

#include "CategoryLine.h"

#include "App.h"
#include "Category.h"
#include "PictureRecords.h"

namespace {

void fillPicturePiece(const XmlElement &piece, const QString &fileName, QSize pixels, int pictureID)
{
    // The counter is read but not raised here. Reading the pieces afterwards does that.
    piece.add("p_iid", app().ids.g_nextPieceID);
    piece.add("p_props", QString(PictureRecords::PieceProperties));
    piece.add("p_ewid", 0);
    piece.add("p_sdata1", fileName);
    piece.add("p_sdata2", 1);
    piece.add("p_sdata3", u"0.00");
    piece.add("p_idata1", 0);
    piece.add("p_def_key", u"0.00");
    // The print size follows from the pixel size, with the height in `p_papd` and the width in
    // `p_papl`. For pictures, sData2() and sData3() read these two elements instead of `p_sdata2`
    // and `p_sdata3`.
    piece.add("p_papd", pixels.height() / PictureRecords::PixelsPerPrintUnit);
    piece.add("p_papl", pixels.width() / PictureRecords::PixelsPerPrintUnit);
    piece.add("p_alid", pictureID);
}

} // namespace

void CategoryLine::addPicture(const QString &fileName, int heightPx, int widthPx, int rotation)
{
    const QSize pixels(widthPx, heightPx);
    // The same id goes into the attribute record and into the piece's `p_alid`, which ties the two
    // together.
    const int pictureID = app().ids.g_nextPictureID++;
    PictureRecords::addImage(fileName, pixels, rotation, app().picture.g_pictureEncodedString);
    PictureRecords::addAttribute(fileName, pictureID, pixels, rotation);

    fillPicturePiece(lineXML.ensureChild("pieces").add("piece"), fileName, pixels, pictureID);
    // Has to precede the increment below. If the counter stood at 40, the piece took 40, reading
    // raises the counter to 41 and the increment makes it 42.
    readPieces();
    ++app().ids.g_nextPieceID; // A picture uses up two piece ids; reading has taken the first.

    flagDataChange();
    // Comes last, so the line already holds the new piece when its category is put back.
    Category::putSelectedBack();
}

void CategoryLine::addPictureDecoration(const LVImageDecoration &decoration, int index)
{
    if (const CategoryLinePiece picture = picturePiece(index)) {
        picture.addDecoration(decoration);
        flagDataChange();
    }
}

void CategoryLine::deletePicture(int index)
{
    if (const CategoryLinePiece picture = picturePiece(index))
        removePicturePieces({picture});
}

void CategoryLine::DeletePictures()
{
    std::vector<CategoryLinePiece> removed;
    if (pictureCount() > 0) {
        // Works on a copy, because readPieces() empties `pieces` and the locations must stay valid
        // until then.
        removed = pieces;
        std::erase_if(removed,
                      [](const CategoryLinePiece &each) { return each.type() != Constants::PT_PICTURE; });
    }
    removePicturePieces(removed);
}

void CategoryLine::removePicturePieces(const std::vector<CategoryLinePiece> &removed)
{
    for (const CategoryLinePiece &picture : removed) {
        // The element goes first, so that this piece no longer counts as a user of the file when
        // removeIfUnused() looks. The handle still reads the file name from the removed element.
        picture.pieceXML.remove();
        PictureRecords::removeIfUnused(picture.sData1());
    }
    readPieces(); // Every piece behind a removed one has moved up.
    flagDataChange();
}
