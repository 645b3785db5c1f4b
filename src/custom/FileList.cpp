/*
 * Fills the rows and keeps the selection within them.
 */
#include "FileList.h"

#include "files/WSFileAssistant.h"

QStringList FileList::sorted(QStringList names)
{
    names.sort(Qt::CaseInsensitive);
    return names;
}

void FileList::showDeviceFiles(DocumentKind kind, const QString &prefix)
{
    QStringList names = WSFileAssistant::GetFileList(extensionOf(kind));
    names.removeIf([&](const QString &name) { return !name.startsWith(prefix); });
    show(sorted(names));
}

void FileList::show(const QStringList &names, const QString &placeholder)
{
    // The selection goes before the rows change, so that no listener reads an old index against
    // new rows.
    select(-1);
    m_holdsFiles = !names.isEmpty();
    m_rows = m_holdsFiles || placeholder.isEmpty() ? names : QStringList{placeholder};
    emit rowsChanged();
}

void FileList::select(int row)
{
    // A placeholder is row 0 but holds no file, so selecting it gives -1.
    m_selectedRow = m_holdsFiles && row >= 0 && row < m_rows.size() ? row : -1;
    emit selectionChanged();
}
