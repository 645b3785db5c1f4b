/*
 * Builds a large answered inspection from a sample document by removing its categories and writing
 * new ones line by line. Writer remembers the current category's lines and the current line's
 * pieces, so addCategory() must come before addLine(), and addLine() before addPhoto(). A fixed
 * random seed and running numbers in place of times and random names keep the result repeatable.
 */
#include "ReferenceInspection.h"

#include "TestPlatform.h"

#include "model/PictureRecords.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

namespace {

constexpr QSize PhotoPixels(800, 600);
constexpr qsizetype PhotoBytes = 75'000;

/// A gradient with grain, at the best quality that stays below the size of a photo.
QByteArray grainyJpeg()
{
    QRandomGenerator random(1);
    QImage image(PhotoPixels, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = random.bounded(40);
            // The largest values are 199 + 39 = 238 for red and green and 159 for blue, so no
            // channel overflows.
            row[x] = qRgb(x / 4 + grain, y / 3 + grain, 120 + grain);
        }
    }
    for (int quality = 80;; quality -= 5) {
        QBuffer jpeg;
        if (!image.save(&jpeg, "JPEG", quality))
            qFatal("Cannot write a JPEG.");
        if (jpeg.size() < PhotoBytes)
            return jpeg.data();
    }
}

/// Decoders stop at a JPEG's end mark, so what follows it fills the file up and tells the photos apart.
QByteArray photo(int number)
{
    // Drawn and encoded once, then shared: photo 7 is this file followed by "7" and spaces up to
    // 75,000 bytes.
    static const QByteArray jpeg = grainyJpeg();
    return (jpeg + QByteArray::number(number)).leftJustified(PhotoBytes, ' ');
}

class Writer {
public:
    explicit Writer(XmlElement templateXML)
        : m_template(std::move(templateXML))
    {
    }

    void addCategory(int number)
    {
        const XmlElement category = m_template.child("categories").add("category");
        category.add("cat_name", QStringLiteral("Area %1").arg(number));
        category.add("cat_rights", u"001000111");
        // Later lines go into this category until the next one is added.
        m_lines = category.add("lines");
    }

    void addLine(int number, bool defective)
    {
        const XmlElement line = m_lines.add("line");
        line.add("l_properties", u"001");
        m_pieces = line.add("pieces");

        // The defective flag changes this piece and the note below together; the description stays
        // the same.
        addPiece(u"011010000000").add("p_sdata1", defective ? u"000010" : u"100000");

        const XmlElement description = addPiece(u"001010001000");
        description.add("p_alid", 109);
        description.add("p_sdata1", QStringLiteral("Item %1:").arg(number));
        description.add("p_sdata3", u"Concrete");

        const XmlElement note = addPiece(u"021000001000");
        note.add("p_alid", 110);
        note.add("p_font", defective ? u"6500003011Sans" : u"6500000011Sans");
        note.add("p_idata1", defective ? 3 : 0);
        note.add("p_sdata3", defective ? u"Cracked and settled.\rReplace the damaged section." : u"");
    }

    /// To the last line.
    void addPhoto(int id)
    {
        // Photo 3 is named 1700000000003.jpg. The name ties together the piece, the image and the
        // attribute record, so the three must agree.
        const QString name = QString::number(1'700'000'000'000 + id) + ".jpg";
        const XmlElement piece = addPiece(QString(PictureRecords::PieceProperties));
        piece.add("p_sdata1", name);
        piece.add("p_papd", PhotoPixels.height() / PictureRecords::PixelsPerPrintUnit);
        piece.add("p_papl", PhotoPixels.width() / PictureRecords::PixelsPerPrintUnit);
        piece.add("p_alid", id);

        PictureRecords::appendImage(m_template.ensureChild("vx_image_list"), name, PhotoPixels, 0,
                                    photo(id).toBase64());

        const XmlElement record = m_template.ensureChild("vx_image_attribute_list").add("vx_image_attribute");
        record.add("vx_image_attribute_file_name", name);
        record.add("vx_image_attribute_id", id);
        record.add("vx_image_attribute_px_height", PhotoPixels.height());
        record.add("vx_image_attribute_px_width", PhotoPixels.width());
        record.add("vx_image_attribute_rotation", 0);
        record.add("vx_image_attribute_dpi", PictureRecords::Dpi);
    }

private:
    XmlElement addPiece(QStringView properties)
    {
        const XmlElement piece = m_pieces.add("piece");
        // The first piece gets 1001. The count runs on across lines and categories, so no number
        // comes twice in what Writer adds.
        piece.add("p_iid", ++m_lastPieceID);
        piece.add("p_props", properties);
        return piece;
    }

    XmlElement m_template;
    XmlElement m_lines;
    XmlElement m_pieces;
    int m_lastPieceID = 1000;
};

} // namespace

QByteArray referenceInspection(InspectionSize size)
{
    const XmlElement root = XmlElement::parse(sample("House.tmx"));
    // Only the categories go; their parent must stay, since addCategory() adds to it.
    root.removeChildren("template/categories/category");

    Writer writer(root.child("template"));
    int linesDone = 0;
    int photosDone = 0;
    for (int category = 1; category <= size.categories; ++category) {
        writer.addCategory(category);
        for (int line = 1; line <= size.lines; ++line) {
            const int photosDue = ++linesDone * size.photos / (size.categories * size.lines);
            // Compared before the photos are added, so a line is rated defective just when the
            // loop below gives it a photo.
            writer.addLine(line, photosDone < photosDue);
            while (photosDone < photosDue)
                writer.addPhoto(photosDone++);
        }
    }
    return root.toBytes();
}
