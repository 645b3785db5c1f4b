#pragma once

#include "CategoryLinePiece.h"
#include "LVImageDecoration.h"

#include <QByteArrayView>
#include <QSize>

#include <vector>

/// What the open inspection holds on a line's picture beside its piece: one `vx_image` for each file, and one
/// `vx_image_attribute` for each picture id. A pasted line shares both with the line it was copied from.
namespace PictureRecords {

/// The `p_props` of a picture piece that the application has made.
inline constexpr QLatin1String PieceProperties("041100011000");
/// Pictures are stored at 300 dpi, and print sizes in hundredths of an inch.
inline constexpr int Dpi = 300;
inline constexpr int PixelsPerPrintUnit = Dpi / 100;

/// Appends a `vx_image` to the list of pictures or to the cover's element.
XmlElement appendImage(const XmlElement &parent, const QString &fileName, QSizeF pixels, int rotation,
                       QByteArrayView base64);
/// Records a line's picture, unless its file has a record already.
void addImage(const QString &fileName, QSize pixels, int rotation, QByteArrayView base64);
XmlElement addAttribute(const QString &fileName, int pictureID, QSize pixels, int rotation);

// The first that matches, or null.
XmlElement findImage(const QString &fileName);
XmlElement findAttribute(int pictureID);

/// Every picture piece that names the file, once each: those of the document, of the working copies and of a
/// category waiting to be pasted. The selected category counts in place of the element that it will replace.
std::vector<CategoryLinePiece> piecesNaming(const QString &fileName);

/// Of a `vx_image`, in whole pixels.
QSize pixelSize(const XmlElement &image);
/// Of the picture as it is shown, in hundredths of an inch.
QSize printSize(const CategoryLinePiece &picture);
/// The code in the picture's attribute record; no turn when it has none.
int rotation(const CategoryLinePiece &picture);
/// The picture's marks with that turn taken back. With no turn they are as stored, for the picture as shown.
std::vector<LVImageDecoration> marks(const CategoryLinePiece &picture, int rotation);

/// Turns the picture a quarter further, with its marks and its sizes, in every piece that shares its record.
/// The file and its bytes in the document stay as they are. Flags the change and puts the selected category
/// back.
void turn(const CategoryLinePiece &picture);
/// Sets the print height, and the width that keeps the proportions, and flags the change. False, with nothing
/// changed, when either would be below 1 or beyond the integers.
bool setPrintHeight(const CategoryLinePiece &picture, double inches);

/// The `cover_page_image`, or null.
XmlElement cover();
// These two flag the change.
void setCover(const QString &fileName, QSizeF pixels, QByteArrayView base64);
void removeCover();

/// Removes the file's first attribute record.
void deleteImageAttribute(const QString &fileName);
/// Removes the file's records unless a piece still names it. The file in storage is left alone.
void removeIfUnused(const QString &fileName);

} // namespace PictureRecords
