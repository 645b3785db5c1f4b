/*
 * Registers benchmarks and child tasks as their namespace-scope objects are constructed, and
 * supplies the tools that measure for them. compare() runs two samples in turn and gives their
 * medians as Figures. Work that needs a fresh process goes through ChildTask: run() starts this
 * executable again with the task's name, serve() looks that name up there and prints the figure,
 * and run() reads it back from the child's standard output. A step that fails ends its process
 * through require() or qFatal().
 */
#include "Benchmark.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// Inside functions, since registrations run before main(), in no known order.

std::vector<const Benchmark *> &benchmarks()
{
    static std::vector<const Benchmark *> registered;
    return registered;
}

QHash<QString, ChildTask::Work> &childTasks()
{
    static QHash<QString, ChildTask::Work> registered;
    return registered;
}

double median(std::vector<double> samples)
{
    // The samples are a copy, so sorting leaves the caller's order alone. There must be at least
    // one: of 9, index 4 is the middle, and an even count gives the upper of the middle two.
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

// A field's line holds its name, a number and "kB", where a kB is 1024 bytes. Once the runs of
// blanks are collapsed, item 1 is the number, so 2048 kB gives 2.097 MB.
double statusMegabytes(QByteArrayView field)
{
    QFile status("/proc/self/status");
    require(status.open(QIODevice::ReadOnly), "reading the memory status");
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.simplified().split(' ').value(1).toDouble() * 1024 / 1e6;
    }
    qFatal("The memory status has no %s", field.data());
}

} // namespace

Benchmark::Benchmark(QString benchmarkName, QString figureUnit, double highestRatio,
                     std::function<Figures()> measure)
    : name(std::move(benchmarkName))
    , unit(std::move(figureUnit))
    , target(highestRatio)
    , run(std::move(measure))
{
    // Only the address is kept, so the object must outlive every use of the list.
    benchmarks().push_back(this);
}

const std::vector<const Benchmark *> &Benchmark::all()
{
    return benchmarks();
}

Figures compare(const Sample &value, const Sample &reference, int runs)
{
    value();
    reference();
    std::vector<double> values;
    std::vector<double> references;
    for (int run = 0; run < runs; ++run) {
        values.push_back(value());
        references.push_back(reference());
    }
    return {median(values), median(references)};
}

double millisecondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double peakMemoryGrowthOf(const std::function<void()> &work)
{
    // "5" sets the peak back to what is resident now. Where that is refused, an earlier peak can only make
    // the figure worse.
    QFile peak("/proc/self/clear_refs");
    if (peak.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        peak.write("5");
    const double before = statusMegabytes("VmRSS:");
    work();
    return statusMegabytes("VmHWM:") - before;
}

void require(bool condition, const char *what)
{
    if (!condition)
        qFatal("The benchmark failed at %s.", what);
}

ChildTask::ChildTask(QString name, Work work)
    : m_name(std::move(name))
{
    childTasks().emplace(m_name, std::move(work));
}

double ChildTask::run(const QStringList &arguments) const
{
    QProcess child;
    // The child's error messages pass straight through, while its standard output is kept for the
    // figure alone.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList{Option, m_name} + arguments);
    bool gaveFigure = false;
    // No time limit, since the default of 30 seconds could cut a long measurement short.
    child.waitForFinished(-1);
    // A child that ended before printing leaves no number here, which the check below turns into a
    // failure.
    const double figure = child.readAllStandardOutput().toDouble(&gaveFigure);
    require(gaveFigure, "a child process");
    return figure;
}

void ChildTask::serve(QStringList arguments)
{
    // An unknown name gives an empty function, which the check stops before it is called.
    const Work work = childTasks().value(arguments.value(0));
    require(bool(work), "finding the child's task");
    arguments.removeFirst();
    std::fputs(QByteArray::number(work(arguments), 'f').constData(), stdout);
}
