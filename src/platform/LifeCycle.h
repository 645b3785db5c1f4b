#pragma once

#include <QObject>

/// Tells when the application may be ended without another word.
class LifeCycle : public QObject {
    Q_OBJECT
signals:
    /// The application has left the foreground or is about to end: whatever is to be kept is saved now.
    void deactivated();
};

/// Deactivates when the application goes to the background, when its window closes, and on SIGTERM, SIGINT
/// and SIGHUP, which also end it. There can be only one.
class SystemLifeCycle : public LifeCycle {
public:
    SystemLifeCycle();
};
