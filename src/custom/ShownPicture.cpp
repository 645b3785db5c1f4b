/*
 * Gathers from the document what a view needs to draw a picture. A line's picture and the cover
 * both start as a bare file and then gain what the document knows of them.
 */
#include "ShownPicture.h"

#include "App.h"
#include "files/WSFileAssistant.h"
#include "model/PictureRecords.h"

ShownPicture ShownPicture::ofPiece(const CategoryLinePiece &piece)
{
    if (!piece)
        return {};

    ShownPicture picture = ofFile(piece.sData1());
    picture.shape = PictureRecords::printSize(piece);
    picture.rotation = PictureRecords::rotation(piece);
    picture.marks = PictureRecords::marks(piece, Constants::ROT_IMG_0);
    return picture;
}

ShownPicture ShownPicture::ofFile(const QString &name)
{
    ShownPicture picture;
    picture.path = app().storage.path(WSFileAssistant::pictureFileOf(name));
    return picture;
}

ShownPicture ShownPicture::ofCover()
{
    const XmlElement cover = PictureRecords::cover();
    if (!cover)
        return {};

    ShownPicture picture = ofFile(cover.text("vx_image/file_name"));
    // Only the proportions are added here; rotation and marks keep their defaults.
    picture.shape = PictureRecords::pixelSize(cover.child("vx_image"));
    return picture;
}
