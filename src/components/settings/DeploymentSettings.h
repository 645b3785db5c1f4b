#pragma once

#include <QString>

/// What a deployment fixes and the inspector never sees. The defaults lead nowhere.
struct DeploymentSettings {
    QString cloudHost = QStringLiteral("cloud.lorvane.invalid");
};
