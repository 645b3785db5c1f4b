#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <initializer_list>

namespace Cloud {

struct FormField {
    const char *name;
    QByteArray utf8;
};

/// An application/x-www-form-urlencoded body with the fields in their order, empty ones included.
QByteArray encodeForm(std::initializer_list<FormField> fields);

/// The filler with character k of the text at places[k]. A null character leaves its place out, which makes
/// the result shorter.
QString scatter(QString filler, const QList<int> &places, QStringView text);

} // namespace Cloud
