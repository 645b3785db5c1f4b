#pragma once

#include "xml/XmlElement.h"

#include <QMap>
#include <QStringList>

#include <functional>

/// One input that the soak gave, as an inspector would state it: where, and what was typed, ticked, rated,
/// chosen or drawn.
struct Input {
    enum class Place {
        Line,       ///< A field of the line `prompt` of `category`.
        Category,   ///< A field of the category element, such as its disclaimer.
        Inspection, ///< A field of the document's root: final comments, private notes, the cover page.
        Picture,    ///< A caption on the line's picture whose file is `picture`.
        Phrase,   ///< A phrase of the library's list `list`; an empty `value` of `field` "absent" means gone.
        TechNote, ///< The library's tech note of `category`: the record `list` when that is above -1.
        Setting,  ///< An element of the settings file.
        Secret,   ///< A secret of the protected store, such as the cloud password.
    };

    Place place;
    /// The file that holds it: the inspection, the library or the settings.
    QString file;
    /// For a tech note, the inspection whose category it serves.
    QString document;
    QString category;
    QString prompt;
    QString field;
    QString value;
    QString picture;
    int list = 0;

    /// "on lineEditQA1 at step 12", for the message.
    QString given;
    int step = 0;
    /// What happened to the app since the input, latest last.
    QStringList road;
    /// A save that could write has held it since it was given, so a crash keeps it.
    bool saved = false;

    QString key() const;
    QString describe() const;
    /// One of the inspector's settings, in the settings file or in the protected store.
    bool isSetting() const { return place == Place::Setting || place == Place::Secret; }
};

/// The soak's record of what it gave, apart from anything the model holds. An input leaves the record only
/// when the soak takes it away itself (typing over it, clearing it, deleting its line) or when a random touch
/// may have changed it; each removal says why.
class Oracle {
public:
    /// Replaces what was recorded at the same place.
    void give(Input input);
    /// The soak's own action took it away.
    void take(const std::function<bool(const Input &)> &which, const QString &why);
    /// A random touch may have changed these, so the record can no longer say what they hold.
    void forget(const std::function<bool(const Input &)> &which, const QString &why);
    void road(const QString &what);
    bool isEmpty() const { return m_inputs.isEmpty(); }
    /// Whether the record still has this value at the input's place.
    bool holds(const Input &input) const
    {
        return m_inputs.contains(input.key()) && m_inputs.value(input.key()).value == input.value;
    }
    QList<Input> inputs() const { return m_inputs.values(); }

    /// Reads a file of the device as it is now.
    std::function<QByteArray(const QString &name)> read;
    /// Reads a secret of the protected store as it is now; nothing for one it lacks.
    std::function<std::optional<QString>(const QString &name)> secret;
    /// The picture file of a caption's picture must be on the device and read as an image.
    std::function<bool(const Input &caption)> pictureReadable;

    /// Of the inputs chosen, the first that its file lacks, told as the message of a broken promise. Each
    /// file and secret is read fresh: nothing here looks at the open inspection or the settings in use.
    QString missing(const std::function<bool(const Input &)> &which) const;

    /// After a save that could write: what it held is safe from a crash.
    void markSaved(const std::function<bool(const Input &)> &which);
    /// A crash loses what no save could write.
    void forgetUnsaved(const QString &why);

    int given = 0;
    int taken = 0;
    int forgotten = 0;

private:
    std::optional<QString> found(const Input &input, const XmlElement &file) const;
    QString compare(const Input &input, const std::optional<QString> &held) const;

    QMap<QString, Input> m_inputs;
};
