#pragma once

#include "Replies.h"
#include "SharedState.h"
#include "settings/LVColors.h"

#include <optional>

namespace Cloud {

/// Holds the inspector's name, a CR and a line about the account. That it exists shows that the terms were
/// agreed to.
inline constexpr QLatin1String InspectorFile("in");

/// What the service tells the home screen.
struct StartData {
    /// Nothing for a login error and for a text without any "|".
    static std::optional<StartData> parse(const QString &reply);

    bool isLowOnSpace() const { return freeKB < 2048; }

    /// Separated by commas.
    QString inspectorNames;
    QString accountText;
    int freeKB = 0;
    /// As the service wrote it, since the gauge quotes it.
    QString percentUsed;
    /// Unknown when the reply names no minimum version.
    Account::Version version = Account::Version::Unknown;
    std::optional<LVColors> colors;
};

/// Asks for the start data and, whenever they come, puts them in force: names, free space, version state, the
/// inspector file and the palette. Settings that a screen is editing are neither dropped nor saved by that.
/// The handler runs afterwards, if its owner still lives; a reply that does not parse is ignored.
void refreshStartData(QObject *owner, Handler<StartData> handler);

struct FreeSpace {
    int kb = 0;
    /// The reply, when it refuses the account; otherwise empty.
    QString loginError;
};

/// Before an upload: reads the free space alone out of the start data, and stores it as
/// `g_cloudDriveFreeSpace`.
void requestFreeSpace(QObject *owner, Handler<FreeSpace> handler);
/// After an upload: `g_cloudDriveFreeSpace` takes the service's figure whenever it comes.
void refreshFreeSpace();

} // namespace Cloud
