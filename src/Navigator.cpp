/*
 * Keeps the stack as plain ids with their data and builds a screen and a page for the top entry
 * alone. A change to the stack goes through entriesChanged(), which leaves the current screen and
 * queues showTop(); that makes the new screen and page and hands both pages to the transition.
 * m_pending is set between the two steps, so several changes in one turn of the event loop end in
 * a single showing.
 */
#include "Navigator.h"

#include "ScreenTable.h"

#include "App.h"
#include "Keyboard.h"
#include "Screen.h"
#include "Theme.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

void Navigator::Visit::clear()
{
    page.reset();
    screen.reset();
}

Navigator::Navigator()
{
    connect(&m_transition, &PageTransition::finished, this, [this] { m_slidingAway.clear(); });
}

Navigator::~Navigator() = default;

void Navigator::start(QQuickItem *stage, ScreenId first)
{
    m_stage = stage;
    connect(stage, &QQuickItem::widthChanged, this, &Navigator::fitToStage);
    connect(stage, &QQuickItem::heightChanged, this, &Navigator::fitToStage);
    connect(&app().styles, &Styles::changed, this, &Navigator::fitToStage);
    push(first, {}, Transition::None);
}

void Navigator::stop()
{
    m_stage->disconnect(this);
    // A showTop() that is still queued finds this empty and returns, instead of reading an empty
    // stack.
    m_pending.reset();
    // Its finished signal clears m_slidingAway too, so both pages are gone before the components
    // they were made from.
    m_transition.finish();
    m_shown.clear();
    m_components.clear();
    m_entries.clear();
}

Screen *Navigator::front() const
{
    // Read from the shared state, because m_shown still holds the old screen while a change is
    // pending.
    return qobject_cast<Screen *>(app().g_CurrentViewInContext);
}

QList<ScreenId> Navigator::path() const
{
    QList<ScreenId> ids;
    for (const Entry &entry : m_entries)
        ids.append(entry.id);
    return ids;
}

bool Navigator::isOnTop(ScreenId id, const QVariant &data) const
{
    return !m_entries.empty() && m_entries.back().id == id && m_entries.back().data == data;
}

void Navigator::push(ScreenId id, const QVariant &data, Transition how)
{
    m_entries.push_back({id, data});
    entriesChanged(how);
}

void Navigator::replace(ScreenId id, const QVariant &data, Transition how)
{
    // Needs an entry to replace. start() pushes the first one, and pop() and popToFirst() keep it.
    m_entries.back() = {id, data};
    entriesChanged(how);
}

void Navigator::pop(Transition how)
{
    if (m_entries.size() < 2)
        return;
    m_entries.pop_back();
    entriesChanged(how);
}

void Navigator::popToFirst(Transition how)
{
    if (m_entries.size() < 2)
        return;
    m_entries.resize(1);
    entriesChanged(how);
}

/// The entries change before the screen is left, so a warning raised on its way out lands on top of the
/// stack.
void Navigator::entriesChanged(Transition how)
{
    // If a change was already waiting, the screen has been left and showTop() is queued, so only
    // the transition is updated. A push with SlideLeft and then a pop with None show the top once,
    // with None.
    if (std::exchange(m_pending, how))
        return;
    QMetaObject::invokeMethod(this, &Navigator::showTop, Qt::QueuedConnection);

    if (Screen *leaving = front()) {
        QGuiApplication::inputMethod()->commit(); // A word still being composed is part of the answer.
        leaving->leave();
    }
    if (m_shown.page) {
        // Ends the presses that other fingers still hold. The page shields itself from new ones; left
        // disabled, it would slide away greyed.
        m_shown.page->setEnabled(false);
        m_shown.page->setEnabled(true);
    }
    app().keyboard.hide();
}

void Navigator::showTop()
{
    if (!m_pending)
        return;
    // Emptied before the screen is made, so a value found after enter() means that the new screen
    // changed the stack. It is then dropped without a page, and the old page stays until the next
    // showTop().
    const Transition how = *std::exchange(m_pending, std::nullopt);
    // A copy, since the new screen may change the stack and so move or remove the entry.
    const Entry top = m_entries.back();
    const ScreenRecipe &recipe = recipeFor(top.id);

    std::unique_ptr<Screen> screen = recipe.make(top.id, top.data);
    screen->setSize(screenSize());
    screen->enter();
    if (m_pending)
        return; // It has opened another screen in its place.

    // Empties m_slidingAway first; assigning over a filled Visit would destroy its screen before
    // its page.
    m_transition.finish();
    m_slidingAway = std::exchange(m_shown, {std::move(screen), nullptr});
    m_shown.page = makePage(recipe.page, m_shown.screen.get());
    // Comes last, because without an animation it finishes at once and clears m_slidingAway.
    m_transition.start(how, m_slidingAway.page.get(), m_shown.page.get());
}

std::unique_ptr<QQuickItem> Navigator::makePage(const QUrl &url, Screen *screen)
{
    std::unique_ptr<QQmlComponent> &component = m_components[url];
    if (!component)
        component = std::make_unique<QQmlComponent>(qmlEngine(m_stage), url);

    // The unique_ptr owns the screen, so the QML engine must not collect it.
    QQmlEngine::setObjectOwnership(screen, QQmlEngine::CppOwnership);
    QObject *page = component->createWithInitialProperties({{"view", QVariant::fromValue(screen)},
                                                            {"parent", QVariant::fromValue(m_stage)},
                                                            {"width", m_stage->width()},
                                                            {"height", m_stage->height()}});
    if (!page)
        qFatal("%s", qPrintable(component->errorString()));
    return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem *>(page));
}

QSizeF Navigator::screenSize() const
{
    // A stage 800 high under a title bar of 50 leaves 750; a stage lower than the bar gives 0, not
    // a negative height.
    return m_stage->size().shrunkBy(QMarginsF(0, Theme::titleBarHeight(), 0, 0)).expandedTo({0, 0});
}

void Navigator::fitToStage()
{
    // While a change waits, showTop() will size the next screen itself.
    if (!m_shown.page || m_pending)
        return;
    m_shown.screen->setSize(screenSize());
    m_shown.page->setSize(m_stage->size());
}
