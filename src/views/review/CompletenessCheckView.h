#pragma once

#include "Screen.h"

#include "model/ReviewItems.h"

#include <QAbstractListModel>

/// The lines that still need an answer, one row each.
class IncompleteLineList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The completeness check has one.")

public:
    enum Role { CategoryNameRole = Qt::UserRole, LineNameRole };

    using QAbstractListModel::QAbstractListModel;

    const std::vector<CompletenessCheck> &rows() const { return m_rows; }
    void setRows(std::vector<CompletenessCheck> rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<CompletenessCheck> m_rows;
};

/// Lists the lines that still need an answer, category by category, and opens a line's editor on a tap.
/// An answer given there is put back into the document and saved as soon as the inspector comes back.
class CompletenessCheckView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(IncompleteLineList *listIncompleteCategoryLines READ listIncompleteCategoryLines CONSTANT)

public:
    /// A line without a name keeps it as it is; "Roof covering:" and "Roof covering: " are "Roof covering".
    static QString removeEndColon(QString name);

    IncompleteLineList *listIncompleteCategoryLines() { return &m_list; }

    void PopulateListWithCategoryLines();
    /// Opens the row's line in its editor, if it has one.
    Q_INVOKABLE void listIncompleteCategoryLines_clickHandler(int row);

protected:
    void entered() override;

private:
    IncompleteLineList m_list;
};
