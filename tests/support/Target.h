#pragma once

#include <QString>

#include <memory>
#include <optional>

/// Names a control that is on show: by its objectName, and by more where several have that name.
/// It remembers the line of the test that wrote it, so that a failure points there.
struct Target {
    Target(const char *objectName, const char *sourceFile = __builtin_FILE(),
           int sourceLine = __builtin_LINE())
        : Target(QString(objectName), sourceFile, sourceLine)
    {
    }
    Target(QString objectName, const char *sourceFile = __builtin_FILE(), int sourceLine = __builtin_LINE())
        : name(std::move(objectName))
        , file(sourceFile)
        , line(sourceLine)
    {
    }

    /// The one that shows exactly this text, itself or in a part.
    Target showing(const QString &shown) const
    {
        Target narrowed = *this;
        narrowed.text = shown;
        return narrowed;
    }

    /// The nth, counted from 0 in reading order.
    Target nth(int n) const
    {
        Target narrowed = *this;
        narrowed.index = n;
        return narrowed;
    }

    /// A control inside this one.
    Target part(Target inner) const
    {
        inner.outer = std::make_shared<Target>(*this);
        return inner;
    }

    QString name;
    std::optional<QString> text;
    int index = 0;
    std::shared_ptr<Target> outer;
    const char *file;
    int line;
};
