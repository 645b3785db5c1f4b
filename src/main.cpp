/*
 * Creates the Qt application, then returns launch()'s result as exit code.
 */
#include "Launcher.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    return launch(application);
}
