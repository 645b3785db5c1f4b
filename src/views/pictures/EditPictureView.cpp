/*
 * Shows one picture, either the cover photo or a picture of the selected line, and draws marks on
 * the latter. The mode is fixed at construction from a shared flag. A drag or a typed text is
 * first a live mark added to a copy of the picture; commitMark stores it and loads the picture
 * again. One entry field serves both the text tool and the print height, so its content is swapped
 * when the tool changes between them. Several actions pass through the walkthrough, and the ways
 * out clear the cover flag before popping the screen.
 */
#include "EditPictureView.h"

#include "App.h"
#include "model/CategoryLine.h"
#include "model/PictureRecords.h"
#include "pictures/MarkupGeometry.h"
#include "settings/ProgramSettings.h"
#include "text/Colors.h"
#include "text/Numbers.h"
#include "text/Texts.h"

using namespace Constants;

namespace {

// Apart from the walkthrough's tags, whose yes only asks this question.
const QString DeleteTag = QStringLiteral("confirmDelete");
constexpr QRgb TooLightInk = 0xEEEEEE;

// Dereferences without a test, so a line must be selected. In cover mode the callers branch off
// before they get here.
CategoryLine &line()
{
    return *app().inspection.g_selectedLine;
}

// Points are shares of the picture's width and height, with the edges counting as inside.
bool isInside(QPointF point)
{
    return point.x() >= 0 && point.x() <= 1 && point.y() >= 0 && point.y() <= 1;
}

/// A saved text tool starts as the arrow.
int toolOf(int saved)
{
    return saved == DEC_TYPE_ELLIPSE ? DEC_TYPE_ELLIPSE : DEC_TYPE_ARROW;
}

} // namespace

EditPictureView::EditPictureView()
    : m_coverMode(app().picture.g_takingCoverPagePhoto)
{
    const ProgramSettings &settings = app().settings();
    m_type = toolOf(settings.lastDecorationType);
    m_color = settings.lastDecorationColor;
    m_placement = settings.lastDecorationTextPlacement;
    m_textSize = settings.lastDecorationTextSize;

    if (!m_coverMode) {
        // The index is used up here. With -1, meaning none was asked for, the first picture opens.
        // It must be set before showPrintHeight, which looks up the piece by it.
        m_pictureBeingEditedIndex = std::max(0, app().picture.g_pictureBeingEditedIndex);
        app().picture.g_pictureBeingEditedIndex = -1;
        showPrintHeight();
    }
    loadPicture();
    connect(&m_capture, &PictureCapture::stored, this, &EditPictureView::loadPicture);
}

void EditPictureView::entered()
{
    if (!m_coverMode) {
        if (WalkthroughLesson::isOn()) {
            m_type = DEC_TYPE_ARROW;
            m_walkthrough.start();
        }
        return;
    }
    // Only a cover that has no picture yet starts a capture at once.
    if (PictureRecords::cover())
        app().picture.g_gettingPictureFromRoll = false; // Or the next picture screen would open the library.
    else
        m_capture.start();
}

void EditPictureView::setPictureArea(QRectF area)
{
    if (std::exchange(m_pictureArea, area) == area)
        return;
    m_walkthrough.setPictureArea(area);
    emit pictureAreaChanged();
}

void EditPictureView::left()
{
    m_capture.dismiss();
    saveCurrentSettings();
    // The mode stays: a screen that covers this one, such as a failed save's warning, brings it back made
    // anew from the same flag. The ways out clear it, and so do the capture hub and the category list.
}

CategoryLinePiece EditPictureView::piece() const
{
    // The empty piece in cover mode is what turns marks, print height and rotation off there,
    // since those handlers test it.
    return m_coverMode ? CategoryLinePiece() : line().picturePiece(m_pictureBeingEditedIndex);
}

void EditPictureView::loadPicture()
{
    m_shown = m_coverMode ? ShownPicture::ofCover() : ShownPicture::ofPiece(piece());
    emit changed();
}

ShownPicture EditPictureView::picture() const
{
    // With the text tool the live mark shows all the time, with the other tools only during a
    // drag. It goes onto a copy, so m_shown holds stored marks only.
    if (m_coverMode || (!m_drawing && m_type != DEC_TYPE_TEXT))
        return m_shown;
    ShownPicture withLiveMark = m_shown;
    withLiveMark.marks.push_back(markOfTool());
    return withLiveMark;
}

bool EditPictureView::hasPicture() const
{
    return m_coverMode ? bool(PictureRecords::cover()) : bool(piece());
}

bool EditPictureView::hasMorePictures() const
{
    return !m_coverMode && line().pictureCount() > 1;
}

QString EditPictureView::fieldCaption() const
{
    return isTextTool() ? tr("Enter\nText") : tr("Height");
}

bool EditPictureView::isTextTool() const
{
    return m_type == DEC_TYPE_TEXT;
}

QString EditPictureView::toolGlyph() const
{
    constexpr QChar Arrow(0xF178);
    constexpr QChar Oval(0xF10C);
    return isTextTool() ? QStringLiteral("T") : m_type == DEC_TYPE_ELLIPSE ? QString(Oval) : QString(Arrow);
}

QColor EditPictureView::toolColor() const
{
    const QRgb color = app().settings().ProgramColors.color(m_color);
    return WSUtils::isColorTooLightForIcons(color) ? QColor(TooLightInk) : QColor(color);
}

QList<QColor> EditPictureView::palette() const
{
    QList<QColor> colors;
    for (const QRgb color : app().settings().ProgramColors.ColorValues)
        colors.append(QColor(color));
    return colors;
}

QPointF EditPictureView::placementPoint() const
{
    // Lays the text out in a unit square and turns its alignment into a point: right and bottom
    // give (1, 1), and centred both ways gives (0.5, 0.5).
    const MarkupGeometry::TextBox box =
        MarkupGeometry::textBox(QRectF(0, 0, 1, 1), m_placement, m_textSize, 1);
    const auto share = [&](Qt::Alignment start, Qt::Alignment end) {
        return box.alignment & start ? 0.0 : box.alignment & end ? 1.0 : 0.5;
    };
    return {share(Qt::AlignLeft, Qt::AlignRight), share(Qt::AlignTop, Qt::AlignBottom)};
}

QString EditPictureView::textSizeName() const
{
    return m_textSize == DEC_TEXT_SIZE_LARGE    ? tr("Large")
           : m_textSize == DEC_TEXT_SIZE_MEDIUM ? tr("Medium")
                                                : tr("Small");
}

void EditPictureView::showPrintHeight()
{
    // The record holds hundredths of an inch, so 350 shows as 3.5.
    m_fieldText = numberText(PictureRecords::printSize(piece()).height() / 100.0);
}

LVImageDecoration EditPictureView::markOfTool() const
{
    LVImageDecoration mark;
    mark.decorationType = m_type;
    mark.decorationColor = m_color;
    // A text mark has no drag points; its start fields carry the placement and the text size
    // instead.
    if (isTextTool()) {
        mark.decorationText = WSUtils::cleanStringForFileSave(m_fieldText);
        mark.decorationStartX = m_placement;
        mark.decorationStartY = m_textSize;
        mark.decorationEndX = mark.decorationEndY = 1;
    } else {
        mark.decorationStartX = m_start.x();
        mark.decorationStartY = m_start.y();
        mark.decorationEndX = m_end.x();
        mark.decorationEndY = m_end.y();
    }
    return mark;
}

void EditPictureView::imagePicture_mouseDownHandler(QPointF point)
{
    if (m_coverMode || !piece())
        return;
    // A drag begins where the finger is: a tap is a point, never a line to where the last drag ended.
    m_start = m_end = point;
    m_drawing = true;
    emit changed();
}

void EditPictureView::imagePicture_mouseMoveHandler(QPointF point)
{
    if (!m_drawing)
        return;
    // Leaving the picture ends the mark at the last point inside. Further moves are ignored until
    // the next press.
    if (!isInside(point)) {
        commitMark();
        return;
    }
    m_end = point;
    emit changed();
}

void EditPictureView::imagePicture_mouseUpHandler(QPointF point)
{
    if (!m_drawing)
        return;
    // A finger lifted outside keeps the end point of the last move.
    if (isInside(point))
        m_end = point;
    commitMark();
}

void EditPictureView::commitMark()
{
    // Cleared before loadPicture signals, or picture would draw the dragged mark a second time
    // over the stored one.
    m_drawing = false;
    line().addPictureDecoration(markOfTool(), m_pictureBeingEditedIndex);
    loadPicture();
    m_walkthrough.markCommitted();
}

void EditPictureView::cmdDeleteDecoration_clickHandler()
{
    m_walkthrough.limit(QStringLiteral("errase"), [this] {
        const CategoryLinePiece picture = piece();
        if (!picture || picture.getDecorationCount() == 0)
            return;
        // The typed text is on show as a live mark, so it goes together with the last stored mark.
        if (isTextTool())
            m_fieldText.clear();
        picture.deleteLastDecoration();
        m_drawing = false;
        loadPicture();
    });
}

void EditPictureView::customDecorationColorV8_clickHandler()
{
    // The walkthrough is given the toggle and answers whether it should run right here.
    const auto toggle = [this] { toggleList(m_paletteOpen, m_typeListOpen); };
    if (m_walkthrough.colorButtonTapped(toggle))
        toggle();
}

void EditPictureView::toggleList(bool &list, bool &other)
{
    list = !list;
    // Opening one list closes the other, so the two are never open together.
    other = false;
    emit changed();
}

void EditPictureView::SetColorChange(int index)
{
    // The walkthrough can turn a colour down, so it is asked before anything changes.
    if (!m_walkthrough.colorChosen(index))
        return;
    // Keeps the index within 0 to 9: 12 becomes 9 and -1 becomes 0.
    m_color = std::clamp(index, 0, 9);
    m_paletteOpen = false;
    emit changed();
}

void EditPictureView::customDecorationTypeV8_clickHandler()
{
    const auto toggle = [this] { toggleList(m_typeListOpen, m_paletteOpen); };
    if (m_walkthrough.typeButtonTapped(toggle))
        toggle();
}

void EditPictureView::chooseDecorationType(int type)
{
    m_typeListOpen = false;
    if (type != DEC_TYPE_ARROW && type != DEC_TYPE_ELLIPSE && type != DEC_TYPE_TEXT)
        return;
    const bool textBefore = isTextTool();
    m_type = type;
    // Only a change to or from the text tool swaps the field's content. Going from arrow to
    // ellipse keeps the height as typed.
    if (textBefore != (type == DEC_TYPE_TEXT)) {
        if (type == DEC_TYPE_TEXT)
            m_fieldText.clear();
        else
            showPrintHeight();
    }
    emit changed();
    m_walkthrough.typeChosen(type);
}

void EditPictureView::cmdPlacement_clickHandler()
{
    m_placement = MarkupGeometry::nextPlacement(m_placement);
    emit changed();
}

void EditPictureView::cmdTextSize_clickHandler()
{
    m_textSize = MarkupGeometry::nextTextSize(m_textSize);
    emit changed();
}

void EditPictureView::cmdAddText_clickHandler()
{
    if (m_fieldText.isEmpty() || !piece())
        return;
    // The mark is built from the field, so the field may be cleared only afterwards. The second
    // signal then takes the live text off the picture.
    commitMark();
    m_fieldText.clear();
    emit changed();
}

void EditPictureView::textText_changeHandler(const QString &text)
{
    m_fieldText = text;
    // For the drawing tools the field is the print height, applied with each keystroke. A refused
    // entry puts the default height into the record but leaves the field alone, so a number such
    // as "0.5" can be typed past its "0".
    if (m_type != DEC_TYPE_TEXT && piece()) {
        const double inches = toNumber(text);
        // A height that gives no usable size counts as none.
        m_heightRefused = inches <= 0 || !PictureRecords::setPrintHeight(piece(), inches);
        if (m_heightRefused)
            PictureRecords::setPrintHeight(piece(), app().settings().defaultImageHeight);
        loadPicture();
        return;
    }
    emit changed();
}

void EditPictureView::textText_focusOutHandler()
{
    // Once typing is over, the field catches up with the default that the record already has. The
    // flag is cleared as it is read, so this happens once for each refusal.
    if (isTextTool() || !std::exchange(m_heightRefused, false))
        return;
    m_fieldText = numberText(app().settings().defaultImageHeight);
    emit changed();
}

void EditPictureView::cmdRotatePicture_clickHandler()
{
    m_walkthrough.limit(QStringLiteral("rotate"), [this] { turn(); });
}

void EditPictureView::turn()
{
    const CategoryLinePiece picture = piece();
    if (!picture)
        return;
    PictureRecords::turn(picture);
    // Ends a drag under way, whose points were taken on the picture before its turn.
    m_drawing = false;
    if (isTextTool())
        m_fieldText.clear();
    else
        showPrintHeight();
    loadPicture();
}

void EditPictureView::customDeleteV8_clickHandler()
{
    m_walkthrough.limit(QStringLiteral("Delete"), [this] {
        // This only asks; the deletion waits for answerQuestion, which knows the question by its
        // tag.
        if (hasPicture())
            askQuestionPopup()->askQuestion(tr("Delete this picture?"), DeleteTag);
    });
}

void EditPictureView::answerQuestion(CustomComponentAskQuestion::Answer answer, const QString &tag)
{
    // The picture is looked up again, since the answer comes some time after the question.
    if (tag != DeleteTag || answer != CustomComponentAskQuestion::Answer::Yes || !hasPicture())
        return;
    if (m_coverMode)
        PictureRecords::removeCover();
    else
        line().deletePicture(m_pictureBeingEditedIndex);
    app().picture.g_takingCoverPagePhoto = false;
    app().screens.pop();
}

void EditPictureView::leaveTextMode()
{
    // Typed text becomes a mark instead of being lost. This must happen before the index moves on,
    // because commitMark stores to the picture at the current index.
    if (isTextTool() && !m_fieldText.isEmpty())
        cmdAddText_clickHandler();
    m_type = DEC_TYPE_ARROW;
    m_typeListOpen = false;
}

void EditPictureView::cmdMore_clickHandler()
{
    if (!hasMorePictures())
        return;
    leaveTextMode();
    // Wraps round after the last picture: of three, index 2 leads to 0.
    m_pictureBeingEditedIndex = (m_pictureBeingEditedIndex + 1) % line().pictureCount();
    m_drawing = false;
    showPrintHeight();
    loadPicture();
}

void EditPictureView::cmdClosePicture_clickHandler()
{
    // A second tap during the delay would pop another screen.
    if (m_closing)
        return;
    saveCurrentSettings();
    m_walkthrough.close([this] { closeSoon(); });
}

void EditPictureView::closeSoon()
{
    m_closing = true;
    emit changed();
    clock().after(200ms, [this] {
        // Looked at after the delay, so text typed in the meantime is still stored as a mark
        // before the screen goes.
        if (!m_coverMode && isTextTool() && !m_fieldText.isEmpty())
            cmdAddText_clickHandler();
        app().picture.g_takingCoverPagePhoto = false;
        app().screens.pop();
    });
}

void EditPictureView::goBack()
{
    app().picture.g_takingCoverPagePhoto = false;
    app().screens.pop();
}

void EditPictureView::backKey()
{
    // The key first closes an open capture, and leaves the screen only when there was none to
    // close.
    if (!m_capture.dismiss())
        Screen::backKey();
}

void EditPictureView::saveCurrentSettings() const
{
    // The cover has no marks, so its visit leaves the remembered tool, colour and text choices as
    // they were.
    if (m_coverMode)
        return;
    ProgramSettings &settings = app().settings();
    settings.lastDecorationColor = m_color;
    settings.lastDecorationTextPlacement = m_placement;
    settings.lastDecorationTextSize = m_textSize;
    settings.lastDecorationType = m_type;
    settings.SaveProgramSettings();
}
