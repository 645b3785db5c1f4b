#pragma once

#include "Constants.h"

#include <QString>

struct FormLayout;
struct ServiceRequest;

/// The one account of the local cloud, and what the service says about it.
struct ServiceAccount {
    /// The same account as a client of the partner firm signs in with.
    QString partnerEditionName() const { return "OW_" + userName; }
    bool hasName(const QString &name) const { return name == userName || name == partnerEditionName(); }
    /// Whether the request's form is laid out properly and carries this account.
    bool isCarriedBy(const ServiceRequest &request, const FormLayout &layout) const;

    QString userName = QStringLiteral("inspector");
    QString password;
    /// Separated by commas.
    QString inspectorNames = QStringLiteral("Sample Inspector,Second Inspector");
    QString company = QStringLiteral("Sample Inspections");
    QString email = QStringLiteral("inspector@example.invalid");
    qint64 quotaKB = 512 * 1024;
    int minimumVersion = Constants::PROGRAM_VERSION;
    /// The palette field of the start data; empty for none.
    QString colorSet;

    /// The account on the partner firm's server.
    QString partnerUserName = QStringLiteral("franchise");
    QString partnerPassword;
};
