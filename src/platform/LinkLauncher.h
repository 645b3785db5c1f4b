#pragma once

#include <QUrl>

/// Hands a web page, an e-mail address or a telephone number to the program that the device has for it.
class LinkLauncher {
public:
    virtual ~LinkLauncher() = default;
    virtual void open(const QUrl &link) = 0;
};

class SystemLinkLauncher : public LinkLauncher {
public:
    void open(const QUrl &link) override;
};
