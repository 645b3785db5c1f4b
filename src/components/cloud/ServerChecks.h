#pragma once

#include "Replies.h"
#include "SharedState.h"

namespace Cloud {

/// What the lowest version that the service accepts means for this program; Unknown for 0 or less.
Account::Version judgeVersion(double minimumVersion);

/// Unknown for a reply that is no number above 0. Recording the verdict is left to the caller.
void requestMinimumAppVersion(QObject *owner, Handler<Account::Version> handler);

// The probes carry the form of an empty account: a host that is typed in may be anybody's.

/// The first probe of another host: whether it is a server of the cloud service. An error page counts as a
/// reply here, and says that it is not.
void probeIsCloudServer(const QString &host, QObject *owner, Handler<bool> handler);
/// The second probe: whether that server is on line now.
void probeIsOnline(const QString &host, QObject *owner, Handler<bool> handler);

} // namespace Cloud
