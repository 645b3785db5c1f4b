#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class DropDown;

/// Which of a screen's drop-downs is open: one at most, so opening one closes the other.
class DropDownGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a screen.")

public:
    using QObject::QObject;

    /// Null while all are closed.
    const DropDown *opened() const { return m_opened; }
    void open(const DropDown *dropDown);
    Q_INVOKABLE void close() { open(nullptr); }

signals:
    void changed();

private:
    const DropDown *m_opened = nullptr;
};

/// Something that a button opens and closes. It starts closed; declare it after its group.
class DropDown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a screen.")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    explicit DropDown(DropDownGroup &group);

    bool isOpen() const { return m_group.opened() == this; }
    Q_INVOKABLE void toggle() { m_group.open(isOpen() ? nullptr : this); }

signals:
    void openChanged();

protected:
    DropDownGroup &group() const { return m_group; }

private:
    DropDownGroup &m_group;
};
