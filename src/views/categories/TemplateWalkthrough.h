#pragma once

#include "WalkthroughLesson.h"

/// The template chooser's step of the guided first use: it points at the sample template. The cloud sources
/// and every other template ask whether to stop the walkthrough meanwhile.
class TemplateWalkthrough : public WalkthroughLesson {
    Q_OBJECT
public:
    static const QString SampleTemplate;

    using WalkthroughLesson::WalkthroughLesson;

    void start();
    /// Whether the tap on the device template waits for the inspector. The sample template ends the step,
    /// and the walkthrough goes on in the screens that follow.
    bool refuses(const QString &name);
};
