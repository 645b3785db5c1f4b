#pragma once

class QGuiApplication;

/// Reads the command line, runs the application on this device's services, and gives the exit code.
int launch(QGuiApplication &application);
