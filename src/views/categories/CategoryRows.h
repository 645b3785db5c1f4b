#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class Category;

/// The rows of the category list: the cover entry when there is one, then the shown categories. All that a
/// row shows lives here or in its category, since the list makes and drops its delegates as it scrolls.
///
/// At most one row has its edit bar open, on one of its groups.
class CategoryRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The category list makes its rows.")

public:
    enum class Bar {
        Edit,     ///< Not applicable, rename, delete, copy, close.
        Paste,    ///< The same with paste and cancel, while a copied category waits.
        Question, ///< Whether to delete the category.
        Hidden,   ///< Open, while the category is being renamed.
    };
    Q_ENUM(Bar)

    enum Role {
        NameRole = Qt::UserRole,
        CompleteRole,
        NotApplicableRole,
        CoverRole,
        MayEditRole,
        BarOpenRole,
        BarRole,
    };

    using QAbstractListModel::QAbstractListModel;

    /// Whether a hold on the category's row opens its bar.
    static bool mayEdit(const Category &category);

    void reset(std::vector<std::shared_ptr<Category>> entries);
    std::shared_ptr<Category> at(int row) const;
    /// -1 when the category is not listed.
    int rowOf(const Category *category) const;
    bool hasCoverEntry() const;

    /// Opens the row's bar, on the group, and closes every other.
    void openBar(int row, Bar group);
    void setBar(Bar group);
    void closeBars();
    /// Tells the views that the row's category has changed.
    void refresh(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void allChanged(Role role);

    std::vector<std::shared_ptr<Category>> m_entries;
    Bar m_bar = Bar::Edit;
};
