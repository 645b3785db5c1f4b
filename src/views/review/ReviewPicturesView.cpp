/*
 * Steps through the file names of the inspection's pictures, read once when the screen is made.
 * The index is the state that moves, and the counter, progress and picture are worked out from it.
 */
#include "ReviewPicturesView.h"

#include "App.h"

ReviewPicturesView::ReviewPicturesView()
{
    for (const XmlElement &image :
         app().inspection.g_inspectionXML.children("template/vx_image_list/vx_image"))
        m_fileNames.append(image.text("file_name"));
}

QString ReviewPicturesView::counterText() const
{
    if (m_fileNames.isEmpty())
        return tr("There are no pictures in this inspection");
    return tr("Picture %1 of %2").arg(m_index + 1).arg(pictureCount());
}

double ReviewPicturesView::progress() const
{
    return m_fileNames.isEmpty() ? 0 : double(m_index + 1) / pictureCount();
}

ShownPicture ReviewPicturesView::picture() const
{
    // Turns and marks are left out: this shows what the camera took.
    return m_fileNames.isEmpty() ? ShownPicture() : ShownPicture::ofFile(m_fileNames[m_index]);
}

void ReviewPicturesView::step(int by)
{
    if (m_fileNames.isEmpty())
        return;
    // Adding the count keeps the remainder from going negative: of 5 pictures, back from index 0
    // gives 4.
    m_index = (m_index + by + pictureCount()) % pictureCount();
    emit selectedIndexChanged();
}
