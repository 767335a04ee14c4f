#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// A recordset saved in ADO's XML persistence format, as the store of
// unfinished work orders keeps its rows: the schema's fields (their real
// names, rs:name where the XML name had to be coded) and the rows of its
// data, each field's value typed by its schema type (whole numbers, floats,
// dates as ISO text, texts; a missing attribute is Null).
namespace velto::production {

struct PersistedRowset
{
    QStringList fields;
    QList<QVariantList> rows; // one value per field
};

// Rows pending in the saved recordset count as it would show them: an
// inserted row is a row, an updated one has its new values over the
// original, a deleted one is left out. Fails as velto::Error when the text
// is no such recordset.
PersistedRowset readPersistedRowset(const QString &xml);

} // namespace velto::production
