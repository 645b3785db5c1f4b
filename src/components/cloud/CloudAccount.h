#pragma once

#include "Replies.h"

#include <QStringList>

/// The host of every cloud request: the one in the settings, or else the deployment's own.
QString g_GetCloudAddress();

/// The chosen inspector while the account's names hold that name or are not known yet; otherwise all of the
/// account's names, separated by commas.
QString g_GetInspectorName();

namespace Cloud {

/// Whether the service knows the account that the settings hold now, saved or not.
void validateLogin(QObject *owner, Handler<bool> handler);

/// Stores the reply as `g_sInspectorNameString`, unless it is too large to be read, then hands over
/// inspectorNames().
void requestInspectorNames(QObject *owner, Handler<QStringList> handler);
/// The account's inspector names as last heard: in their order, untrimmed, without the empty ones.
QStringList inspectorNames();

/// The terms of use from the maker's web site; a partner client has terms of its own.
void requestTerms(QObject *owner, Handler<QString> handler);

/// The account's e-mail address; empty when it has several. The handler is not called when the service has no
/// address to offer.
void requestInspectorEmail(QObject *owner, Handler<QString> handler);
/// The message is sent even when the owner is destroyed first.
void sendSupportMessage(const QString &text, QObject *owner, Handler<Outcome> handler);

} // namespace Cloud
