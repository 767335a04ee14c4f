/*
 * Turns the codes of a package into the company's codes and adds to the company the rows it lacks.
 * matchLists drives the work in dependency order: matchList takes the plain code lists and the
 * partners, then matchArticles the articles, and the price list rows come last because they need
 * the finished maps. The shared state is the Lists object, whose codes and names are filled on the
 * way. companyCode, companyPartner and partnerName only read those maps, so they are of use once
 * matchLists has run.
 */
#include "exchange/packagematching.h"

#include "db/catalog.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "exchange/packagerows.h"
#include "stock/articles/code128.h"

#include <QSet>

#include <optional>

namespace velto::exchange::packages {

namespace {

// With a folded key both the column and the bound value pass through the same function, so they
// stay comparable; without it the name is compared as the database compares plain text.
QString nameCondition(bool croatianKey, const QString &column = QStringLiteral("NAZIV"))
{
    return croatianKey ? db::croatianKey(column) + QStringLiteral(" = ") + db::croatianKey(QStringLiteral("?"))
                       : QStringLiteral("%1 = ?").arg(column);
}

std::optional<int> companyCodeByName(db::Database &company, const QString &table, bool croatianKey, const QString &naziv)
{
    // MIN over no matching row still gives one row, holding NULL, and that is how a missing name
    // shows. If several company rows share the name, the lowest code wins: of 4 and 9 the result
    // is 4.
    const QVariant found = company.scalar(
        QStringLiteral("SELECT MIN(SIFRA) FROM %1 WHERE %2").arg(table, nameCondition(croatianKey)), { naziv });
    if (found.isNull())
        return std::nullopt;
    return found.toInt();
}

// The articles of the package: one of the same name is the company's;
// else one of the same code seen by users (OPIS) takes the package's name
// and data; else a new article.
void matchArticles(db::Database &company, db::Database &package, Lists &l)
{
    for (const Row &a : readRows(package, QStringLiteral("SELECT * FROM ARTIKLI ORDER BY SIFRA"))) {
        const int sifra = a.value(QStringLiteral("SIFRA")).toInt();
        const QString naziv = a.value(QStringLiteral("NAZIV")).toString();
        // The name is kept before the matching, so a later refusal can name the article by what
        // the package calls it.
        l.artikli.names.insert(sifra, naziv);
        if (const std::optional<int> own = companyCodeByName(company, QStringLiteral("ARTIKLI"), true, naziv)) {
            l.artikli.codes.insert(sifra, *own);
            continue;
        }
        const QVariant grupaA = a.value(QStringLiteral("GRUPA_A"));
        const QVariant grupaP = a.value(QStringLiteral("GRUPA_P"));
        // Both groups must have been matched before the articles. The check is reached just for an
        // article whose name the company lacks; a NULL group reads as code 0 and is refused unless
        // the package's list has a row 0.
        if (!l.grupeA.codes.contains(grupaA.toInt()))
            throw Error(QStringLiteral("Grupa artikla pod nazivom '%1' nije upisana.").arg(l.grupeA.names.value(grupaA.toInt())));
        if (!l.grupeP.codes.contains(grupaP.toInt()))
            throw Error(QStringLiteral("Grupa poreza pod nazivom '%1' nije upisana.").arg(l.grupeP.names.value(grupaP.toInt())));
        // The values stand in the same order as dataColumns below; a column added to one list
        // needs its value at the same place in the other.
        const QVariantList data { naziv, a.value(QStringLiteral("JED_M")), a.value(QStringLiteral("MIN_ZAL")),
            l.grupeA.codes.value(grupaA.toInt()), l.grupeP.codes.value(grupaP.toInt()), a.value(QStringLiteral("NAPOMENA")),
            a.value(QStringLiteral("PAKOVANJE")), a.value(QStringLiteral("CIJENA_U_VALUTI")), a.value(QStringLiteral("VALUTA")),
            a.value(QStringLiteral("CARINA%")) };
        const QStringList dataColumns { QStringLiteral("NAZIV"), QStringLiteral("JED_M"), QStringLiteral("MIN_ZAL"),
            QStringLiteral("GRUPA_A"), QStringLiteral("GRUPA_P"), QStringLiteral("NAPOMENA"), QStringLiteral("PAKOVANJE"),
            QStringLiteral("CIJENA_U_VALUTI"), QStringLiteral("VALUTA"), QStringLiteral("CARINA%") };
        // An empty user code names no article: it would pick any of many.
        const QString opis = a.value(QStringLiteral("OPIS")).toString();
        // Say package article 7 has OPIS "V8" and a name new to the company, whose article 31 also
        // has OPIS "V8": row 31 takes the new name and data, and code 7 maps to 31. Where several
        // rows share the OPIS, the lowest code is taken.
        const QVariant byOpis = opis.isEmpty()
            ? QVariant()
            : company.scalar(QStringLiteral("SELECT MIN(SIFRA) FROM ARTIKLI WHERE OPIS IS NOT NULL AND OPIS <> '' AND ")
                                 + nameCondition(true, QStringLiteral("OPIS")),
                             { opis });
        if (!byOpis.isNull()) {
            QStringList sets;
            for (const QString &c : dataColumns)
                sets << sqlColumn(c) + QStringLiteral(" = ?");
            // The code of the row goes last in the bound values, for the WHERE. OPIS and BARKOD
            // are not among the updated columns, so the company's own stay.
            company.exec(QStringLiteral("UPDATE ARTIKLI SET %1 WHERE SIFRA = ?").arg(sets.join(QStringLiteral(", "))),
                         QVariantList(data) << byOpis);
            l.artikli.codes.insert(sifra, byOpis.toInt());
            continue;
        }
        const QString barkod = a.value(QStringLiteral("BARKOD")).toString();
        // A new article also gets BarCodeString, worked out from its BARKOD; an empty bar code
        // leaves it NULL. The code insertRow returns becomes the article's entry in the map.
        l.artikli.codes.insert(sifra,
            int(insertRow(company, QStringLiteral("ARTIKLI"),
                QStringList(dataColumns) << QStringLiteral("OPIS") << QStringLiteral("BARKOD") << QStringLiteral("BarCodeString"),
                QVariantList(data) << a.value(QStringLiteral("OPIS")) << a.value(QStringLiteral("BARKOD"))
                                   << (barkod.isEmpty() ? QVariant() : QVariant(stock::Code128Tekst(barkod))))));
    }
}

// The price lists' rows the company lacks, their list, article and group
// matched by name; a row the company has already stays as it is.
void matchPriceListRows(db::Database &company, db::Database &package, const Lists &l)
{
    // Code 0 or NULL means the row names nothing and stays 0, while a code missing from the map
    // gives no value, so the caller can skip the row. With 3 mapped to 12: 0 gives 0, 3 gives 12,
    // and an unmapped 5 gives nothing.
    const auto code = [](const NamedList &list, const QVariant &packageCode) -> std::optional<int> {
        if (packageCode.toInt() == 0)
            return 0;
        if (!list.codes.contains(packageCode.toInt()))
            return std::nullopt;
        return list.codes.value(packageCode.toInt());
    };
    for (const Row &r : readRows(package, QStringLiteral("SELECT * FROM CJENICI_STAVKE_RABATA"))) {
        const auto cjenik = code(l.cjenici, r.value(QStringLiteral("SIFRA_CJENIKA")));
        const auto grupa = code(l.grupeA, r.value(QStringLiteral("SIFRA_GRUPE_ARTIKALA")));
        // A discount row may carry 0 for its list or its group, so 0 passes here, unlike in the
        // price rows below.
        if (!cjenik || !grupa
            || company.scalar(QStringLiteral("SELECT 1 FROM CJENICI_STAVKE_RABATA WHERE SIFRA_CJENIKA = ? AND "
                                             "SIFRA_GRUPE_ARTIKALA = ?"), { *cjenik, *grupa }).isValid())
            continue;
        // Row values are looked up by the upper-case column name, hence CIJENAVALUTA for the
        // column CijenaValuta.
        company.exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_RABATA (SIFRA_CJENIKA, SIFRA_GRUPE_ARTIKALA, RABAT, "
                                    "CijenaValuta) VALUES (?, ?, ?, ?)"),
                     { *cjenik, *grupa, r.value(QStringLiteral("RABAT")), r.value(QStringLiteral("CIJENAVALUTA")) });
    }
    for (const Row &r : readRows(package, QStringLiteral("SELECT * FROM CJENICI_STAVKE_CIJENA"))) {
        const auto cjenik = code(l.cjenici, r.value(QStringLiteral("SIFRA_CJENIKA")));
        const auto artikal = code(l.artikli, r.value(QStringLiteral("SIFRA_ARTIKLA")));
        // A price needs both a list and an article, so a row with 0 for either is passed over, as
        // is one the company already has.
        if (!cjenik || !artikal || *cjenik == 0 || *artikal == 0
            || company.scalar(QStringLiteral("SELECT 1 FROM CJENICI_STAVKE_CIJENA WHERE SIFRA_CJENIKA = ? AND "
                                             "SIFRA_ARTIKLA = ?"), { *cjenik, *artikal }).isValid())
            continue;
        company.exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_CIJENA (SIFRA_CJENIKA, SIFRA_ARTIKLA, CIJENA, VALUTA) "
                                    "VALUES (?, ?, ?, ?)"),
                     { *cjenik, *artikal, r.value(QStringLiteral("CIJENA")), r.value(QStringLiteral("VALUTA")) });
    }
}

} // namespace

void matchList(db::Database &company, db::Database &package, NamedList &list,
               const QHash<QString, const NamedList *> &mapped)
{
    // What the package holds beyond the company's columns is not the
    // company's to keep.
    QSet<QString> kept;
    // Upper case, to agree with the keys of the rows read below.
    for (const db::CatalogColumn &column : db::columnsOf(company, list.table))
        kept.insert(column.name.toUpper());
    for (const Row &row : readRows(package, QStringLiteral("SELECT * FROM %1 ORDER BY SIFRA").arg(list.table))) {
        const int sifra = row.value(QStringLiteral("SIFRA")).toInt();
        const QString naziv = row.value(QStringLiteral("NAZIV")).toString();
        list.names.insert(sifra, naziv);
        // A row found by name is left untouched. Since added rows are in the company at once, a
        // second package row of the same name finds the first one's new row and shares its code.
        if (const std::optional<int> own = companyCodeByName(company, list.table, list.croatianKey, naziv)) {
            list.codes.insert(sifra, *own);
            continue;
        }
        QStringList columns;
        QVariantList values;
        for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
            // SIFRA is left out because the package's code may belong to another row in the
            // company; insertRow supplies the new one.
            if (it.key() == QLatin1String("SIFRA") || it.key() == QLatin1String("IZABRAN") || !kept.contains(it.key()))
                continue;
            QVariant value = it.value();
            // A column that holds another list's code is translated through that list's map:
            // CJENIK 3 becomes 12 if the package's list 3 is the company's 12. A code the map
            // lacks becomes NULL, so no foreign code gets into the company.
            if (const NamedList *other = mapped.value(it.key()); other && !value.isNull())
                value = other->codes.contains(value.toInt()) ? QVariant(other->codes.value(value.toInt())) : QVariant();
            columns << it.key();
            values << value;
        }
        list.codes.insert(sifra, int(insertRow(company, list.table, columns, values)));
    }
}

int companyCode(const NamedList &list, const QVariant &packageCode, const QString &refusal)
{
    const int sifra = packageCode.toInt();
    // An unknown code has no name either, so the refusal then shows an empty name. Code 0 gets no
    // special treatment here; companyPartner sorts it out before calling.
    if (!list.codes.contains(sifra))
        throw Error(refusal.arg(list.names.value(sifra)));
    return list.codes.value(sifra);
}

QStringList listTables()
{
    // A default Lists serves just for its table names, so they are written in one place. A table
    // newly read by matchLists must be added here too.
    const Lists l;
    QStringList tables;
    for (const NamedList *list : { &l.nacini, &l.cjenici, &l.grupeA, &l.grupeP, &l.ambalaza, &l.partneri, &l.artikli })
        tables << list->table;
    return tables << QStringLiteral("CJENICI_STAVKE_RABATA") << QStringLiteral("CJENICI_STAVKE_CIJENA");
}

void matchLists(db::Database &company, db::Database &package, Lists &l)
{
    matchList(company, package, l.nacini);
    matchList(company, package, l.cjenici);
    // Partners name a delivery method and a price list, so those two maps must be full first;
    // otherwise both columns of a new partner would be stored as NULL.
    matchList(company, package, l.partneri,
              { { QStringLiteral("NACINISPORUKE"), &l.nacini }, { QStringLiteral("CJENIK"), &l.cjenici } });
    matchList(company, package, l.grupeA);
    matchList(company, package, l.grupeP);
    matchList(company, package, l.ambalaza);
    // After grupeA and grupeP, whose maps a new article needs, and before the price rows, which
    // look up its code.
    matchArticles(company, package, l);
    matchPriceListRows(company, package, l);
}

QString partnerName(const Lists &l, const QVariant &packageCode)
{
    // This is the package's spelling of the name, which may differ in letter case from the
    // company's row.
    return packageCode.isNull() || packageCode.toInt() == 0 ? QString() : l.partneri.names.value(packageCode.toInt());
}

QVariant companyPartner(const Lists &l, const QVariant &packageCode)
{
    if (packageCode.isNull() || packageCode.toInt() == 0)
        return {};
    return companyCode(l.partneri, packageCode, partnerMissing);
}

} // namespace velto::exchange::packages
