#pragma once

#include "Screen.h"

/// The first screen.
class MainHomeView : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack makes screens.")
};
