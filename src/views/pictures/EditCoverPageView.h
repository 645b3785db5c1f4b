#pragma once

#include "Screen.h"
#include "ShownPicture.h"

/// The cover page of the open inspection: for whom the report is prepared, the address, and the cover photo.
/// The texts go into the document key by key; the photo is taken, shown and deleted by the picture screen.
/// A swipe to the left leads on to the first shown category.
class EditCoverPageView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString preparedFor MEMBER m_preparedFor CONSTANT)
    Q_PROPERTY(QString address MEMBER m_address CONSTANT)
    Q_PROPERTY(ShownPicture photo MEMBER m_photo CONSTANT)

public:
    EditCoverPageView();

    /// Only for the inspector's own edits.
    Q_INVOKABLE void textPreparedFor_changeHandler(const QString &text);
    Q_INVOKABLE void textAddress_changeHandler(const QString &text);
    Q_INVOKABLE void cmdTakePhoto_clickHandler();
    Q_INVOKABLE void cmdPhotoLibrary_clickHandler();
    Q_INVOKABLE void imagePicture_clickHandler();

    /// Saves, and goes back to the category list.
    void goBack() override;
    void swiped(Swipe way) override;

protected:
    void entered() override;

private:
    void openPictureScreen();

    QString m_preparedFor;
    QString m_address;
    ShownPicture m_photo;
    bool bPictureClicked = false;
    bool bSwipeInProgress = false;
};
