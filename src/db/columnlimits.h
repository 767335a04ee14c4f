#pragma once

#include <QString>

#include <optional>

namespace velto::db {

// What the design allows in a text column: SQLite keeps any length, so
// every writer asks here before it stores a typed text.
struct TextLimit
{
    int maxLength; // 0: any length
    bool required; // an empty text is refused
    const char *caption; // how messages name the field
};

// The rule of a text column of the company database; none for columns
// whose texts are free.
std::optional<TextLimit> textLimit(const QString &table, const QString &column);

// How messages name a column: the caption of its text rule or of the other
// fields the windows show; the column itself where the design gives none.
QString columnCaption(const QString &table, const QString &column);

// Throws Error with a Croatian message when the text breaks its column's
// rule: longer than the column, or empty where the column requires a text.
void checkText(const QString &table, const QString &column, const QString &text);

} // namespace velto::db
