/*
 * Decides whether a text, number or date may go into a given column and words the Croatian message
 * when it may not. Constant lists hold the limits and captions, and lookups by table and column
 * name walk them from top to bottom. The check functions return nothing when a value passes and
 * throw Error with the finished message when it does not. The predicates beside them only answer
 * yes or no, so a caller can test a value first and fetch the refusal text separately. The code
 * keeps no changing state, so calls need no particular order.
 */
#include "db/columnlimits.h"

#include "db/error.h"

#include <cmath>
#include <iterator>
#include <utility>

namespace velto::db {

namespace {

// One text column and its limit. The first row that matches a pair of names wins, so a second row
// for the same table and column would never be reached.
struct Rule
{
    const char *table;
    const char *column;
    // Length, whether a text is required, then the caption: { 5, true, "Naziv valute" } refuses an
    // empty text and one of six letters, and takes one of five.
    TextLimit limit;
};

// The widths of the code lists' text columns, once for every window, grid
// and routine that writes them.
constexpr Rule rules[] = {
    { "PARTNERI", "NAZIV", { 80, true, "Naziv partnera" } },
    { "PARTNERI", "ADRESA", { 80, true, "Adresa partnera" } },
    { "PARTNERI", "MJESTO", { 80, true, "Mjesto partnera" } },
    { "PARTNERI", "TELEFON", { 80, false, "Telefon partnera" } },
    { "PARTNERI", "OIB", { 40, false, "OIB partnera" } },
    { "PARTNERI", "MB/JMBG", { 40, false, "Matični broj partnera" } },
    { "PARTNERI", "ZIRO_RACUN", { 80, false, "Žiro račun partnera" } },
    { "PARTNERI", "OSTALO", { 255, false, "Ostali podaci partnera" } },
    { "NACINI_ISPORUKE", "NAZIV", { 255, true, "Naziv načina isporuke" } },
    { "TIPOVI_KARTICA", "NAZIV", { 255, true, "Naziv tipa kartice" } },
    { "NACINI_PLACANJA", "NAZIV", { 255, true, "Naziv načina plaćanja" } },
    { "GRUPE_POREZA", "NAZIV", { 60, true, "Naziv grupe poreza" } },
    { "UVJETI_PRODAJE", "NAZIV", { 60, true, "Naziv uvjeta prodaje" } },
    { "SKLADISTA", "NAZIV", { 25, true, "Naziv skladišta" } },
    { "SKLADISTA", "ADRESA", { 25, false, "Adresa skladišta" } },
    { "SKLADISTA", "TELEFON", { 25, false, "Telefon skladišta" } },
    { "VALUTE", "NAZIV", { 5, true, "Naziv valute" } },
    { "KNJIGE_IRA", "NAZIV", { 255, true, "Naziv knjige izlaznih računa" } },
    { "KNJIGE_IRA", "TekstIspis", { 255, true, "Tekst na ispisu računa" } },
    { "KNJIGE_URA", "NAZIV", { 255, true, "Naziv knjige ulaznih računa" } },
    { "KONTAKTI_TIPOVI_UPISA", "NAZIV", { 255, true, "Naziv tipa upisa" } },
    { "KPI_TIPOVI_UPISA", "NAZIV", { 255, true, "Naziv tipa upisa" } },
    { "ARTIKLI", "OPIS", { 20, false, "Šifra artikla" } },
    { "ARTIKLI", "NAZIV", { 255, true, "Naziv artikla" } },
    { "ARTIKLI", "BARKOD", { 20, false, "Barkod artikla" } },
    { "ARTIKLI", "JED_M", { 3, true, "Jedinica mjere artikla" } },
    { "ARTIKLI", "NAPOMENA", { 50, false, "Napomena artikla" } },
    { "GRUPE_A", "NAZIV", { 40, true, "Naziv grupe artikala" } },
    { "USLUGE", "NAZIV", { 255, true, "Naziv usluge" } },
    { "USLUGE", "JED_M", { 3, true, "Jedinica mjere usluge" } },
    { "AMBALAZA", "NAZIV", { 40, true, "Naziv ambalaže" } },
    { "AMBALAZA", "JED_M", { 3, true, "Jedinica mjere ambalaže" } },
    // Payments, books and work orders: what their windows let a clerk type,
    // bounded for the routines that others call directly too.
    { "UPLATE", "Opis", { 255, false, "Opis" } },
    { "NAPLATA", "Opis dokumenta", { 255, false, "Opis" } },
    { "UPLATE_URA", "Opis", { 255, false, "Opis" } },
    { "PLACANJA", "Opis dokumenta", { 255, false, "Opis" } },
    { "PLACANJA", "Svrha doznake", { 255, false, "Svrha doznake" } },
    { "PLACANJA_VP", "Opis dokumenta", { 255, false, "Opis" } },
    { "PLACANJA_VP", "Svrha doznake", { 255, false, "Svrha doznake" } },
    { "BLAGAJNA_UPLATNICE", "Od koga", { 255, false, "Od koga" } },
    { "BLAGAJNA_UPLATNICE", "Za", { 255, false, "Za" } },
    { "BLAGAJNA_ISPLATNICE", "Kome", { 255, false, "Kome" } },
    { "BLAGAJNA_ISPLATNICE", "Za", { 255, false, "Za" } },
    { "BLAGAJNA_UPLATNICE", "Slovima", { 255, true, "Slovima" } },
    { "BLAGAJNA_ISPLATNICE", "Slovima", { 255, true, "Slovima" } },
    { "RADNI_NALOZI", "OPIS", { 255, false, "Opis" } },
    { "PARTNERI POCETNO STANJE", "Opis", { 255, false, "Opis" } },
    { "DOBAVLJACI POCETNO STANJE", "Opis", { 255, false, "Opis" } },
};

// A caption without a limit: checkText tests such a column for unstorable characters but sets it
// no length. A column that has a Rule takes its caption from there, so a row for it here would
// have no effect.
struct Caption
{
    const char *table;
    const char *column;
    const char *caption;
};

// The fields of the code lists that are not texts, as messages name them.
constexpr Caption captions[] = {
    { "PARTNERI", "RABAT", "Rabat partnera" },
    { "PARTNERI", "ODGODA", "Odgoda plaćanja partnera" },
    { "PARTNERI", "NacinIsporuke", "Način isporuke partnera" },
    { "PARTNERI", "Cjenik", "Cjenik partnera" },
    { "PARTNERI", "Kupac", "Kupac" },
    { "PARTNERI", "Dobavljac", "Dobavljač" },
    { "GRUPE_POREZA", "STOPA", "Stopa grupe poreza" },
    { "UVJETI_PRODAJE", "POCETNI_BR_RACUNA", "Početni broj računa" },
    { "UVJETI_PRODAJE", "SAMOSTALNA_NUMERACIJA", "Samostalna numeracija" },
    { "UVJETI_PRODAJE", "TIP_OPOREZIVANJA", "Tip oporezivanja" },
    { "SKLADISTA", "MALOPRODAJA", "Maloprodajno skladište" },
    { "SKLADISTA", "DOZVOLJENI_SVI_RACUNI", "Dozvoljeni i veleprodajni i maloprodajni računi" },
    { "SKLADISTA", "KOMISIJSKO_SKLADISTE", "Komisijsko skladište" },
    { "SKLADISTA", "SKLADISTE_ZALIHA", "Skladište zaliha" },
    { "SKLADISTA", "SKLADISTE_AUTOM_RN", "Skladište automatskog radnog naloga" },
    { "SKLADISTA", "ZIRO_RACUN", "Žiro račun skladišta" },
    { "USLUGE", "CIJENA", "Cijena usluge" },
    { "USLUGE", "GRUPA_P", "Grupa poreza usluge" },
    { "USLUGE", "TRAJANJE_MINUTA", "Trajanje usluge" },
    { "ARTIKLI", "GRUPA_A", "Grupa artikla" },
    { "ARTIKLI", "GRUPA_P", "Grupa poreza artikla" },
    { "ARTIKLI", "VALUTA", "Valuta artikla" },
    { "ARTIKLI", "MIN_ZAL", "Minimalna zaliha artikla" },
    { "ARTIKLI", "PAKOVANJE", "Pakiranje artikla" },
    { "ARTIKLI", "CIJENA_U_VALUTI", "Cijena artikla u valuti" },
    { "GRUPE_A", "VELEPRODAJNA_MARZA", "Veleprodajna marža" },
    { "GRUPE_A", "MALOPRODAJNA_MARZA", "Maloprodajna marža" },
};

// The fields of document lines, headers and payments as their windows
// caption them, in whichever table: a figure refused where it is written
// names the field the clerk typed. A column's own rule above comes first.
constexpr std::pair<const char *, const char *> documentCaptions[] = {
    { "KOLICINA", "Količina" },
    { "STVARNO_KOLICINA", "Stvarna količina" },
    { "CIJENA", "Cijena" },
    { "FAKTURNA_CIJENA", "Fakturna cijena" },
    { "NOVA_CIJENA", "Nova cijena" },
    { "ODREDISNA_CIJENA", "Odredišna cijena" },
    { "IZNOS", "Iznos" },
    { "OPIS", "Opis" },
    { "DATUM", "Datum" },
    { "Račun datum", "Datum" },
    { "Dospijeće", "Dospijeće" },
    { "NADNEVAK PRIMITKA / IZDATKA", "Datum" },
};

// Names as the design spells them; SQL itself does not tell case.
bool sameName(const QString &name, const char *designed)
{
    // The lists spell some columns with letters beyond ASCII ("Dospijeće"), which take two bytes
    // each in UTF-8. Read as Latin-1 they would turn into other characters and never match.
    return name.compare(QString::fromUtf8(designed), Qt::CaseInsensitive) == 0;
}

} // namespace

// Gives the column's limit, or nullopt when the lists set none, which callers take as "no limit"
// and not as an error.
std::optional<TextLimit> textLimit(const QString &table, const QString &column)
{
    // Names as the design spells them; SQL itself does not tell case.
    for (const Rule &rule : rules) {
        // Latin-1 is enough here because the table and column names in rules are plain ASCII. A
        // name with a letter such as č would have to be compared through sameName.
        if (table.compare(QLatin1String(rule.table), Qt::CaseInsensitive) == 0
            && column.compare(QLatin1String(rule.column), Qt::CaseInsensitive) == 0)
            return rule.limit;
    }
    return std::nullopt;
}

// Goes from the most specific source to the least: the column's rule, its caption, the caption
// shared by all tables, then the bare column name. OPIS of ARTIKLI thus becomes "Šifra artikla"
// from its rule, while OPIS of a table without one becomes "Opis".
QString columnCaption(const QString &table, const QString &column)
{
    if (const std::optional<TextLimit> limit = textLimit(table, column))
        return QString::fromUtf8(limit->caption);
    for (const Caption &caption : captions) {
        if (sameName(table, caption.table) && sameName(column, caption.column))
            return QString::fromUtf8(caption.caption);
    }
    // The table plays no part in this match, so these rows must stay behind the two lookups above:
    // CIJENA of USLUGE is to be "Cijena usluge", not "Cijena".
    for (const auto &[designed, caption] : documentCaptions) {
        if (sameName(column, designed))
            return QString::fromUtf8(caption);
    }
    return column;
}

bool storableText(const QString &text)
{
    // Refuses a zero character anywhere in the text, which a PostgreSQL text cannot hold, and half
    // of a surrogate pair standing alone, which has no valid UTF-8 form. An empty text passes.
    return !text.contains(QChar(0)) && QStringView(text).isValidUtf16();
}

QString characterRefusal(const QString &table, const QString &column)
{
    // An empty column name means the caller cannot tell which field it was, so the message names
    // none.
    if (column.isEmpty())
        return QStringLiteral("Upisani tekst sadrži nedozvoljeni znak.");
    return QStringLiteral("Tekst u polju \"%1\" sadrži nedozvoljeni znak.").arg(columnCaption(table, column));
}

namespace {

// True only for floating-point values; whole numbers do not count. Both storableValue and
// valueRefusal ask this, so a value refused for its range also gets the message about the range.
bool isNumber(const QVariant &value)
{
    return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
}

} // namespace

bool storableValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return storableText(value.toString());
    // NaN and the infinities are refused, while the bound itself still passes, on either side of
    // zero. A null number skips the test and is storable.
    if (isNumber(value) && !value.isNull()) {
        const double number = value.toDouble();
        return std::isfinite(number) && std::abs(number) <= maxStoredNumber;
    }
    // Whole numbers, dates, truth values and other types pass unexamined.
    return true;
}

// Meant for a value that storableValue has refused: it looks only at the type to choose the
// wording and does not test the value again.
QString valueRefusal(const QVariant &value, const QString &table, const QString &column)
{
    if (!isNumber(value))
        return characterRefusal(table, column);
    // The bounds are written out here and not taken from maxStoredNumber, so a change of that
    // constant has to be repeated in this text.
    const QString range = QStringLiteral("od -10.000.000.000.000 do 10.000.000.000.000");
    if (column.isEmpty())
        return QStringLiteral("Upisani broj nije u dopuštenom rasponu %1.").arg(range);
    // Both texts go in through one arg call, so a percent sign within a caption is not taken for a
    // place marker.
    return QStringLiteral("Broj u polju \"%1\" nije u dopuštenom rasponu %2.").arg(columnCaption(table, column), range);
}

void checkNumber(const QString &table, const QString &column, double value)
{
    // The double becomes a QVariant of type Double, so it takes the number branch in both
    // functions.
    if (!storableValue(value))
        throw Error(valueRefusal(value, table, column));
}

bool isCompanyYear(int year)
{
    // The first and the last year both belong to the range.
    return year >= firstCompanyYear && year <= lastCompanyYear;
}

bool isCompanyDate(const QDate &date)
{
    return date.isValid() && isCompanyYear(date.year());
}

void checkDate(const QString &table, const QString &column, const QDate &date)
{
    // An invalid QDate reports year 0, so this test comes first; otherwise a mistyped date would
    // be answered with the message about the years.
    if (!date.isValid())
        throw Error(QStringLiteral("Datum u polju \"%1\" nije ispravno upisan.").arg(columnCaption(table, column)));
    if (!isCompanyYear(date.year()))
        throw Error(outsideCompanyYears(QStringLiteral("Datum u polju \"%1\"").arg(columnCaption(table, column))));
}

// The argument is the beginning of the sentence, not a bare date: checkDate passes a phrase such
// as Datum u polju "Datum".
QString outsideCompanyYears(const QString &date)
{
    return QStringLiteral("%1 mora biti u godinama od %2. do %3.").arg(date).arg(firstCompanyYear).arg(lastCompanyYear);
}

void checkText(const QString &table, const QString &column, const QString &text)
{
    // Comes before the limit is looked up, so columns without a rule are covered too.
    if (!storableText(text))
        throw Error(characterRefusal(table, column));
    const std::optional<TextLimit> limit = textLimit(table, column);
    if (!limit)
        return;
    // A null QString counts as empty as well and is refused for a required column.
    if (limit->required && text.isEmpty())
        throw Error(QStringLiteral("Polje \"%1\" ne smije ostati prazno.").arg(QString::fromUtf8(limit->caption)));
    // A maxLength of 0 would mean no bound. The size counts UTF-16 units, so a character outside
    // the basic plane, such as an emoji, counts as two.
    if (limit->maxLength > 0 && text.size() > limit->maxLength) {
        // A pasted page is named by its beginning, not shown whole.
        const int shown = 40;
        const QString start = text.size() > shown ? text.left(shown) + QChar(0x2026) : text;
        throw Error(QStringLiteral("Upisani tekst \"%1\" u polju \"%2\" je duži od %3 znakova.")
                        .arg(start, QString::fromUtf8(limit->caption))
                        .arg(limit->maxLength));
    }
}

} // namespace velto::db
