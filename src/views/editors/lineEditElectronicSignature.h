#pragma once

#include "Screen.h"

#include <QStringList>

#include <memory>

class CategoryLine;

/// The signature pad of a signature line, with the signer's name where the line asks for one.
///
/// The strokes are drawn on a copy: Save and Next write them into the inspection, Cancel drops them. Clear
/// takes the stored signature away at once.
class lineEditElectronicSignature : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(ElectronicSignatureEditor)
    QML_UNCREATABLE("The screen stack makes screens.")
    Q_PROPERTY(QString signaturePrompt READ signaturePrompt CONSTANT)
    Q_PROPERTY(QString namePrompt READ namePrompt CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool nameShown READ nameShown CONSTANT)
    /// Height to width of the box on the report; 0 where the box has no size.
    Q_PROPERTY(qreal aspectRatio READ aspectRatio CONSTANT)
    Q_PROPERTY(QStringList codes READ codes NOTIFY codesChanged)

public:
    lineEditElectronicSignature();

    QString signaturePrompt() const;
    QString namePrompt() const;
    QString name() const;
    bool nameShown() const { return !namePrompt().isEmpty(); }
    qreal aspectRatio() const;
    QStringList codes() const { return m_codes; }

    // Positions are in the pad's coordinates.
    Q_INVOKABLE void pad_pressHandler(QPointF point, QSizeF pad);
    Q_INVOKABLE void pad_moveHandler(QPointF point, QSizeF pad);
    Q_INVOKABLE void pad_releaseHandler(QPointF point, QSizeF pad);

    Q_INVOKABLE void textDescription2_changeHandler(const QString &text);
    Q_INVOKABLE void cmdClear_clickHandler();
    Q_INVOKABLE void cmdSave_clickHandler();
    Q_INVOKABLE void cmdCancel_clickHandler() { goBack(); }
    Q_INVOKABLE void actionBarCmdNext_clickHandler();

signals:
    void codesChanged();

private:
    void addPoint(QPointF point, QSizeF pad);

    const std::shared_ptr<CategoryLine> m_line;
    QStringList m_codes;
    bool bMouseDown = false;
};
