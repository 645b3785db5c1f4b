#pragma once

#include "Screen.h"
#include "ShownPicture.h"

#include "model/ReviewItems.h"

#include <QAbstractListModel>

/// The rows of the summary review. A row holds texts and the first picture's description, never pixels.
class SummaryItemList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The summary review has one.")

public:
    enum Role { KindRole = Qt::UserRole, DescRole, LabelNoteRole, PictureRole };
    /// Which row class an item shows in.
    enum Kind { SummaryReviewSectionHead, SummaryReviewItemPicture, SummaryReviewItem };
    Q_ENUM(Kind)

    explicit SummaryItemList(SummaryList items, QObject *parent = nullptr);

    const SummaryList &items() const { return m_items; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    SummaryList m_items;
};

/// Reviews the inspection by rating: the lines under each summary rating, and for the selected one its text
/// and its pictures with their marks. It changes nothing.
class ReviewSummaryView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(SummaryItemList *listLineItems READ listLineItems CONSTANT)
    Q_PROPERTY(bool hasItems READ hasItems CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY shownChanged)
    Q_PROPERTY(QString lineText READ lineText NOTIFY shownChanged)
    /// On a head, what follows it.
    Q_PROPERTY(QString headHint READ headHint NOTIFY shownChanged)
    /// False while the picture is enlarged over the text.
    Q_PROPERTY(bool textShown READ textShown NOTIFY shownChanged)
    Q_PROPERTY(ShownPicture picture READ picture NOTIFY shownChanged)
    Q_PROPERTY(int selectedPicture READ selectedPicture NOTIFY shownChanged)
    Q_PROPERTY(int pictureCount READ pictureCount NOTIFY shownChanged)

public:
    /// Takes a SummaryList. Without one, it lists the open inspection's summary itself.
    explicit ReviewSummaryView(const QVariant &data);

    SummaryItemList *listLineItems() { return &m_list; }
    bool hasItems() const { return m_list.rowCount() > 0; }
    int selectedIndex() const { return m_selected; }
    QString lineText() const;
    QString headHint() const;
    bool textShown() const { return m_textShown; }
    ShownPicture picture() const;
    int selectedPicture() const { return m_selectedPicture; }
    int pictureCount() const;

    Q_INVOKABLE void listLineItems_clickHandler(int index);
    /// Both wrap around at the ends.
    Q_INVOKABLE void cmdNext_clickHandler();
    Q_INVOKABLE void cmdPrevious_clickHandler();
    Q_INVOKABLE void cmdMore_clickHandler();
    /// Enlarges the picture over the text, or brings the text back.
    Q_INVOKABLE void imagePicture_clickHandler();

signals:
    void shownChanged();

protected:
    void entered() override;

private:
    const SummaryItem *selectedItem() const;
    /// From its first picture, with the text.
    void showItem(int index);

    SummaryItemList m_list;
    int m_selected = -1;
    int m_selectedPicture = 0;
    bool m_textShown = true;
};
