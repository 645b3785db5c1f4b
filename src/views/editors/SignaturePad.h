#pragma once

#include <QQuickPaintedItem>
#include <QStringList>

/// Draws a signature from its point codes, over a pale box of the pad's size.
class SignaturePad : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList codes READ codes WRITE setCodes NOTIFY codesChanged)

public:
    explicit SignaturePad(QQuickItem *parent = nullptr);

    QStringList codes() const { return m_codes; }
    void setCodes(const QStringList &codes);

    void paint(QPainter *painter) override;

signals:
    void codesChanged();

private:
    QStringList m_codes;
};
