#pragma once

#include "LineRows.h"
#include "WalkthroughLesson.h"

#include "Timer.h"

#include <functional>
#include <memory>

class Category;
class CategoryLine;

/// The category editor's steps of the guided first use, on the sample category. On the way in it points at
/// "Driveway:", whose editor the walkthrough goes on in. On the way back it plays a demonstration on the
/// rows of "Walks:" and "Steps/Stoops: ": double taps on a description, then holds of a description, a
/// rating and a note; then it points at Back.
///
/// While it limits the screen the plain rating, description and note rows give their taps to it.
class EditCategoryWalkthrough : public WalkthroughLesson, public LineRows::Lock {
    Q_OBJECT
public:
    static const QString TargetLine;
    static constexpr Clock::Duration DemonstrationTick = 200ms;

    /// `openLine` opens the line's editor, as a tap on its row does when the walkthrough is off.
    EditCategoryWalkthrough(Screen &screen, LineRows &rows, const Category &category,
                            std::function<void(int ordinal)> openLine);

    void start();
    bool isDemonstrating() const { return timerWalkThroughDemo.isRunning(); }

    bool bDisableBecauseOfWalkthrough() const override
    {
        return WalkthroughLesson::bDisableBecauseOfWalkthrough();
    }
    void testLineSelected(const QString &prompt, int ordinal) override;
    void noteMouseDown() override;

protected:
    void stopped() override;

private:
    void tick();
    void closingStep();
    void pointAt(const std::shared_ptr<CategoryLine> &line, const char *cell);

    LineRows &m_rows;
    std::function<void(int)> m_openLine;
    /// The lines that the demonstration plays on; null when the category lacks one.
    std::shared_ptr<CategoryLine> m_walks;
    std::shared_ptr<CategoryLine> m_steps;
    Timer timerWalkThroughDemo;
    int m_ticks = 0;
};
