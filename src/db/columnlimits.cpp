#include "db/columnlimits.h"

#include "db/error.h"

#include <iterator>

namespace velto::db {

namespace {

struct Rule
{
    const char *table;
    const char *column;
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
    { "GRUPE_POREZA", "NAZIV", { 60, true, "Naziv grupe poreza" } },
    { "UVJETI_PRODAJE", "NAZIV", { 60, true, "Naziv uvjeta prodaje" } },
    { "SKLADISTA", "NAZIV", { 25, true, "Naziv skladišta" } },
    { "SKLADISTA", "ADRESA", { 25, false, "Adresa skladišta" } },
    { "SKLADISTA", "TELEFON", { 25, false, "Telefon skladišta" } },
    { "VALUTE", "NAZIV", { 5, true, "Naziv valute" } },
    { "KNJIGE_IRA", "NAZIV", { 255, true, "Naziv knjige izlaznih računa" } },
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
};

} // namespace

std::optional<TextLimit> textLimit(const QString &table, const QString &column)
{
    // Names as the design spells them; SQL itself does not tell case.
    for (const Rule &rule : rules) {
        if (table.compare(QLatin1String(rule.table), Qt::CaseInsensitive) == 0
            && column.compare(QLatin1String(rule.column), Qt::CaseInsensitive) == 0)
            return rule.limit;
    }
    return std::nullopt;
}

void checkText(const QString &table, const QString &column, const QString &text)
{
    const std::optional<TextLimit> limit = textLimit(table, column);
    if (!limit)
        return;
    if (limit->required && text.isEmpty())
        throw Error(QStringLiteral("Polje \"%1\" ne smije ostati prazno.").arg(QString::fromUtf8(limit->caption)));
    if (limit->maxLength > 0 && text.size() > limit->maxLength)
        throw Error(QStringLiteral("Upisani tekst \"%1\" je duži od %2 znakova.").arg(text).arg(limit->maxLength));
}

} // namespace velto::db
