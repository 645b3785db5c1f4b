#pragma once

#include "PageTransition.h"

#include "ScreenStack.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QQmlComponent;
class QQuickItem;
class Screen;

/// The screen stack as the running application has it: makes each screen and its page, and moves the pages.
/// Qt's StackView would keep covered pages alive.
class Navigator : public QObject, public ScreenStack {
    Q_OBJECT
public:
    Navigator();
    ~Navigator() override;

    /// Pages are shown as children of the stage, and fill it.
    void start(QQuickItem *stage, ScreenId first);
    /// Leaves nothing that needs the stage or the shared state. No screen is told: it is as if the power
    /// failed.
    void stop();

    /// Null between leaving one screen and making the next.
    Screen *front() const;
    QQuickItem *frontPage() const { return m_shown.page.get(); }
    /// The ids on the stack, the first screen first.
    QList<ScreenId> path() const;
    /// The screen on top of the stack has this id and was given these data.
    bool isOnTop(ScreenId id, const QVariant &data) const;

    void push(ScreenId id, const QVariant &data, Transition how) override;
    void replace(ScreenId id, const QVariant &data, Transition how) override;
    void pop(Transition how) override;
    void popToFirst(Transition how) override;

private:
    struct Entry {
        ScreenId id;
        QVariant data;
    };

    /// A screen with its page. The page goes first, since its bindings read the screen.
    struct Visit {
        std::unique_ptr<Screen> screen;
        std::unique_ptr<QQuickItem> page;
        void clear();
    };

    void entriesChanged(Transition how);
    void showTop();
    std::unique_ptr<QQuickItem> makePage(const QUrl &url, Screen *screen);
    QSizeF screenSize() const;
    void fitToStage();

    QQuickItem *m_stage = nullptr;
    std::vector<Entry> m_entries;
    std::map<QUrl, std::unique_ptr<QQmlComponent>> m_components;
    Visit m_shown;
    Visit m_slidingAway;
    /// Set while the top entry waits to be shown.
    std::optional<Transition> m_pending;
    PageTransition m_transition;
};
