#include "masterdata/basedatatable.h"

#include "db/croatian.h"

#include <QStringList>

namespace velto::masterdata {

namespace {

struct Column
{
    const char *expression; // as the select list and the order name it
    bool text; // sorted by its Croatian key
};

const Column partnerColumns[baseDataColumns] = {
    {"NAZIV", true}, {"ADRESA", true}, {"MJESTO", true}, {"TELEFON", true}, {"\"MB/JMBG\"", true}, {"OSTALO", true},
};

const Column articleColumns[baseDataColumns] = {
    {"ARTIKLI.NAZIV", true}, {"ARTIKLI.JED_M", true},       {"GRUPE_A.NAZIV", true},
    {"GRUPE_POREZA.NAZIV", true}, {"ARTIKLI.MIN_ZAL", false}, {"ARTIKLI.OPIS", true},
};

QString orderTerm(const Column &column)
{
    const QString expression = QString::fromUtf8(column.expression);
    return column.text ? db::croatianKey(QStringLiteral("COALESCE(%1, '')").arg(expression)) : expression;
}

} // namespace

std::optional<QString> baseDataStatement(BaseDataTable table, int column)
{
    if (column < 0 || column >= baseDataColumns)
        return std::nullopt;
    if (table == BaseDataTable::Partneri) {
        QStringList order;
        if (column != 0)
            order << orderTerm(partnerColumns[column]);
        // The name is unique by its key; the code parts names the key
        // cannot tell apart.
        order << db::croatianKey(QStringLiteral("NAZIV")) << QStringLiteral("SIFRA");
        return QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, TELEFON, \"MB/JMBG\" AS MB_JMBG, OSTALO FROM PARTNERI "
                              "ORDER BY ")
            + order.join(QStringLiteral(", "));
    }
    QStringList order;
    if (column != 0)
        order << orderTerm(articleColumns[column]);
    order << db::croatianKey(QStringLiteral("ARTIKLI.NAZIV")) << QStringLiteral("ARTIKLI.SIFRA");
    // Joined by codes and kept without a group or tax group row of theirs.
    return QStringLiteral("SELECT ARTIKLI.NAZIV AS NAZIV, ARTIKLI.JED_M AS JM, GRUPE_A.NAZIV AS GRUPA_ARTIKLA, "
                          "GRUPE_POREZA.NAZIV AS GRUPA_POREZA, ARTIKLI.MIN_ZAL AS MINIMALNA_ZALIHA, "
                          "ARTIKLI.OPIS AS SIFRA_ARTIKLA FROM ARTIKLI "
                          "LEFT JOIN GRUPE_A ON GRUPE_A.SIFRA = ARTIKLI.GRUPA_A "
                          "LEFT JOIN GRUPE_POREZA ON GRUPE_POREZA.SIFRA = ARTIKLI.GRUPA_P ORDER BY ")
        + order.join(QStringLiteral(", "));
}

} // namespace velto::masterdata
