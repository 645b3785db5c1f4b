#pragma once

#include "Oracle.h"

#include "Workday.h"

#include <QMap>

#include <random>

class QQuickItem;

inline const QString SettingsFile = "settings.xml";

/// Ends the program with the message and where the session was.
[[noreturn]] void brokenPromise(const QString &what);
void failOnWarnings(QtMsgType type, const QMessageLogContext &, const QString &message);

/// A seeded session of the real application: random touches, and journeys with a known end that the oracle
/// records and checks.
class Session : public Workday {
public:
    explicit Session(unsigned seed);

    /// Starts the storage's failures, which fail only the steps that the session orders.
    void start();
    /// A random action, or a journey of several steps.
    void play();
    int steps() const { return m_step; }

    /// Every screen has a way back to the home screen, whatever is open on it. On a device that nobody has
    /// signed in on, the home screen sends the inspector on to signing in, whose second screen the back key
    /// does not leave.
    void findTheWayHome();
    void report() const;

    /// The roads out of a screen that a journey takes.
    enum class Leave { BackKey, Next, Previous, Swipe, Home, PictureHub, Deactivation, Turn, Restart };

private:
    /// What random touches on a screen may change.
    enum Reach { Nothing = 0, SelectedCategory = 1, Document = 2, Library = 4, Settings = 8, Files = 16 };

    int pick(int count) { return std::uniform_int_distribution(0, count - 1)(m_random); }
    template <typename T>
    const T &pickOf(const QList<T> &list)
    {
        return list.at(pick(int(list.size())));
    }
    QString screenName() const;
    /// Counts a step on the screen in front and says what it does, for the message that may end the session.
    void begin(const QString &what);

    // Random steps: touches that the oracle cannot follow, and the app's life.
    void randomStep();
    void touching(void (Session::*touch)());
    int reachOf(ScreenId screen) const;
    void forgetWhatTouchesReach(int reach, const QString &why);
    void countSupportMessages();
    QList<QQuickItem *> reachable();
    std::optional<QPointF> somewhere();
    void tapSomething();
    void doubleTapSomething();
    void typeSomething();
    void scroll();
    void holdSomething();
    void pressBack() { back(); }
    void swipeSomewhere();
    QString randomText();
    void breakTheService();
    void breakTheStorage();
    bool fails(FlakyStorage::Step step, const QString &name);
    void restart();
    void openAnInspection();

    // The checks.
    void deactivate();
    void compareWithFile(bool changed);
    /// Every input that a save could write must be in its file.
    void checkWritten(const QString &when);
    void forgetTheUnnamed();
    /// After a crash: every input that a save wrote must still be in its file.
    void checkAfterCrash();
    /// Opens the screens of a few recorded inputs and looks at what they show.
    void checkShown(const QList<Input> &inputs);

    // Journeys.
    void journey();
    void playJourney();
    bool intoTheInspection();
    /// Of the open inspection: a category that no other shares the name of.
    std::shared_ptr<Category> someCategory();
    std::shared_ptr<CategoryLine> someLine(const std::function<bool(const CategoryLine &)> &fits);
    bool openEditorOf(const CategoryLine &line);
    void lineJourney();
    void answerSomething(const CategoryLine &line);
    void leaveEditor();
    void signatureJourney();
    void disclaimerJourney();
    void techNoteJourney();
    void finalCommentsJourney();
    void costEstimateJourney();
    void phraseListJourney();
    void markupJourney();
    void coverPageJourney();
    void settingsJourney();
    void supportJourney();
    void visitJourney();
    /// Leaves the screen in front by one of the roads, and ends the journey with a check of the files.
    void leaveBy(const QList<Leave> &roads);
    void endJourney(Leave road);

    QString token();
    Input input(Input::Place place, const QString &field, const QString &value);
    /// The name of the open inspection's category that holds the line.
    QString categoryOf(const CategoryLine &line) const;
    Input lineInput(const CategoryLine &line, const QString &field, const QString &value);
    void give(Input input);
    /// A journey's touches: each is a step, and each does nothing and says false if the control is out of
    /// reach.
    bool touchable(const Target &target);
    bool touch(const Target &target);
    bool fillField(const Target &field, const QString &text);
    void openCategoryScreen(const std::shared_ptr<Category> &category, const char *button, ScreenId id,
                            const QVariant &data);

public:
    /// How many steps began on each screen, and how many journeys of each kind were played.
    QMap<QString, int> m_visits;
    QMap<QString, int> m_journeys;
    /// Tells each step as it begins.
    bool trace = false;

private:
    std::mt19937 m_random;
    unsigned m_seed;
    int m_step = 0;
    int m_tokens = 0;
    /// What the journey being played has given, for the look at its screens at the end.
    QList<Input> m_journeyInputs;
    bool m_journeyEnded = false;
    Oracle m_oracle;
    qsizetype m_supportMessages = 0;
    FlakyStorage::Step m_failingStep = FlakyStorage::Step::Open;
    int m_failures = 0;
    /// Files whose last write failed and that nothing has replaced since.
    QSet<QString> m_unsaved;
    /// How many writes of each failed.
    QMap<QString, int> m_failedWrites;
    /// The open inspection was written during the deactivation.
    bool m_inspectionTried = false;
    /// The settings and the inspector file while the session plays a device that nobody has signed in on.
    QList<QByteArray> m_signedIn;
    int m_signedOutSteps = 0;
};
