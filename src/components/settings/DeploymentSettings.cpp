/*
 * Reads and writes the deployment's settings as an INI file. forEachKey() ties each INI key to a
 * member of the settings it is given and hands every pair to a visitor: load() lets the entries
 * check and take values, save() lets them give their values. A member without an entry there is
 * neither read nor saved. load() begins with the defaults and gives either complete settings or
 * none.
 */
#include "DeploymentSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>

namespace {

// Excluding the slash and the at sign admits a bare host such as "host:8080" but no scheme, path
// or user name.
constexpr char Host[] = R"([^\s/?#@]+)";
constexpr char WebPage[] = R"(https://\S+)";
constexpr char AnyText[] = ".*";

struct TextKey {
    const char *key;
    // Refers to a member of the visited settings, so an entry must not outlive them.
    QString &value;
    const char *pattern;

    QVariant stored() const { return value; }

    bool take(const QStringList &items) const
    {
        // QSettings splits an unquoted value at its commas, so the parts are joined again. The
        // value is assigned before it is tested; load() discards the whole settings when the test
        // fails.
        value = items.join(',');
        // Anchored, so the whole value must match and not just a part of it.
        return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch();
    }
};

/// A list must be as long as its default.
struct NumbersKey {
    enum Kind { Places, Numbers }; ///< No two places may be the same.

    const char *key;
    QList<int> &value;
    Kind kind;
    // Exclusive: with a limit of 2 only 0 and 1 pass.
    int limit;

    QVariant stored() const
    {
        // Given as a list of texts, the form in which take() gets it back.
        QStringList items;
        for (const int number : value)
            items.append(QString::number(number));
        return items;
    }

    bool take(const QStringList &items) const
    {
        // The member still holds its default here, which is what sets the required length.
        if (items.size() != value.size())
            return false;
        for (qsizetype i = 0; i < items.size(); ++i) {
            bool isNumber = false;
            value[i] = items[i].toInt(&isNumber);
            if (!isNumber || value[i] < 0 || value[i] >= limit)
                return false;
        }
        // The set drops duplicates: 3, 14, 3, 18 leaves three of four places and is refused.
        return kind == Numbers || QSet<int>(value.cbegin(), value.cend()).size() == value.size();
    }
};

// The visitor is called with two entry types, so it must be generic.
void forEachKey(DeploymentSettings &settings, const auto &visit)
{
    constexpr int longestReply = 1'000'000;
    FormLayout &form = settings.form;
    PartnerReplyLayout &partner = settings.partnerReply;

    const TextKey texts[] = {
        {"hosts/cloud", settings.cloudHost, Host},
        {"hosts/backupCloud", settings.backupCloudHost, Host},
        {"hosts/web", settings.webHost, Host},
        {"hosts/partner", settings.partnerHost, Host},
        {"hosts/trustedCertificate", settings.trustedCertificate, AnyText},
        {"contact/storeReviewPage", settings.storeReviewPage, WebPage},
        {"contact/socialPage", settings.socialPage, WebPage},
        {"contact/supportEmail", settings.supportEmail, AnyText},
        {"contact/supportTelephone", settings.supportTelephone, AnyText},
        {"contact/generalEmail", settings.generalContactEmail, AnyText},
        {"accountPage/token", settings.accountPageToken, "[a-z0-9]{19}"},
        {"form/alphabet", form.alphabet, "[ -~]+"},
        {"form/marker", form.marker, "[ -~]"},
    };

    // For places, the limit is the length of the text they point into, so that no place lies
    // beyond its end.
    const NumbersKey numbers[] = {
        {"accountPage/places", settings.accountPagePlaces, NumbersKey::Places,
         DeploymentSettings::AccountPageKeyLength},
        {"form/pp1Places", form.pp1Places, NumbersKey::Places, FormLayout::Pp1Length},
        {"form/pp3Places", form.pp3Places, NumbersKey::Places, FormLayout::Pp3Length},
        {"form/pp4Places", form.pp4Places, NumbersKey::Places, FormLayout::Pp4HeadLength},
        {"partnerReply/digitPlaces", partner.digitPlaces, NumbersKey::Places, longestReply},
        {"partnerReply/amounts", partner.amounts, NumbersKey::Numbers, 100},
        {"partnerReply/checkPlaces", partner.checkPlaces, NumbersKey::Numbers, longestReply},
        {"partnerReply/checkShifts", partner.checkShifts, NumbersKey::Numbers, 2},
        {"partnerReply/checkCharacters", partner.checkCharacters, NumbersKey::Numbers, 10},
    };
    for (const TextKey &entry : texts)
        visit(entry);
    for (const NumbersKey &entry : numbers)
        visit(entry);
}

} // namespace

std::optional<DeploymentSettings> DeploymentSettings::load(const QString &iniFile)
{
    const QFileInfo file(iniFile);
    const QSettings ini(iniFile, QSettings::IniFormat);
    // Starts with every key in the file; each one that an entry accepts is struck off. What
    // remains is unknown or unusable. A key that the file lacks is never listed and keeps its
    // default.
    QStringList refused = ini.allKeys();
    if (!file.isFile() || !file.isReadable() || ini.status() != QSettings::NoError) {
        qWarning("%s cannot be read as an INI file.", qUtf8Printable(iniFile));
        return std::nullopt;
    }

    DeploymentSettings settings;
    forEachKey(settings, [&](const auto &entry) {
        if (ini.contains(entry.key) && entry.take(ini.value(entry.key).toStringList()))
            refused.removeOne(entry.key);
    });
    if (!refused.isEmpty()) {
        qWarning("%s: unknown key or unusable value: %s", qUtf8Printable(iniFile),
                 qUtf8Printable(refused.join(", ")));
        return std::nullopt;
    }
    // A relative path counts from the INI file's folder, not from the working directory; an
    // absolute one stays as it is.
    if (!settings.trustedCertificate.isEmpty())
        settings.trustedCertificate = file.dir().absoluteFilePath(settings.trustedCertificate);
    return settings;
}

bool DeploymentSettings::save(const QString &iniFile) const
{
    QSettings ini(iniFile, QSettings::IniFormat);
    ini.clear();
    // The entries need references to changeable members, which this const method can only offer on
    // a copy.
    DeploymentSettings settings = *this;
    forEachKey(settings, [&](const auto &entry) { ini.setValue(entry.key, entry.stored()); });
    // Writes now, so that status() also tells of a failure to write.
    ini.sync();
    return ini.status() == QSettings::NoError;
}
