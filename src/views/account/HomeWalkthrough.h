#pragma once

#include "WalkthroughLesson.h"

/// The first step of the guided first use, on the home screen: it points at New. Open, the file manager, the
/// settings and the contact page ask whether to stop the walkthrough meanwhile.
class HomeWalkthrough : public WalkthroughLesson {
    Q_OBJECT
public:
    using WalkthroughLesson::WalkthroughLesson;

    /// Waits while the screen offers the intro video.
    void SetupWalkthrough(bool introOffered);
    void shutDownWalkthroughQuestion() override;

protected:
    void answeredNo() override;
};
