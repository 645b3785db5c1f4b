#pragma once

#include "files/Documents.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The rows of a list of files, from the device or from the cloud. FileListView.qml shows them.
class FileList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns it.")
    Q_PROPERTY(QStringList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool holdsFiles READ holdsFiles NOTIFY rowsChanged)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectionChanged)

public:
    using QObject::QObject;

    /// Ascending, ignoring case.
    static QStringList sorted(QStringList names);

    // Each of these three clears the selection.

    /// The device's files of that kind whose names begin with the prefix, sorted.
    void showDeviceFiles(DocumentKind kind, const QString &prefix = {});
    /// The names in their order. Where there are none, the placeholder is the only row; it names no file.
    void show(const QStringList &names, const QString &placeholder = {});
    void clear() { show({}); }

    QStringList rows() const { return m_rows; }
    bool holdsFiles() const { return m_holdsFiles; }

    /// A row that names no file clears the selection.
    void select(int row);
    /// -1 for none.
    int selectedRow() const { return m_selectedRow; }
    /// Empty for none.
    QString selectedName() const { return m_rows.value(m_selectedRow); }

signals:
    void rowsChanged();
    void selectionChanged();

private:
    QStringList m_rows;
    bool m_holdsFiles = false;
    int m_selectedRow = -1;
};
