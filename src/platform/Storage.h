#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// Takes the next run of bytes; false gives up.
using ByteSink = std::function<bool(QByteArrayView)>;
/// Hands a whole content to a sink, run by run; false when the sink or the source gave up.
using ByteSource = std::function<bool(const ByteSink &)>;

/// The application's private, flat folder of files.
///
/// Names come from documents and from the network, so every operation fails on a name that is not plain.
/// The operations are virtual for the tests, which make each of them fail in turn.
class Storage {
public:
    enum class Durability {
        Cached, ///< For files that can be made again.
        OnDisk, ///< The write succeeds only once the disk has the bytes.
    };

    explicit Storage(QString directory);
    virtual ~Storage() = default;

    /// False for "", "." and "..", and for a name with a slash, a backslash or NUL.
    static bool isPlainName(QStringView name);

    QString directory() const { return m_directory; }
    /// Empty for a name that is not plain.
    QString path(const QString &name) const;
    QStringList list() const;
    /// -1 when there is no such file.
    qint64 size(const QString &name) const;

    /// Creates the file, or overwrites it in place.
    [[nodiscard]] virtual bool write(const QString &name, const ByteSource &content, Durability durability);
    [[nodiscard]] virtual bool read(const QString &name, const ByteSink &sink) const;
    /// Atomic: the target is always the whole old file or the whole new one.
    [[nodiscard]] virtual bool rename(const QString &from, const QString &to);
    /// A file that does not exist counts as removed.
    virtual bool remove(const QString &name);

    std::optional<QByteArray> readAll(const QString &name) const;

private:
    QString m_directory;
};

/// The bytes must outlive the source.
ByteSource sourceOf(QByteArrayView bytes);
