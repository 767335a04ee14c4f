/*
 * Decides whether a row of a code list (partners, warehouses, articles and the like) may be
 * deleted, by asking the tables that may name its code. One constant table of references drives
 * it: an entry pairs a code list with a table and column that can hold its code. usedBy() walks
 * the entries in order and queries the database; refuseDeletionOfUsed() turns its first hit into
 * an error; deleteUnused() does that check and the DELETE in one transaction. The check knows only
 * what the table lists, so a new table that names a code list needs an entry here.
 */
#include "db/references.h"

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"

namespace velto::db {

namespace {

// Some line tables keep the codes of articles, services and packaging in one SIFRA column, and
// TIP_STAVKE tells which list a code belongs to. Without the condition an invoice line for service
// 100 would keep article 100 from being deleted. Entries whose column names only articles, such as
// SIFRA_ARTIKLA, carry no condition.
const char *const articleLine = "TIP_STAVKE = 'ART'";
// A condition is put after AND in the query as it stands: one that used OR would need its own
// parentheses, while IN, as for packaging, does not.
const char *const serviceLine = "TIP_STAVKE = 'USL'";
// Packaging handed out ('AMB') or taken back ('AMP').
const char *const packagingLine = "TIP_STAVKE IN ('AMB', 'AMP')";

// Documents' lines go with their headers, so a header is enough where the
// code stands in the header; lines are listed where they name the row.
const QList<Reference> allReferences {
    // Partners: customers and suppliers of documents, payments and books.
    { "PARTNERI", "KONTAKTI", "PARTNER", "kontakti" },
    { "PARTNERI", "PRIMKE", "\"SIFRA DOBAVLJACA\"", "primke" },
    { "PARTNERI", "RACUNI", "\"SIFRA PARTNERA\"", "računi" },
    { "PARTNERI", "PONUDE", "\"SIFRA PARTNERA\"", "ponude" },
    { "PARTNERI", "PREDRACUNI", "\"SIFRA PARTNERA\"", "predračuni" },
    { "PARTNERI", "OTPREMNICE", "SIFRA_PARTNERA", "otpremnice" },
    { "PARTNERI", "REZERVACIJE", "\"SIFRA PARTNERA\"", "rezervacije" },
    { "PARTNERI", "SITUACIJE", "PARTNER", "situacije" },
    { "PARTNERI", "NARUDZBENICE", "SIFRA_PARTNERA", "narudžbenice" },
    { "PARTNERI", "POVRATNICE_DOBAVLJACIMA", "SIFRA_DOBAVLJACA", "povratnice dobavljačima" },
    { "PARTNERI", "KNJIGE_ULAZNIH_RACUNA", "\"Šifra dobavljača\"", "ulazni računi" },
    { "PARTNERI", "UPLATE", "Partner", "uplate kupaca" },
    { "PARTNERI", "UPLATE_URA", "Partner", "plaćanja dobavljačima" },
    { "PARTNERI", "\"PARTNERI POCETNO STANJE\"", "Partner", "početna stanja partnera" },
    { "PARTNERI", "\"DOBAVLJACI POCETNO STANJE\"", "Partner", "početna stanja dobavljača" },
    { "PARTNERI", "DOPISI", "SIFRA_PARTNERA", "dopisi" },
    { "PARTNERI", "WordDokumenti", "PARTNER", "Word dokumenti" },

    { "NACINI_ISPORUKE", "PARTNERI", "NacinIsporuke", "partneri" },
    { "CJENICI", "PARTNERI", "Cjenik", "partneri" },
    // A list goes only once its prices and discounts are deleted.
    { "CJENICI", "CJENICI_STAVKE_CIJENA", "SIFRA_CJENIKA", "cijene artikala" },
    { "CJENICI", "CJENICI_STAVKE_RABATA", "SIFRA_CJENIKA", "rabati po grupama artikala" },
    { "KONTAKTI_TIPOVI_UPISA", "KONTAKTI", "TIP_KONTAKTA", "kontakti" },
    { "KPI_TIPOVI_UPISA", "KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS", "TIP_UPISA", "upisi knjige primitaka i izdataka" },
    { "WORD_TIPOVI_DOKUMENATA", "WordDokumenti", "TIP_DOKUMENTA", "Word dokumenti" },
    { "TIPOVI_KARTICA", "UPLATE", "\"Tip kartice\"", "uplate kupaca" },
    { "TIPOVI_KARTICA", "NAPLATA", "\"Tip kartice\"", "naplate računa" },
    { "DJELATNICI", "STAVKE_RACUNA_DJELATNICI", "DJELATNIK", "stavke računa" },
    { "DJELATNICI", "STAVKE_RACUNA_DJELATNICI_PRIVREMENO", "DJELATNIK", "dokumenti u izradi" },

    // Tax groups: document lines copy the group's name and rate.
    { "GRUPE_POREZA", "ARTIKLI", "GRUPA_P", "artikli" },
    { "GRUPE_POREZA", "USLUGE", "GRUPA_P", "usluge" },

    { "UVJETI_PRODAJE", "RACUNI", "\"UVJET PRODAJE\"", "računi" },
    { "UVJETI_PRODAJE", "PONUDE", "\"UVJET PRODAJE\"", "ponude" },
    { "UVJETI_PRODAJE", "PREDRACUNI", "\"UVJET PRODAJE\"", "predračuni" },
    { "UVJETI_PRODAJE", "OTPREMNICE", "\"UVJET PRODAJE\"", "otpremnice" },
    { "UVJETI_PRODAJE", "REZERVACIJE", "\"UVJET PRODAJE\"", "rezervacije" },

    { "KNJIGE_IRA", "RACUNI", "IRA", "računi" },
    { "KNJIGE_IRA", "PONUDE", "IRA", "ponude" },
    { "KNJIGE_IRA", "PREDRACUNI", "IRA", "predračuni" },
    { "KNJIGE_IRA", "NAPLATA", "IRA", "naplate računa" },
    { "KNJIGE_URA", "KNJIGE_ULAZNIH_RACUNA", "URA", "ulazni računi" },

    // Warehouses: every document, stock lot and book row of a warehouse.
    { "SKLADISTA", "SKLADISTA", "SKLADISTE_ZALIHA", "druga skladišta (zalihe)" },
    { "SKLADISTA", "SKLADISTA", "SKLADISTE_AUTOM_RN", "druga skladišta (radni nalozi)" },
    { "SKLADISTA", "NABAVE", "SKLADISTE", "zalihe artikala" },
    { "SKLADISTA", "PRIMKE", "SKLADISTE", "primke" },
    { "SKLADISTA", "MALOPRODAJNE_PRIMKE", "SKLADISTE", "maloprodajne primke" },
    { "SKLADISTA", "IZMJENE_CIJENA", "SKLADISTE", "izmjene cijena" },
    { "SKLADISTA", "ZAPISNIK_POREZ", "SKLADISTE", "zapisnici o promjeni poreza" },
    { "SKLADISTA", "RACUNI", "SKLADISTE", "računi" },
    { "SKLADISTA", "PONUDE", "SKLADISTE", "ponude" },
    { "SKLADISTA", "PREDRACUNI", "SKLADISTE", "predračuni" },
    { "SKLADISTA", "OTPREMNICE", "SKLADISTE", "otpremnice" },
    { "SKLADISTA", "REZERVACIJE", "SKLADISTE", "rezervacije" },
    { "SKLADISTA", "SPECIFIKACIJE", "SKLADISTE", "specifikacije" },
    { "SKLADISTA", "SITUACIJE", "SKLADISTE", "situacije" },
    { "SKLADISTA", "MEDUSKLADISNICE", "SKLADISTE", "međuskladišnice" },
    { "SKLADISTA", "MEDUSKLADISNICE", "ODREDISNO_SKLADISTE", "međuskladišnice" },
    { "SKLADISTA", "MALOPRODAJNE_MEDUSKLADISNICE", "SKLADISTE", "maloprodajne međuskladišnice" },
    { "SKLADISTA", "INVENTURE", "SKLADISTE", "inventure" },
    { "SKLADISTA", "RASHODI", "SKLADISTE", "rashodi" },
    { "SKLADISTA", "ODJAVE", "SKLADISTE", "odjave" },
    { "SKLADISTA", "IZDATNICE", "SKLADISTE", "izdatnice" },
    { "SKLADISTA", "POVRATNICE", "SKLADISTE", "povratnice" },
    { "SKLADISTA", "NARUDZBENICE", "SKLADISTE", "narudžbenice" },
    { "SKLADISTA", "POVRATNICE_DOBAVLJACIMA", "SKLADISTE", "povratnice dobavljačima" },
    { "SKLADISTA", "RADNI_NALOZI", "SKLADISTE", "radni nalozi" },
    { "SKLADISTA", "RADNI_NALOZI", "ODREDISNO_SKLADISTE", "radni nalozi" },
    { "SKLADISTA", "RADNI_NALOZI_DORADA", "SKLADISTE", "radni nalozi dorade" },
    { "SKLADISTA", "RADNI_NALOZI_DORADA", "ODREDISNO_SKLADISTE", "radni nalozi dorade" },
    { "SKLADISTA", "OtvoreniDokumenti", "Skladiste", "otvoreni dokumenti" },
    { "SKLADISTA", "TRGOVACKA_KNJIGA_VELEPRODAJE", "SKLADISTE", "trgovačka knjiga veleprodaje" },
    { "SKLADISTA", "TRGOVACKA_KNJIGA_MALOPRODAJE", "SKLADISTE", "trgovačka knjiga maloprodaje" },
    { "SKLADISTA", "UPLATE", "Skladiste", "uplate kupaca" },
    { "SKLADISTA", "NAPLATA", "\"Skladište\"", "naplate računa" },
    { "SKLADISTA", "BLAGAJNA_UPLATNICE", "SKLADISTE", "blagajničke uplatnice" },
    { "SKLADISTA", "BLAGAJNA_ISPLATNICE", "SKLADISTE", "blagajničke isplatnice" },
    { "SKLADISTA", "\"PARTNERI POCETNO STANJE\"", "Skladiste", "početna stanja partnera" },
    { "SKLADISTA", "DOPISI", "SKLADISTE", "dopisi" },
    { "SKLADISTA", "WordDokumenti", "SKLADISTE", "Word dokumenti" },

    // Currencies: rates go with their currency.
    { "VALUTE", "ARTIKLI", "VALUTA", "artikli" },
    { "VALUTE", "CJENICI_STAVKE_CIJENA", "VALUTA", "cjenici" },
    { "VALUTE", "PRIMKE", "VALUTA", "primke" },

    { "GRUPE_A", "ARTIKLI", "GRUPA_A", "artikli" },
    { "GRUPE_A", "CJENICI_STAVKE_RABATA", "SIFRA_GRUPE_ARTIKALA", "cjenici" },

    // Articles: stock lots, every kind of line, bills and price lists.
    { "ARTIKLI", "NABAVE", "SIFRA_ARTIKLA", "zalihe artikala" },
    { "ARTIKLI", "STAVKE_PRIMKI", "SIFRA", "primke", articleLine },
    { "ARTIKLI", "STAVKE_IZMJENA_CIJENA", "ARTIKAL", "izmjene cijena" },
    { "ARTIKLI", "STAVKE_ZAPISNIKA_POREZ", "ARTIKAL", "zapisnici o promjeni poreza" },
    { "ARTIKLI", "STAVKE_RACUNA", "SIFRA", "računi", articleLine },
    { "ARTIKLI", "STAVKE_PONUDA", "SIFRA", "ponude", articleLine },
    { "ARTIKLI", "STAVKE_PREDRACUNA", "SIFRA", "predračuni", articleLine },
    { "ARTIKLI", "STAVKE_OTPREMNICA", "SIFRA", "otpremnice", articleLine },
    { "ARTIKLI", "STAVKE_REZERVACIJA", "SIFRA_ARTIKLA", "rezervacije" },
    { "ARTIKLI", "STAVKE_SPECIFIKACIJA", "SIFRA_ARTIKLA", "specifikacije" },
    { "ARTIKLI", "STAVKE_MEDUSKLADISNICA", "SIFRA_ARTIKLA", "međuskladišnice" },
    { "ARTIKLI", "STAVKE_MALOPRODAJNE_MEDUSKLADISNICE", "SIFRA_ARTIKLA", "maloprodajne međuskladišnice" },
    { "ARTIKLI", "STAVKE_INVENTURA", "SIFRA_ARTIKLA", "inventure" },
    { "ARTIKLI", "STAVKE_RASHODA", "SIFRA_ARTIKLA", "rashodi" },
    { "ARTIKLI", "STAVKE_ODJAVA", "SIFRA_ARTIKLA", "odjave" },
    { "ARTIKLI", "STAVKE_IZDATNICA", "SIFRA_ARTIKLA", "izdatnice" },
    { "ARTIKLI", "STAVKE_POVRATNICA", "SIFRA_ARTIKLA", "povratnice" },
    { "ARTIKLI", "STAVKE_NARUDZBENICE", "SIFRA_ARTIKLA", "narudžbenice" },
    { "ARTIKLI", "STAVKE_POVRATNICA_DOBAVLJACIMA", "SIFRA_ARTIKLA", "povratnice dobavljačima" },
    { "ARTIKLI", "SASTAVNICE", "SIFRA_ARTIKLA", "sastavnice" },
    { "ARTIKLI", "STAVKE_SASTAVNICA", "SIFRA_DIJELA", "sastavnice" },
    { "ARTIKLI", "STAVKE_RADNIH_NALOGA", "SIFRA_ARTIKLA", "radni nalozi" },
    { "ARTIKLI", "STAVKE_RADNIH_NALOGA_DORADA", "SIFRA_ARTIKLA", "radni nalozi dorade" },
    { "ARTIKLI", "USLUGE_SPECIFIKACIJA_ARTIKALA", "ARTIKAL", "specifikacije usluga" },
    { "ARTIKLI", "CJENICI_STAVKE_CIJENA", "SIFRA_ARTIKLA", "cjenici" },
    { "ARTIKLI", "ARTIKLI_AMBALAZA", "Artikal", "ambalaža artikala" },
    // A document in progress posts its lines later: its article must stay.
    { "ARTIKLI", "STAVKE_RACUNA_PRIVREMENO", "SIFRA", "dokumenti u izradi", articleLine },
    { "ARTIKLI", "STAVKE_PRIMKE_PRIVREMENO", "SIFRA", "primke u izradi", articleLine },
    { "ARTIKLI", "STAVKE_IZMJENA_CIJENA_PRIVREMENO", "ARTIKAL", "izmjene cijena u izradi" },
    { "ARTIKLI", "STAVKE_REZERVACIJA_PRIVREMENO", "SIFRA_ARTIKLA", "rezervacije u izradi" },
    { "ARTIKLI", "STAVKE_SPECIFIKACIJA_PRIVREMENO", "SIFRA_ARTIKLA", "specifikacije u izradi" },
    { "ARTIKLI", "STAVKE_MEDUSKLADISNICA_PRIVREMENO", "SIFRA_ARTIKLA", "međuskladišnice u izradi" },
    { "ARTIKLI", "STAVKE_MALOPRODAJNE_MEDUSKLADISNICE_PRIVREMENO", "SIFRA_ARTIKLA",
        "maloprodajne međuskladišnice u izradi" },
    { "ARTIKLI", "STAVKE_INVENTURA_PRIVREMENO", "SIFRA_ARTIKLA", "inventure u izradi" },
    { "ARTIKLI", "STAVKE_RASHODA_PRIVREMENO", "SIFRA_ARTIKLA", "rashodi u izradi" },
    { "ARTIKLI", "STAVKE_ODJAVA_PRIVREMENO", "SIFRA_ARTIKLA", "odjave u izradi" },
    { "ARTIKLI", "STAVKE_IZDATNICA_PRIVREMENO", "SIFRA_ARTIKLA", "izdatnice u izradi" },
    { "ARTIKLI", "STAVKE_POVRATNICA_PRIVREMENO", "SIFRA_ARTIKLA", "povratnice u izradi" },
    { "ARTIKLI", "STAVKE_NARUDZBENICE_PRIVREMENO", "SIFRA_ARTIKLA", "narudžbenice u izradi" },
    { "ARTIKLI", "STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO", "SIFRA_ARTIKLA", "povratnice dobavljačima u izradi" },
    { "ARTIKLI", "STAVKE_RADNIH_NALOGA_PRIVREMENO", "SIFRA_ARTIKLA", "radni nalozi u izradi" },
    { "ARTIKLI", "STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO", "SIFRA_ARTIKLA", "radni nalozi dorade u izradi" },

    { "USLUGE", "STAVKE_RACUNA", "SIFRA", "računi", serviceLine },
    { "USLUGE", "STAVKE_PONUDA", "SIFRA", "ponude", serviceLine },
    { "USLUGE", "STAVKE_PREDRACUNA", "SIFRA", "predračuni", serviceLine },
    { "USLUGE", "STAVKE_OTPREMNICA", "SIFRA", "otpremnice", serviceLine },

    { "AMBALAZA", "ARTIKLI_AMBALAZA", "Ambalaza", "ambalaža artikala" },
    { "AMBALAZA", "STAVKE_PRIMKI", "SIFRA", "primke", packagingLine },
    { "AMBALAZA", "STAVKE_RACUNA", "SIFRA", "računi", packagingLine },
    { "AMBALAZA", "STAVKE_OTPREMNICA", "SIFRA", "otpremnice", packagingLine },
    { "AMBALAZA", "STAVKE_RACUNA_DETALJNO", "SIFRA", "računi", packagingLine },
    { "AMBALAZA", "STAVKE_PONUDA", "SIFRA", "ponude", packagingLine },
    { "AMBALAZA", "STAVKE_PREDRACUNA", "SIFRA", "predračuni", packagingLine },
    { "AMBALAZA", "STAVKE_RACUNA_PRIVREMENO", "SIFRA", "dokumenti u izradi", packagingLine },
    { "AMBALAZA", "STAVKE_PRIMKE_PRIVREMENO", "SIFRA", "primke u izradi", packagingLine },
};

} // namespace

// Hands out the list itself, not a copy. It is filled once as the program starts and never
// changes, so the reference stays good while the program runs; code in another file's static
// initialisation may run before it is filled.
const QList<Reference> &references()
{
    return allReferences;
}

// Gives the words for the first kind of record found to use the code, or nullopt when no listed
// one does. The order of the entries picks what the user reads: an article with both stock lots
// and invoice lines is reported as used by "zalihe artikala", because NABAVE stands before
// STAVKE_RACUNA. A name without entries gives nullopt with no query at all. An unused row costs
// one query per entry of its list, five for UVJETI_PRODAJE.
std::optional<QString> usedBy(Database &db, const QString &codeList, const QVariant &sifra)
{
    for (const Reference &reference : allReferences) {
        // Case is ignored, so Artikli finds the entries of ARTIKLI; the code lists' names are
        // plain ASCII, which Latin-1 reads correctly.
        if (codeList.compare(QLatin1String(reference.codeList), Qt::CaseInsensitive) != 0)
            continue;
        // Table and column cannot be bound as values, so they go into the text, already quoted in
        // the entry where the name has spaces or Croatian letters. UTF-8 matters here: a column
        // such as "Šifra dobavljača" would be garbled as Latin-1. For a service and invoices the
        // finished text is SELECT 1 FROM STAVKE_RACUNA WHERE SIFRA = ? AND TIP_STAVKE = 'USL'
        // LIMIT 1.
        QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                          .arg(QString::fromUtf8(reference.table), QString::fromUtf8(reference.column));
        QVariantList values { sifra };
        if (reference.condition)
            sql += QStringLiteral(" AND ") + QString::fromUtf8(reference.condition);
        // A code list can refer to itself: a warehouse may name one in SKLADISTE_ZALIHA or
        // SKLADISTE_AUTOM_RN. A row that names only itself must not stand in the way of its own
        // deletion. For warehouse 5 the query asks for SKLADISTE_ZALIHA = 5 and SIFRA <> 5: row 5
        // pointing at 5 is passed over, row 7 pointing at 5 counts. The code is bound a second
        // time for the added question mark.
        if (QLatin1String(reference.table) == QLatin1String(reference.codeList)) {
            sql += QStringLiteral(" AND SIFRA <> ?");
            values << sifra;
        }
        // Only whether a row came back matters: the selected 1 makes the value valid, no row
        // leaves it invalid. LIMIT 1 lets the engine stop at the first match, which helps in large
        // line tables.
        if (db.scalar(sql + QStringLiteral(" LIMIT 1"), values).isValid())
            return QString::fromUtf8(reference.usedBy);
    }
    return std::nullopt;
}

// The words from usedBy() end the sentence, so an entry's text has to read well after "koriste":
// "računi" gives "... jer ga još koriste računi."
QString refusedDeletionMessage(const QString &usedBy)
{
    return QStringLiteral("Ovaj zapis nije moguće izbrisati jer ga još koriste %1.").arg(usedBy);
}

// Returns quietly when nothing listed uses the code, otherwise throws Error with the user's
// message. It opens no transaction of its own: a caller that deletes the row itself should call it
// inside the transaction that does so, as deleteUnused() does, or another user could name the row
// after the check.
void refuseDeletionOfUsed(Database &db, const QString &codeList, const QVariant &sifra)
{
    if (const std::optional<QString> users = usedBy(db, codeList, sifra))
        throw Error(refusedDeletionMessage(*users));
}

// Works for code lists whose key column is SIFRA. The name becomes part of the DELETE text, so
// codeList has to be a table name the program itself supplies, while the code is bound as a value.
// The same name selects the references to check, so it must be given without quotes: a quoted one
// would match no entry.
void deleteUnused(Database &db, const QString &codeList, const QVariant &sifra)
{
    // The write lock is taken first, so that no other user names the row
    // between the check and the deletion.
    Transaction transaction(db);
    // An Error thrown here leaves the function before the DELETE and the commit, so the row stays.
    refuseDeletionOfUsed(db, codeList, sifra);
    // A code that no row has deletes nothing and is not reported: the transaction is committed as
    // after a real deletion.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE SIFRA = ?").arg(codeList), { sifra });
    transaction.commit();
}

} // namespace velto::db
