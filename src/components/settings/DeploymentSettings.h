#pragma once

#include <QList>
#include <QString>

#include <optional>

// Places and characters are counted from 0.

/// Where the request form hides the account among its filler. The cloud service reads it by the same layout.
struct FormLayout {
    static constexpr int Pp1Length = 30;
    static constexpr int Pp2FillerLength = 10;
    static constexpr int Pp3Length = 20;
    static constexpr int Pp4HeadLength = 10;

    QString alphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789-.").repeated(3);
    /// One character.
    QString marker = QStringLiteral("_");
    QList<int> pp1Places{17};
    /// For the first two characters of the user name, then the first two of the password.
    QList<int> pp3Places{3, 14, 8, 18};
    /// For the first character of the user name.
    QList<int> pp4Places{6};
};

/// What the partner firm's server and the application have agreed of a good reply.
struct PartnerReplyLayout {
    /// The tens and the ones of the first number, then those of the second.
    QList<int> digitPlaces{2, 11, 7, 4};
    /// Each number less its amount is a shift.
    QList<int> amounts{23, 41};

    // Check k wants character checkCharacters[k] of its typed value at checkPlaces[k], moved by shift
    // checkShifts[k].
    QList<int> checkPlaces{40, 150, 70, 110, 20, 130, 90, 50, 120, 30, 100, 60, 140, 80};
    QList<int> checkShifts{0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0};
    QList<int> checkCharacters{0, 2, 3, 5, 0, 1, 4, 7, 9, 1, 0, 1, 0, 1};
};

/// What a deployment fixes and the inspector never sees. The defaults lead nowhere. docs/deployment.md
/// describes the file.
struct DeploymentSettings {
    static constexpr int AccountPageKeyLength = 257;

    /// The defaults, changed by what the INI file holds. Nothing, and a warning that says why, when the file
    /// cannot be read or holds an unknown key or an unusable value.
    static std::optional<DeploymentSettings> load(const QString &iniFile);
    /// Writes every setting, replacing the file.
    [[nodiscard]] bool save(const QString &iniFile) const;

    // A host may carry a port.
    QString cloudHost = QStringLiteral("cloud.lorvane.invalid");
    QString backupCloudHost = QStringLiteral("backup.lorvane.invalid");
    /// The maker's web site: terms, tutorials and support.
    QString webHost = QStringLiteral("www.lorvane.invalid");
    QString partnerHost = QStringLiteral("partner.invalid");
    /// The path of a PEM file to trust beside the system's certificates; may be empty.
    QString trustedCertificate;

    QString storeReviewPage = QStringLiteral("https://store.invalid/lorvane-inspector/reviews");
    QString socialPage = QStringLiteral("https://social.invalid/lorvane");
    QString supportEmail = QStringLiteral("support@lorvane.invalid");
    QString supportTelephone = QStringLiteral("555-0100");
    /// What the service gives as the e-mail address of an account that has none.
    QString generalContactEmail = QStringLiteral("info@lorvane.invalid");

    QString accountPageToken = QStringLiteral("0000000000000000000");
    /// Where the account page finds the first twelve characters of the password in `p1`.
    QList<int> accountPagePlaces{201, 14, 96, 233, 57, 128, 5, 172, 249, 39, 150, 81};

    FormLayout form;
    PartnerReplyLayout partnerReply;
};
