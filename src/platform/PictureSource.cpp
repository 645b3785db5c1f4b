/*
 * Runs the open and closed states of a picture source, and backs them with the system's camera and
 * a folder of pictures. An opened source ends once, by delivery or dismissal; either call on a
 * closed one is ignored.
 */
#include "PictureSource.h"

#include <QCameraDevice>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QMediaDevices>

void PictureSource::open()
{
    if (!std::exchange(m_open, true))
        emit openChanged();
}

void PictureSource::deliver(const QString &file)
{
    if (!m_open)
        return;
    // Closed before the result is announced, so a receiver may open the source again from its
    // handler.
    close();
    emit delivered(file);
}

void PictureSource::dismiss()
{
    if (!m_open)
        return;
    close();
    emit dismissed();
}

void PictureSource::close()
{
    m_open = false;
    emit openChanged();
}

bool SystemCamera::exists()
{
    // The first answer is kept, so a camera connected later goes unnoticed.
    if (!m_found)
        m_found = !QMediaDevices::videoInputs().isEmpty();
    return *m_found;
}

PhotoLibrary::PhotoLibrary(QString folder)
    : m_folder(std::move(folder))
{
}

QStringList PhotoLibrary::pictures() const
{
    // An empty path would make QDir list the current directory.
    if (m_folder.isEmpty())
        return {};
    QStringList paths;
    const QDir folder(m_folder);
    const QFileInfoList found = folder.entryInfoList({"*.jpg", "*.jpeg", "*.JPG", "*.JPEG", "*.png", "*.PNG"},
                                                     QDir::Files | QDir::Readable, QDir::Time);
    for (const QFileInfo &file : found)
        paths.append(file.absoluteFilePath());
    return paths;
}

bool PhotoLibrary::canAdd() const
{
    const QFileInfo folder(m_folder);
    return !m_folder.isEmpty() && folder.isDir() && folder.isWritable();
}

bool PhotoLibrary::add(const QImage &picture, const QString &name)
{
    if (!canAdd())
        return false;
    QImageWriter writer(QDir(m_folder).filePath(name), "jpeg");
    writer.setQuality(90);
    return writer.write(picture);
}
