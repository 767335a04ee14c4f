/*
 * Reads the XML text in one forward pass, collecting the schema's fields and the raw rows, and
 * turns the attribute texts into typed values only after the pass has ended well. Both stages meet
 * in the XML attribute name: the schema stores it with a type, each raw row is keyed by it, and
 * the last loop looks it up. A few variables remember which elements are open, so what happens to
 * a row depends on the tags before it. Malformed text or a value that does not fit its type
 * throws, and no partial rowset is returned.
 */
#include "production/persistedrowset.h"

#include "db/error.h"
#include "db/values.h"

#include <QDateTime>
#include <QHash>
#include <QXmlStreamReader>

#include <optional>

namespace velto::production {

namespace {

const QString rowsetNamespace = QStringLiteral("urn:schemas-microsoft-com:rowset");
const QString datatypeNamespace = QStringLiteral("uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");

struct Field
{
    QString xmlName;
    QString type;
};

// A text that cannot be read as its type throws, which ends the whole reading; an empty text for a
// number or a date counts as such. A type that no branch names leaves the value as text.
QVariant typedValue(const QString &text, const QString &type)
{
    static const QStringList wholes { QStringLiteral("int"), QStringLiteral("i1"), QStringLiteral("i2"),
        QStringLiteral("i4"), QStringLiteral("i8"), QStringLiteral("ui1"), QStringLiteral("ui2"), QStringLiteral("ui4"),
        QStringLiteral("ui8") };
    static const QStringList reals { QStringLiteral("r4"), QStringLiteral("r8"), QStringLiteral("float"),
        QStringLiteral("number"), QStringLiteral("fixed.14.4") };
    bool ok = true;
    QVariant value;
    if (wholes.contains(type))
        value = text.toLongLong(&ok);
    else if (reals.contains(type))
        value = text.toDouble(&ok);
    else if (type == QLatin1String("boolean"))
        value = (text == QLatin1String("True") || text == QLatin1String("1")) ? -1 : 0;
    else if (type.startsWith(QLatin1String("date"))) {
        // Nineteen characters reach to the seconds, so "2004-03-05T10:30:00.123" is read as
        // "2004-03-05T10:30:00". If that fails, the first ten are tried as a bare date. The time
        // of day is dropped either way.
        const QDateTime when = QDateTime::fromString(text.left(19), Qt::ISODate);
        const QDate day = when.isValid() ? when.date() : QDate::fromString(text.left(10), Qt::ISODate);
        ok = day.isValid();
        value = db::isoDate(day);
    } else
        value = text;
    if (!ok)
        throw Error(QStringLiteral("Vrijednost '%1' nije ispravna za tip %2.").arg(text, type));
    return value;
}

// The rows of <rs:data>, each attribute by its XML name.
using RawRow = QHash<QString, QString>;

RawRow rawRow(const QXmlStreamReader &xml)
{
    RawRow row;
    // The key keeps its prefix as written, whereas the element tests below use local names and
    // namespace URIs.
    for (const QXmlStreamAttribute &a : xml.attributes())
        row.insert(a.qualifiedName().toString(), a.value().toString());
    return row;
}

} // namespace

PersistedRowset readPersistedRowset(const QString &text)
{
    QXmlStreamReader xml(text);
    QList<Field> fields;
    PersistedRowset rowset;
    QList<RawRow> rows;
    QString pending; // the rs: element the row stands in: insert, update, delete
    bool inOriginal = false;
    std::optional<RawRow> original;
    bool sawData = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isStartElement()) {
            if (name == QLatin1String("AttributeType")) {
                const QString xmlName = xml.attributes().value(QStringLiteral("name")).toString();
                const QString realName = xml.attributes().value(rowsetNamespace, QStringLiteral("name")).toString();
                // The type stays "string" unless a datatype element follows, which applies to the
                // field added last. Both lists grow together, so a position in one is the same
                // field in the other.
                fields << Field { xmlName, QStringLiteral("string") };
                rowset.fields << (realName.isEmpty() ? xmlName : realName);
            } else if (name == QLatin1String("datatype") && !fields.isEmpty()) {
                const QString type = xml.attributes().value(datatypeNamespace, QStringLiteral("type")).toString();
                if (!type.isEmpty())
                    fields.last().type = type;
            } else if (name == QLatin1String("data") && xml.namespaceUri() == rowsetNamespace) {
                sawData = true;
            } else if (xml.namespaceUri() == rowsetNamespace
                && (name == QLatin1String("insert") || name == QLatin1String("update")
                    || name == QLatin1String("delete"))) {
                // Stays set through a nested original element, because only the end of the insert,
                // update or delete clears it.
                pending = name.toString();
            } else if (name == QLatin1String("original")) {
                inOriginal = true;
            } else if (name == QLatin1String("row") && sawData) {
                RawRow row = rawRow(xml);
                if (inOriginal)
                    original = row;
                else if (pending == QLatin1String("update") && original) {
                    // The new row's attributes overwrite those of the original and the rest are
                    // kept: an original with a=1, b=2 updated by a row with b=3 gives a=1, b=3.
                    RawRow merged = *original;
                    merged.insert(row);
                    rows << merged;
                    original.reset();
                } else if (pending != QLatin1String("delete"))
                    rows << row;
            }
        } else if (xml.isEndElement()) {
            if (name == QLatin1String("original"))
                inOriginal = false;
            else if (xml.namespaceUri() == rowsetNamespace
                && (name == QLatin1String("insert") || name == QLatin1String("update")
                    || name == QLatin1String("delete")))
                pending.clear();
        }
    }
    // An empty text ends in a parser error and is refused here, as is well-formed XML without a
    // data element. A data element with no rows passes and gives an empty list.
    if (xml.hasError() || !sawData)
        throw Error(QStringLiteral("Zapis otvorenog dokumenta nije ispravan skup redova."),
            xml.hasError() ? xml.errorString() : QString());
    for (const RawRow &raw : rows) {
        QVariantList values;
        // Going by the schema rather than by the row gives every row the same length and order,
        // and drops attributes the schema does not name.
        for (const Field &f : fields) {
            const auto found = raw.constFind(f.xmlName);
            values << (found == raw.constEnd() ? QVariant() : typedValue(*found, f.type));
        }
        rowset.rows << values;
    }
    return rowset;
}

} // namespace velto::production
