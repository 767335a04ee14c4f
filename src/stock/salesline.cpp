/*
 * Builds the SQL that writes and looks up sales document lines, with one column list and one value
 * list shared by the temporary table and the tables of posted documents. The document kind selects
 * the table, the key condition and the key values. A delivery note differs from the other kinds:
 * it has no IRA column and keeps its number in BROJ_OTPREMNICE. Values are bound by position, so
 * each column list and its value list must change together.
 */
#include "stock/salesline.h"

#include "db/database.h"

namespace velto::stock {

namespace {

// The 25 columns stand in the same order as the values of salesLineValues(). Names containing a
// percent sign have to stay in double quotes to be valid SQL identifiers.
const QString salesLineColumns = QStringLiteral(
    "SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
    "NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA_BEZ_RABATA, VRIJEDNOST_BEZ_RABATA, \"RABAT_%\", RABAT_IZNOS, "
    "CIJENA_, VRIJEDNOST_, GRUPA_POREZA, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, TIP_OPOREZIVANJA, OPIS, RBR_STAVKE");

// A new field needs its column at the same position in salesLineColumns; a shifted value would be
// written under another column's name.
QVariantList salesLineValues(const DocumentLines &document, const SalesLine &line)
{
    return { document.skladiste, document.ira, document.godina, document.brojRacuna, line.tipStavke, line.sifra,
        line.brojPrimke, line.kolicina, line.nabavnaCijena, line.nabavnaVrijednost, line.rucPosto, line.rucIznos,
        line.cijenaBezRabata, line.vrijednostBezRabata, line.rabatPosto, line.rabatIznos, line.cijena,
        line.vrijednost, line.grupaPoreza, line.porezPosto, line.porezIznos, line.ukupno, line.tipOporezivanja,
        line.opis, line.rbr };
}

// A count of 3 gives "?, ?, ?". Callers pass the size of the list they bind, so markers and values
// cannot differ in number.
QString placeholders(qsizetype count)
{
    return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
}

} // namespace

void upisiPrivremenuStavku(db::Database &db, const DocumentLines &document, const SalesLine &line)
{
    QVariantList values = salesLineValues(document, line);
    // Multiuser_sifra is the last column of the statement, so its value goes to the end as the
    // 26th.
    values << document.multiuser;
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (%1, Multiuser_sifra) VALUES (%2)")
                .arg(salesLineColumns, placeholders(values.size())),
        values);
}

void upisiStavkuRacuna(db::Database &db, const DocumentLines &document, const SalesLine &line)
{
    upisiStavkuDokumenta(db, core::SalesDocument::Racun, document, line);
}

// The switch has no default, which lets the compiler warn when a new kind is left out. A value
// outside the enumeration must not get here: passing Q_UNREACHABLE() is undefined behaviour.
QString tablicaStavki(core::SalesDocument kind)
{
    switch (kind) {
    case core::SalesDocument::Racun: return QStringLiteral("STAVKE_RACUNA");
    case core::SalesDocument::RacunDetaljno: return QStringLiteral("STAVKE_RACUNA_DETALJNO");
    case core::SalesDocument::Predracun: return QStringLiteral("STAVKE_PREDRACUNA");
    case core::SalesDocument::Otpremnica: return QStringLiteral("STAVKE_OTPREMNICA");
    case core::SalesDocument::Ponuda: return QStringLiteral("STAVKE_PONUDA");
    }
    Q_UNREACHABLE();
}

QString uvjetDokumenta(core::SalesDocument kind)
{
    return kind == core::SalesDocument::Otpremnica
        ? QStringLiteral("SKLADISTE = ? AND GODINA = ? AND BROJ_OTPREMNICE = ?")
        : QStringLiteral("SKLADISTE = ? AND IRA = ? AND GODINA = ? AND BROJ_RACUNA = ?");
}

// The values follow the question marks of uvjetDokumenta() for the same kind: three for a delivery
// note, four for the others.
QVariantList kljucDokumenta(core::SalesDocument kind, const DocumentLines &document)
{
    if (kind == core::SalesDocument::Otpremnica)
        return { document.skladiste, document.godina, document.brojRacuna };
    return { document.skladiste, document.ira, document.godina, document.brojRacuna };
}

void upisiStavkuDokumenta(
    db::Database &db, core::SalesDocument kind, const DocumentLines &document, const SalesLine &line)
{
    QVariantList values = salesLineValues(document, line);
    QString columns = salesLineColumns;
    // Both lists lose IRA together, leaving 24 columns and 24 values. The replacement looks for
    // the exact text "IRA, GODINA, BROJ_RACUNA" and the removal relies on IRA being at index 1, so
    // reordering salesLineColumns means changing both lines.
    if (kind == core::SalesDocument::Otpremnica) {
        values.removeAt(1); // IRA
        columns.replace(QStringLiteral("IRA, GODINA, BROJ_RACUNA"), QStringLiteral("GODINA, BROJ_OTPREMNICE"));
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(tablicaStavki(kind), columns, placeholders(values.size())),
        values);
}

// The document key is bound first because its condition stands first in the WHERE clause. A valid
// result means that a row was found; the selected 1 has no meaning of its own.
bool imaStavkuDokumenta(db::Database &db, core::SalesDocument kind, const DocumentLines &document,
    const QString &tipStavke, int sifra, int brojPrimke)
{
    return db
        .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND TIP_STAVKE = ? AND SIFRA = ? AND BROJ_PRIMKE = ?")
                    .arg(tablicaStavki(kind), uvjetDokumenta(kind)),
            kljucDokumenta(kind, document) + QVariantList { tipStavke, sifra, brojPrimke })
        .isValid();
}

// Lines numbered 1, 2 and 5 give 6, as gaps are not filled. The number is only computed, not
// reserved: a second call before the line is inserted returns the same one.
int sljedeciRbrStavkeDokumenta(db::Database &db, core::SalesDocument kind, const DocumentLines &document)
{
    return db
               .scalar(QStringLiteral("SELECT COALESCE(MAX(RBR_STAVKE), 0) FROM %1 WHERE %2")
                           .arg(tablicaStavki(kind), uvjetDokumenta(kind)),
                   kljucDokumenta(kind, document))
               .toInt()
        + 1;
}

} // namespace velto::stock
