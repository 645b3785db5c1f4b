#pragma once

#include "HttpClient.h"

#include <QMap>
#include <QString>

/// A request as the service sees it, whichever way it came.
struct ServiceRequest {
    explicit ServiceRequest(const HttpRequest &request);

    QString text(const QString &field) const { return QString::fromUtf8(fields.value(field)); }

    QUrl url;
    bool isPost = false;
    /// The script's name without folder, "vxa_" and extension: "get_start_data", "ruthere".
    QString exchange;
    /// The decoded fields of the form, or of the query when there is no form.
    QMap<QString, QByteArray> fields;
};

/// Ends a request, at once or later: with a reply, or by cutting the connection.
using Respond = std::function<void(const std::optional<HttpReply> &)>;
using Receiver = std::function<void(const ServiceRequest &, const Respond &)>;
