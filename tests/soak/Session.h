#pragma once

#include "Oracle.h"

#include "Workday.h"

#include <QMap>

#include <random>

class QQuickItem;

inline const QString SettingsFile = "settings.xml";
/// A host besides those of the deployment where the test cloud answers, for the alternate cloud address.
inline const QString OtherCloudHost = "other-cloud.test";

/// Of the settings: one that the settings screen stores only when it is left by Done, the back button or the
/// back key. A deactivation leaves it in the settings in use, and a screen that covers the settings drops it.
bool waitsForLeaving(const Input &input);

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

    /// The roads out of a screen that a journey takes. Done and the back button are those of the title bar.
    enum class Leave {
        BackKey,
        Next,
        Previous,
        Swipe,
        Home,
        PictureHub,
        Deactivation,
        Turn,
        Restart,
        Done,
        BackButton
    };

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
    /// Ends the application as a crash would and starts it again; signing out, as on a device that nobody
    /// has signed in on, or else signed in again if it was signed out.
    void relaunch(bool signingOut);
    void openAnInspection();

    // The checks.
    void deactivate();
    void compareWithFile(bool changed);
    /// Every input that a save could write must be in its file.
    void checkWritten(const QString &when);
    /// The settings of the record that the way taken has written must be in the settings file and the
    /// protected store; with `sizesWritten`, also those that wait for the settings screen's own way out.
    void checkSettings(const QString &when, bool sizesWritten);
    /// A write of the settings file that the session made fail leaves the file as it was, and the settings
    /// in use are read again from it, so what the record holds of them may be gone.
    void excuseFailedSettingsWrites();
    /// The test cloud takes the account that the device has stored, so that the session stays signed in.
    void followTheStoredAccount();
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
    void changeSettings();
    bool dragSlider(const QString &slider, bool toTheEnd);
    bool chooseInspector();
    bool changeCloudAddress();
    void giveSetting(Input::Place place, const QString &field, const QString &value);
    /// Counts the settings that the journey gave, by the road it now takes.
    void countSettings(const QString &road);
    void supportJourney();
    /// The name of a control in reach that begins so: some end in the font size.
    QString inReach(const QString &start);
    /// Brings the screen to the front by the road that the app has to it: by its control on the screen
    /// that opens it, and into an inspection by the session's short cut. False if the road is closed now.
    bool reach(ScreenId id);
    void visitJourney();
    /// Leaves the screen in front by one of the roads, and ends the journey with a check of the files.
    void leaveBy(const QList<Leave> &roads);
    void takeRoad(Leave road);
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
    /// How often the settings journey left each setting that it gave by each road: by road, then setting.
    QMap<QString, QMap<QString, int>> m_settingRoads;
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
    /// The failed writes of the settings file that the record has made up for.
    int m_settingsFailuresExcused = 0;
    /// The open inspection was written during the deactivation.
    bool m_inspectionTried = false;
    /// The settings and the inspector file while the session plays a device that nobody has signed in on.
    QList<QByteArray> m_signedIn;
    int m_signedOutSteps = 0;
};
