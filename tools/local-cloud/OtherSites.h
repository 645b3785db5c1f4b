#pragma once

#include <QByteArray>

#include <optional>

struct DeploymentSettings;
struct ServiceAccount;
struct ServiceRequest;

/// All that lies outside the service's scripts: the probes, the account page, the maker's web site and the
/// partner firm's server. Nothing for a page that does not exist.
std::optional<QByteArray> answerOtherSites(const ServiceRequest &request, const ServiceAccount &account,
                                           const DeploymentSettings &deployment);
