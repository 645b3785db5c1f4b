// bench [--json FILE] [NAME...] runs the named benchmarks, or all, and prints a table.

#include "Benchmark.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace {

// No names choose every benchmark, and one unknown name chooses none, which main() takes as a
// failure before anything has run. Otherwise the order given is kept, and a name given twice runs
// twice.
std::vector<const Benchmark *> named(const QStringList &names)
{
    std::vector<const Benchmark *> chosen;
    for (const QString &name : names) {
        const auto found = std::ranges::find(Benchmark::all(), name, &Benchmark::name);
        if (found == Benchmark::all().end()) {
            std::fprintf(stderr, "There is no benchmark %s.\n", qPrintable(name));
            return {};
        }
        chosen.push_back(*found);
    }
    return names.isEmpty() ? Benchmark::all() : chosen;
}

QJsonObject runAndPrint(const std::vector<const Benchmark *> &benchmarks)
{
    std::printf("%-16s %10s %10s %-4s %7s %8s\n", "name", "value", "reference", "unit", "ratio", "at most");
    QJsonObject results;
    for (const Benchmark *benchmark : benchmarks) {
        const Figures figures = benchmark->run();
        // A ratio equal to the limit still passes: 30 against 10 meets a limit of 3. A miss is
        // only marked in the table and does not change the exit code.
        std::printf("%-16s %10.2f %10.2f %-4s %7.2f %8g%s\n", qPrintable(benchmark->name), figures.value,
                    figures.reference, qPrintable(benchmark->unit), figures.ratio(), benchmark->target,
                    figures.ratio() <= benchmark->target ? "" : "  MISSED");
        // Shows each row as soon as it is measured, even when the output goes to a pipe or a file.
        std::fflush(stdout);
        // Keyed by name, so a benchmark that ran twice keeps its last figures.
        results[benchmark->name] = QJsonObject{
            {"value", figures.value}, {"reference", figures.reference}, {"ratio", figures.ratio()}};
    }
    return results;
}

// QSaveFile replaces the target only on commit(), so a failed write leaves an earlier file as it
// was.
bool writeJson(const QString &path, const QJsonObject &results)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(results).toJson()) > 0
           && file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    // Both must be set before the application object and the first window exist, since Qt reads
    // them then. They let the benchmarks draw without a display or a graphics card.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);

    const QStringList arguments = QCoreApplication::arguments();
    // Handled before the parser, which does not know this option and would end the child with an
    // error. mid(2) drops the program's path and the option, leaving the task's name first, as
    // serve() expects.
    if (arguments.value(1) == ChildTask::Option) {
        ChildTask::serve(arguments.mid(2));
        return EXIT_SUCCESS;
    }

    const QCommandLineOption json("json", "Writes the figures to <file> as well.", "file");
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption(json);
    parser.addPositionalArgument("name", "A benchmark to run; all run when none is named.", "[name...]");
    parser.process(arguments);

    const auto benchmarks = named(parser.positionalArguments());
    if (benchmarks.empty())
        return EXIT_FAILURE;
    const QJsonObject results = runAndPrint(benchmarks);
    // Without the option nothing is written and the condition holds.
    require(!parser.isSet(json) || writeJson(parser.value(json), results), "writing the figures");
    return EXIT_SUCCESS;
}
