#pragma once

#include "ScreenId.h"

#include <QVariant>

enum class Transition {
    SlideLeft,
    SlideRight,
    QuickSlideLeft, ///< 100 ms, for stepping from line to line.
    QuickSlideRight,
    Flip,
    Zoom,
    None,
};

/// The stack of screens. Only the screen in front exists; one that is covered is remembered by its id and
/// its data, and made anew when it is uncovered.
///
/// Every operation leaves the screen in front at once. The new one is made when the event loop next runs, so
/// the screens that a series of operations only passes through are never made.
class ScreenStack {
public:
    virtual ~ScreenStack() = default;

    virtual void push(ScreenId id, const QVariant &data = {}, Transition how = Transition::SlideLeft) = 0;
    virtual void replace(ScreenId id, const QVariant &data = {}, Transition how = Transition::SlideLeft) = 0;
    /// Does nothing on the first screen.
    virtual void pop(Transition how = Transition::SlideRight) = 0;
    virtual void popToFirst(Transition how = Transition::SlideRight) = 0;

    void showWarning(const QString &message)
    {
        push(ScreenId::WarningMessageView, message, Transition::Zoom);
    }
};
