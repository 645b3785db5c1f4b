#pragma once

#include "EditPictureWalkthrough.h"
#include "PictureCapture.h"
#include "Screen.h"
#include "ShownPicture.h"

#include "model/CategoryLinePiece.h"

#include <QColor>

/// One picture, as large as the screen allows. A line's picture is marked up here with arrows, ellipses and
/// texts, turned, given its print height, or deleted, and the line's next picture follows. The cover photo is
/// only shown, taken when there is none, and deleted.
///
/// Every change goes into the document at once; nothing waits for Close.
class EditPictureView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(PictureCapture *capture READ capture CONSTANT)
    Q_PROPERTY(bool coverMode READ isCoverMode CONSTANT)
    Q_PROPERTY(ShownPicture picture READ picture NOTIFY changed)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY changed)
    Q_PROPERTY(bool hasMorePictures READ hasMorePictures NOTIFY changed)
    Q_PROPERTY(QString fieldText READ fieldText NOTIFY changed)
    Q_PROPERTY(QString fieldCaption READ fieldCaption NOTIFY changed)
    Q_PROPERTY(int decorationType READ decorationType NOTIFY changed)
    Q_PROPERTY(bool textTool READ isTextTool NOTIFY changed)
    /// The tool's face: a glyph of the icon font, or a letter of a text face for the text tool.
    Q_PROPERTY(QString toolGlyph READ toolGlyph NOTIFY changed)
    /// What the tool buttons are drawn in: the markup colour, or a light grey for one too light to see.
    Q_PROPERTY(QColor toolColor READ toolColor NOTIFY changed)
    Q_PROPERTY(QList<QColor> palette READ palette CONSTANT)
    Q_PROPERTY(bool paletteOpen READ isPaletteOpen NOTIFY changed)
    Q_PROPERTY(bool typeListOpen READ isTypeListOpen NOTIFY changed)
    /// Where a text is placed, in shares of the picture's width and height: 0, 0.5 or 1.
    Q_PROPERTY(QPointF placementPoint READ placementPoint NOTIFY changed)
    Q_PROPERTY(QString textSizeName READ textSizeName NOTIFY changed)
    Q_PROPERTY(bool closing READ isClosing NOTIFY changed)
    /// The layout tells where the picture came to lie in the page.
    Q_PROPERTY(QRectF pictureArea MEMBER m_pictureArea WRITE setPictureArea NOTIFY pictureAreaChanged)

public:
    EditPictureView();

    PictureCapture *capture() { return &m_capture; }
    bool isCoverMode() const { return m_coverMode; }
    ShownPicture picture() const;
    bool hasPicture() const;
    bool hasMorePictures() const;
    QString fieldText() const { return m_fieldText; }
    QString fieldCaption() const;
    int decorationType() const { return m_type; }
    bool isTextTool() const;
    QString toolGlyph() const;
    QColor toolColor() const;
    QList<QColor> palette() const;
    bool isPaletteOpen() const { return m_paletteOpen; }
    bool isTypeListOpen() const { return m_typeListOpen; }
    QPointF placementPoint() const;
    QString textSizeName() const;
    bool isClosing() const { return m_closing; }
    void setPictureArea(QRectF area);

    // A pointer on the picture, in shares of the picture as shown. Beyond 0 to 1 it has left the picture.
    Q_INVOKABLE void imagePicture_mouseDownHandler(QPointF point);
    Q_INVOKABLE void imagePicture_mouseMoveHandler(QPointF point);
    Q_INVOKABLE void imagePicture_mouseUpHandler(QPointF point);

    /// Takes back the last mark.
    Q_INVOKABLE void cmdDeleteDecoration_clickHandler();
    Q_INVOKABLE void customDecorationColorV8_clickHandler();
    /// A palette index from 0 to 9.
    Q_INVOKABLE void SetColorChange(int index);
    Q_INVOKABLE void customDecorationTypeV8_clickHandler();
    /// A mark type: arrow, ellipse or text.
    Q_INVOKABLE void chooseDecorationType(int type);
    Q_INVOKABLE void cmdPlacement_clickHandler();
    Q_INVOKABLE void cmdTextSize_clickHandler();
    Q_INVOKABLE void cmdAddText_clickHandler();

    /// Only for the inspector's own edits: the print height, or the text of the next text mark.
    Q_INVOKABLE void textText_changeHandler(const QString &text);
    Q_INVOKABLE void textText_focusOutHandler();

    Q_INVOKABLE void cmdRotatePicture_clickHandler();
    Q_INVOKABLE void customDeleteV8_clickHandler();
    Q_INVOKABLE void cmdMore_clickHandler();
    /// Commits a typed text as a mark; the back button does not.
    Q_INVOKABLE void cmdClosePicture_clickHandler();

    void goBack() override;
    void backKey() override;

signals:
    void changed();
    void pictureAreaChanged();

protected:
    void entered() override;
    void left() override;
    void answerQuestion(CustomComponentAskQuestion::Answer answer, const QString &tag) override;

private:
    CategoryLinePiece piece() const;
    void loadPicture();
    void showPrintHeight();
    void commitMark();
    LVImageDecoration markOfTool() const;
    void leaveTextMode();
    void saveCurrentSettings() const;
    void turn();
    /// Opens or closes the list, and closes the other.
    void toggleList(bool &list, bool &other);
    void closeSoon();

    PictureCapture m_capture{this, Capture::Profile::CoverPhoto};
    const bool m_coverMode;
    int m_pictureBeingEditedIndex = -1;
    ShownPicture m_shown;

    int m_type;
    int m_color;
    int m_placement;
    int m_textSize;
    QString m_fieldText;
    bool m_paletteOpen = false;
    bool m_typeListOpen = false;
    bool m_closing = false;
    /// The field holds no usable print height, so the default stands in for it.
    bool m_heightRefused = false;

    bool m_drawing = false;
    /// Of the drag, in shares of the picture as shown.
    QPointF m_start;
    QPointF m_end;
    QRectF m_pictureArea;
    EditPictureWalkthrough m_walkthrough{*this};
};
