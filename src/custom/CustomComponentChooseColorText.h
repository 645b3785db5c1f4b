#pragma once

#include "DropDown.h"

#include <QColor>
#include <QStringList>

/// Chooses the colour of a note or a disclaimer from the palette of the settings.
///
/// The host tells it the colour with setIndex(), stores what chosen() hands over, and draws its text in
/// color(). Its controls are a ColorButton and a ColorColumn.
class CustomComponentChooseColorText : public DropDown {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a screen.")
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(QColor color READ color NOTIFY indexChanged)
    Q_PROPERTY(QStringList names READ names CONSTANT)

public:
    using DropDown::DropDown;

    int index() const { return m_index; }
    /// Shows the colour without reporting a choice. An index outside the palette shows the first colour.
    void setIndex(int index);
    QColor color() const { return colorAt(m_index); }

    QStringList names() const;
    Q_INVOKABLE QColor colorAt(int index) const;

    /// Takes the colour and closes the column.
    Q_INVOKABLE void cmdColor_clickHandler(int index);

signals:
    void chosen(int index);
    void indexChanged();

private:
    int m_index = 0;
};
