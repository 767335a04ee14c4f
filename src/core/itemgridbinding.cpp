/*
 * Turns a document's kind, line kind and key into an ItemBinding, which is plain data put together
 * without a database connection. Only openBinding needs one: it looks up the SQL text by the
 * binding's query name and runs it with the binding's parameters. The parameter names have to be
 * spelled as the chosen query spells them, so a change to a query name must be checked against the
 * names inserted beside it.
 */
#include "core/itemgridbinding.h"

#include "db/database.h"
#include "db/storedqueries.h"

namespace velto::core {

namespace {

// Both invoice kinds share a prefix; postedSalesLines tells them apart by a suffix, so services of
// a RacunDetaljno come from STAVKE_RACUNA_USLUGE_DETALJNO.
QString queryPrefix(SalesDocument document)
{
    switch (document) {
    case SalesDocument::Racun:
    case SalesDocument::RacunDetaljno: return QStringLiteral("STAVKE_RACUNA_");
    case SalesDocument::Predracun: return QStringLiteral("STAVKE_PREDRACUNA_");
    case SalesDocument::Otpremnica: return QStringLiteral("STAVKE_OTPREMNICE_");
    case SalesDocument::Ponuda: return QStringLiteral("STAVKE_PONUDE_");
    }
    // Getting here is undefined behaviour, so a new document kind needs its own case above.
    Q_UNREACHABLE();
}

QString querySuffix(SalesLines lines)
{
    switch (lines) {
    case SalesLines::Artikli: return QStringLiteral("ARTIKLI");
    case SalesLines::Usluge: return QStringLiteral("USLUGE");
    case SalesLines::Ambalaza: return QStringLiteral("AMBALAZA");
    }
    Q_UNREACHABLE();
}

// The queries name the document number differently: the invoice article
// queries BrojRacuna, the other invoice-like ones broj_racuna.
QString numberParameter(SalesDocument document, SalesLines lines)
{
    // A delivery note uses one name for all line kinds, so it is settled before the invoice test.
    if (document == SalesDocument::Otpremnica)
        return QStringLiteral("BrojOtpremnice");
    const bool invoice = isInvoice(document);
    return invoice && lines == SalesLines::Artikli ? QStringLiteral("BrojRacuna") : QStringLiteral("broj_racuna");
}

} // namespace

// The two rights add up: with neither, eleven columns are hidden, while positions 10 and 11 stay
// visible.
QList<int> hiddenArticleColumns(const PriceRights &rights)
{
    QList<int> columns;
    if (!rights.VidljiveNabavneCijene)
        columns << 6 << 7 << 8 << 9;
    if (!rights.DozvoljenaPromjenaCijene)
        columns << 12 << 13 << 14 << 15 << 16 << 17 << 18;
    return columns;
}

QSqlQuery openBinding(db::Database &db, const ItemBinding &binding)
{
    const QString &sql = db::storedQuery(binding.query);
    return db.selectNamed(sql, binding.parameters);
}

ItemBinding postedSalesLines(SalesDocument document, SalesLines lines, const SalesDocumentKey &key,
                             const PriceRights &rights)
{
    ItemBinding binding;
    binding.query = queryPrefix(document) + querySuffix(lines);
    if (document == SalesDocument::RacunDetaljno)
        binding.query += QStringLiteral("_DETALJNO");
    binding.parameters.insert(QStringLiteral("sifra_skladista"), key.skladiste);
    if (document != SalesDocument::Otpremnica)
        binding.parameters.insert(QStringLiteral("SifraIRA"), key.ira);
    binding.parameters.insert(QStringLiteral("QGodina"), key.godina);
    binding.parameters.insert(numberParameter(document, lines), key.broj);
    // The positions count columns of the article grid, so for other lines the list stays empty
    // whatever the rights.
    if (lines == SalesLines::Artikli)
        binding.hiddenColumns = hiddenArticleColumns(rights);
    return binding;
}

QStringList receivingLineKeys()
{
    return {QStringLiteral("SKLADISTE"), QStringLiteral("GODINA"), QStringLiteral("BROJ_PRIMKE"),
            QStringLiteral("TIP_STAVKE"), QStringLiteral("SIFRA"), QStringLiteral("Multiuser_sifra")};
}

ItemBinding postedReceivingNoteLines(ReceivingNoteLines lines, int skladiste, int godina, int brojPrimke)
{
    const bool articles = lines == ReceivingNoteLines::Artikli;
    // The values fill ItemBinding in member order: the empty braces are hiddenColumns, and the
    // line keys land in hiddenNames.
    return {articles ? QStringLiteral("STAVKE_PRIMKE_ARTIKLI") : QStringLiteral("STAVKE_PRIMKE_AMBALAZA"),
            {{QStringLiteral("SIFRA_SKLADISTA"), skladiste},
             {QStringLiteral("QGodina"), godina},
             {articles ? QStringLiteral("BR_PRIMKE") : QStringLiteral("BROJ_PRIMKE"), brojPrimke}},
            {},
            receivingLineKeys()};
}

} // namespace velto::core
