#pragma once

#include <QString>

/// What goes between a text and a phrase that is added to it. An empty text takes the phrase alone.
enum class JoinRule {
    /// Always a comma and a blank.
    Description,
    /// Nothing after a line end, a blank after one of . ? , ; : and a comma and a blank after anything else.
    Comment,
    /// As Comment, but nothing after one of those marks and one blank.
    Note,
};

/// The text with the phrase added to its end. The phrase is taken as it is, so strip its abbreviation first.
QString joinPhrase(const QString &text, const QString &phrase, JoinRule rule);
