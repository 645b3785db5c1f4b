#pragma once

#include "xml/XmlElement.h"

/// The last text typed for each default key, kept across inspections in defaultAnswers.xml.
class DefaultAnswers {
public:
    /// Reads the file, which is created when it is missing. A damaged file reads as a store without answers,
    /// and stays until the first save replaces it.
    DefaultAnswers();

    /// Empty for a key that was never stored.
    QString getDefaultAnswer(const QString &key) const;
    /// The value is kept as typed.
    void setDefaultAnswer(const QString &key, const QString &value);
    /// Replaces the file atomically. After a failure `dataChanged` stays set, so the next save tries again.
    void saveDefaultAnswers();

    /// An answer was set since the last save.
    bool dataChanged = false;

private:
    void loadDefaultAnswers();
    XmlElement answerOf(const QString &key) const;

    XmlElement defaultAnswersXML;
};
