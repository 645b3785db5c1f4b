// soak [--seed N] [--steps N] [--trace]: works the real application with seeded random touches, typing, back
// keys, turns of the screen, deactivations, restarts, server faults and failing writes, and with journeys
// that give answers on the screens made for them and leave by one of their roads. It stops at the first
// broken promise:
// - a crash (run it under the sanitizers) or a QML warning;
// - a screen from which the back key finds no way home;
// - a screen of an inspection in front with none open, where only a road of the soak's own can lead;
// - a stored document that does not parse;
// - at a deactivation, an answer that the screen in front or the selected category still held, or that the
//   model held and the file lacks;
// - an input of the session's own record (Oracle.h) that its file (or the protected store) lacks at a save
//   that could write it, or after a restart, or that its screen does not show when opened again.
// The same seed plays the same session again. At the end it tells how often each screen was in front.

#include "Session.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption seedOption("seed", "The session to play.", "N", "1");
    const QCommandLineOption stepsOption("steps", "How many steps it has.", "N", "2000");
    const QCommandLineOption traceOption("trace", "Tell each step as it begins.");
    parser.addOptions({seedOption, stepsOption, traceOption});
    parser.process(application);
    const unsigned seed = parser.value(seedOption).toUInt();
    const int steps = parser.value(stepsOption).toInt();

    Session session(seed);
    session.trace = parser.isSet(traceOption);
    qInstallMessageHandler(failOnWarnings);
    session.start();
    while (session.steps() < steps)
        session.play();
    session.findTheWayHome();
    std::printf("soak: %d steps of session %u kept every promise.\n", session.steps(), seed);
    session.report();
    // The leak checker ends the program before the buffers would be written out.
    std::fflush(stdout);
    return 0;
}
