#pragma once

#include <QStringList>

#include <functional>
#include <vector>

/// What was measured, and what it is held against, in one unit.
struct Figures {
    double value = 0;
    double reference = 0;

    double ratio() const { return value / reference; }
};

/// Define one at namespace scope, and `bench NAME` runs it.
struct Benchmark {
    Benchmark(QString benchmarkName, QString figureUnit, double highestRatio,
              std::function<Figures()> measure);
    Q_DISABLE_COPY_MOVE(Benchmark)
    static const std::vector<const Benchmark *> &all();

    const QString name;
    const QString unit;
    const double target;
    const std::function<Figures()> run;
};

/// Sets up what it needs, and gives one measurement.
using Sample = std::function<double()>;

/// The medians of both. They are taken in turn, so that a busy machine weighs on both alike, and after a
/// first pair that only warms the caches.
Figures compare(const Sample &value, const Sample &reference, int runs = 9);

double millisecondsOf(const std::function<void()> &work);
/// How far the work raises the resident memory at its highest, in MB. Measure in a ChildTask, since a process
/// that has worked before reuses what it has freed.
double peakMemoryGrowthOf(const std::function<void()> &work);

/// Ends the run: a figure for work that failed would mean nothing.
void require(bool condition, const char *what);

/// A measurement that needs a fresh process. Define one at namespace scope.
class ChildTask {
public:
    using Work = std::function<double(const QStringList &arguments)>;
    static constexpr QLatin1String Option{"--child"};

    ChildTask(QString name, Work work);

    /// Starts this executable again and gives the figure that the work gave there.
    double run(const QStringList &arguments = {}) const;
    /// The other end of run(), for the arguments that follow Option.
    static void serve(QStringList arguments);

private:
    QString m_name;
};
