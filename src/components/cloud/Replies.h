#pragma once

#include <QString>

#include <functional>

class QObject;

/// One function for each exchange with the cloud service. docs/cloud-protocol.md describes the wire.
///
/// Each takes an owner and a handler. The handler runs at most once, from the event loop. It never runs when
/// the owner has been destroyed or when the status is outside 2xx, and there is no time-out. So to abandon a
/// request, destroy its owner. When the transport fails the handler does not run either, except for the
/// exchanges of a transfer, whose replies say that they were lost, and those that take a Lost. Only a file's
/// content may be of any size: any other reply is ended once it is too large, and taken for a failure of the
/// service.
namespace Cloud {

template <typename Reply>
using Handler = std::function<void(const Reply &)>;

/// Runs in place of the handler when the connection fails, for an exchange that tells of it.
using Lost = std::function<void()>;

/// A reply that either lets the caller go on or is a failure to show.
struct Outcome {
    bool ok = false;
    /// What to show for a failure: the service's own words, unless the function says otherwise.
    QString text;
    /// The connection failed, so the service said nothing: not ok, and no text.
    bool lost = false;
};

} // namespace Cloud
