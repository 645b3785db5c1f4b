#pragma once

#include "WalkthroughLesson.h"

#include "Timer.h"

#include <functional>

/// The naming screen's step of the guided first use: it types the sample name into the field, letter by
/// letter, with Continue held back meanwhile, and then points at Continue.
class NamingWalkthrough : public WalkthroughLesson {
    Q_OBJECT
public:
    static const QString SampleName;
    static constexpr Clock::Duration TypingTick = 150ms;

    /// `showName` puts the text into the field as the script types it, which is no edit of the inspector's.
    NamingWalkthrough(Screen &screen, std::function<void(const QString &)> showName);

    void start();

protected:
    void stopped() override { walkthroughTimer.stop(); }

private:
    void timerSelectFromwalkthroughTimer();

    std::function<void(const QString &)> m_showName;
    Timer walkthroughTimer;
    int stringCount = 0;
};
