#pragma once

#include "Replies.h"

/// Finds out whether the user is a client of the partner firm, and with which account there: at once from the
/// stored record, and for an "OW_" user again when the service has answered.
void determineOstwickSelectStatus();

/// What the intake form sends to the partner firm's server.
struct OWClientInfo {
    /// Takes the partner account that is known at this moment.
    OWClientInfo();

    QString owName;
    QString owPass;
    QString clientName;
    QString clientEmail;
    QString propertyAddress;
    QString propertyCity;
    QString propertyState;
    QString propertyZip;
};

namespace Cloud {

/// A good reply repeats fourteen characters of what was sent, at agreed places. The text of a failure is the
/// whole "Error #OW 1211" message of the first check that failed.
void sendClientInfo(const OWClientInfo &info, QObject *owner, Handler<Outcome> handler);

} // namespace Cloud
