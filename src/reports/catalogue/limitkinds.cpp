/*
 * Gathers the limits of a catalogue report and hands them to the function that makes it. Each
 * entry of everyKind() ties a kind's name and the names of its limits to an asking function, which
 * mostly opens a dialog or picker, fills a LimitValues from the answer and calls run. When the
 * user cancels or an Error is caught here, run is not called. The names an asking function sets
 * must agree with those listed for its kind, because templateProblem() judges a template by the
 * list while fillTemplate() reads the values.
 */
#include "reports/catalogue/limitkinds.h"

#include "core/firstlastnumbers.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/messages.h"
#include "kit/pagedrows.h"
#include "reports/catalogue/limitvalues.h"
#include "reports/limits/invoicebooklimitsdialog.h"
#include "reports/limits/reportlimitsdialog.h"
#include "reports/limits/reportperioddialog.h"
#include "reports/limits/reportpickers.h"
#include "reports/limits/searchtextbox.h"
#include "reports/prints/bookprints.h"
#include "reports/prints/packagingcarddialog.h"
#include "reports/prints/packagingdebtwindow.h"
#include "reports/prints/stockstatedialog.h"
#include "state/programstate.h"

#include <QApplication>

namespace velto::reports {

namespace {

// The window active before the dialog opens serves as parent of the dialog and again as the window
// over which the report tells a failure.
void askPeriod(const LimitHooks &, const CatalogueRow &, const RunOverLimits &run)
{
    QWidget *parent = QApplication::activeWindow();
    const std::optional<Razdoblje> razdoblje = ReportPeriodDialog::ask(parent);
    if (!razdoblje)
        return;
    LimitValues limits;
    limits.setPeriod(*razdoblje);
    run(parent, limits);
}

// The customer-and-article picker: the one partner and the one item
// chosen are named, several or none are not.
template <PickerLists lists> void askPartnersAndItems(const LimitHooks &, const CatalogueRow &, const RunOverLimits &run)
{
    // The callback holds its own copy of run, so it does not depend on the caller's reference
    // still being there when the user chooses. Its result goes back to the picker and tells
    // whether the report was made.
    CustomerArticlePicker::open(lists, [run](QWidget *picker, const PartnerItemChoice &choice) {
        LimitValues limits;
        limits.setPeriod(choice.razdoblje);
        // A null name means that no single partner was chosen. The limit is then left out
        // altogether, so that a choice such as [kupac?...|...] takes its second part. Only text is
        // set, with no value, which is why the table lists these names as optionalText.
        if (!choice.partner.isNull())
            limits.set(lists == PickerLists::DobavljaciArtikli ? QStringLiteral("dobavljac") : QStringLiteral("kupac"),
                choice.partner);
        if (!choice.stavka.isNull())
            limits.set(
                lists == PickerLists::KupciUsluge ? QStringLiteral("usluga") : QStringLiteral("artikl"), choice.stavka);
        // The full choice travels as marks beside the named limits, so several chosen partners or
        // items still reach the report though no name stands for them.
        limits.oznake = choice.oznake;
        return run(picker, limits);
    });
}

// The condition carries its code as value besides its text, so unlike the partner names above it
// may stand in a selection. With none chosen it is left out, and templates must guard it with a
// choice.
void askDebtorsAndCondition(const LimitHooks &, const CatalogueRow &, const RunOverLimits &run)
{
    DuzniciPoUvjetimaProdaje([run](QWidget *picker, const DebtorConditionChoice &choice) {
        LimitValues limits;
        limits.setPeriod(choice.razdoblje);
        if (!choice.uvjet.isNull())
            limits.set(QStringLiteral("uvjet"), choice.uvjet, choice.sifraUvjeta);
        limits.oznake = choice.oznake;
        return run(picker, limits);
    });
}

// One dialog serves two kinds, and the mode fixed at compile time decides both what it asks and
// which names are set. The hook is passed on so that a new article group can be added from within
// the dialog.
template <StockStateDialog::Mode mode> void askStockLimits(const LimitHooks &hooks, const CatalogueRow &, const RunOverLimits &run)
{
    QWidget *parent = QApplication::activeWindow();
    const std::optional<StockStateChoice> choice = StockStateDialog::ask(mode, hooks.newArticleGroup, parent);
    if (!choice)
        return;
    LimitValues limits;
    // No group means no limit named "grupa", not an empty one, as find() returning null is what
    // sends a template to its "not given" part.
    if (choice->grupa)
        limits.set(QStringLiteral("grupa"), choice->grupa->naziv, choice->grupa->sifra);
    const ArticleRecapLimits &l = choice->limits;
    // The stock state is taken on one day, so only the end date is handed on, under the name
    // "dan". The other mode sets a number range and a full period instead, matching the names
    // listed for "grupa_racuni_razdoblje".
    if (mode == StockStateDialog::Mode::Stanje) {
        limits.set(QStringLiteral("dan"), l.datumDo, l.doDana);
    } else {
        limits.setNumber(QStringLiteral("broj_od"), l.brojOd);
        limits.setNumber(QStringLiteral("broj_do"), l.brojDo);
        limits.setPeriod({ l.datumOd, l.datumDo, l.od, l.doDana });
    }
    run(parent, limits);
}

// "Određivanje ograničenja izvještaja" with the first and the last number
// of the row's kind of document (or, for the invoices of every book, of
// book 1's invoices) and the default period.
template <bool ofBookOne> void askNumbersAndPeriod(const LimitHooks &, const CatalogueRow &row, const RunOverLimits &run)
{
    QWidget *parent = QApplication::activeWindow();
    // Kept outside the try block because the dialog is destroyed at the end of it. It stays empty
    // when the dialog gives no limits, which ends the function without a run.
    std::optional<LimitDialog::Limits> accepted;
    try {
        ReportLimitsDialog dialog(parent);
        // Only the second branch reads row.prefill, so the kind built on <false> is marked as
        // prefilled in the table and the one built on <true> is not.
        if constexpr (ofBookOne)
            dialog.presetInvoiceRange(1);
        else
            dialog.presetRange(row.prefill);
        dialog.exec();
        accepted = dialog.accepted();
    } catch (const Error &error) {
        kit::showError(parent, error);
        return;
    }
    if (!accepted)
        return;
    LimitValues limits;
    limits.setNumber(QStringLiteral("broj_od"), accepted->brojOd);
    limits.setNumber(QStringLiteral("broj_do"), accepted->brojDo);
    limits.setPeriod(accepted->razdoblje());
    run(parent, limits);
}

// The same over a book of outgoing invoices, book 1 to begin with; the
// numbers offered first are those of the row's kind over every book.
void askBookNumbersAndPeriod(const LimitHooks &, const CatalogueRow &row, const RunOverLimits &run)
{
    QWidget *parent = QApplication::activeWindow();
    BookNumbers numbers;
    // Tells the dialog to offer the numbers read below instead of finding its own.
    numbers.preset = BookNumbers::Preset::Given;
    // The database object lives only in this block and is gone before the dialog opens. A failed
    // read is shown and ends the function, so the dialog never appears with numbers that were not
    // found.
    try {
        const ProgramState &s = state();
        db::Database db(s.PutanjaBaze);
        numbers.od = core::PrviBrojDokumenta(db, s.SifraSkladista, s.GodinaKnjizenja, row.prefill);
        numbers.doBroja = core::ZadnjiBrojDokumenta(db, s.SifraSkladista, s.GodinaKnjizenja, row.prefill);
    } catch (const Error &error) {
        kit::showError(parent, error);
        return;
    }
    const std::optional<InvoiceBookLimits> given = InvoiceBookLimitsDialog::ask(InvoiceBook::Outgoing, numbers, parent);
    if (!given)
        return;
    LimitValues limits;
    limits.setNumber(QStringLiteral("knjiga"), given->knjiga);
    limits.setNumber(QStringLiteral("broj_od"), given->brojOd);
    limits.setNumber(QStringLiteral("broj_do"), given->brojDo);
    // The dialog returns its dates as text. The typed text is kept for titles, and the parsed
    // dates become the values that selections and producers read.
    limits.setPeriod({ given->datumOd, given->datumDo, core::parseDate(given->datumOd),
        core::parseDate(given->datumDo) });
    run(parent, limits);
}

// A period of amounts paid, in one currency: one across 1 January 2023
// is refused and nothing is printed.
void askPeriodOfOneCurrency(const LimitHooks &hooks, const CatalogueRow &row, const RunOverLimits &run)
{
    // Wraps run instead of asking anew: askPeriod calls this function with the limits, and the
    // period is tested before the report is made. The two lookups need no null test because
    // askPeriod has just set both names through setPeriod.
    askPeriod(hooks, row, [run](QWidget *asking, const LimitValues &limits) {
        try {
            provjeriRazdobljeJedneValute(
                limits.find(QStringLiteral("od"))->value.toDate(), limits.find(QStringLiteral("do"))->value.toDate());
        } catch (const Error &error) {
            kit::showError(asking, error);
            // False tells the asker that no report was made, the same answer a failed run gives.
            return false;
        }
        return run(asking, limits);
    });
}

// A book of invoices, its number range (shown or not) and a period, asked
// in the book's own dialog on book 1; the book is handed on by its code
// and named by its name.
template <InvoiceBook book, BookNumbers::Preset preset>
void askInvoiceBook(const LimitHooks &, const CatalogueRow &, const RunOverLimits &run)
{
    QWidget *parent = QApplication::activeWindow();
    BookNumbers numbers;
    numbers.preset = preset;
    const std::optional<InvoiceBookLimits> given = InvoiceBookLimitsDialog::ask(book, numbers, parent);
    if (!given)
        return;
    LimitValues limits;
    try {
        db::Database db(state().PutanjaBaze);
        // The name is the text and the code is the value. For book 2, [knjiga] shows that book's
        // name in a title but puts 2 into a selection.
        limits.set(QStringLiteral("knjiga"), nazivKnjige(db, book, given->knjiga), given->knjiga);
    } catch (const Error &error) {
        kit::showError(parent, error);
        return;
    }
    // With the range hidden there are no numbers from the user to pass on, so both names stay
    // unset. The two kinds ending in "_razdoblje" that use this preset leave them out of their
    // lists as well.
    if (preset != BookNumbers::Preset::Hidden) {
        limits.setNumber(QStringLiteral("broj_od"), given->brojOd);
        limits.setNumber(QStringLiteral("broj_do"), given->brojDo);
    }
    limits.setPeriod({ given->datumOd, given->datumDo, core::parseDate(given->datumOd),
        core::parseDate(given->datumDo) });
    run(parent, limits);
}

// The debtors of one side, every one chosen as the picker opens, and a
// period; the choice reaches the report as the marks of the partners.
enum class DebtSide { Customers, Suppliers };

// Picks the list the picker shows; the rest of askDebtors is the same for both sides.
kit::PagedList debtorsOf(DebtSide side)
{
    return side == DebtSide::Customers ? popisDuznika() : popisDobavljacaDuznika();
}

template <DebtSide side> void askDebtors(const LimitHooks &, const CatalogueRow &, const RunOverLimits &run)
{
    QWidget *parent = QApplication::activeWindow();
    // Filled inside the try block but used after it, so that the picker and the database object
    // are already destroyed when the report runs. A cancelled picker returns from within the
    // block.
    LimitValues limits;
    try {
        db::Database db(state().PutanjaBaze);
        PartnerPicker picker(PartnerPicker::Vrsta::Duznici, db, debtorsOf(side), parent);
        if (picker.exec() != QDialog::Accepted)
            return;
        // The chosen partners have no named limit, so a template cannot mention them; the kind
        // lists only "od" and "do".
        limits.oznake = { { Oznake::IzabraniPartneri, picker.izbor() } };
        limits.setPeriod(picker.razdoblje());
    } catch (const Error &error) {
        kit::showError(parent, error);
        return;
    }
    run(parent, limits);
}

// Every debtor, asked nothing: either side's report keeps its own.
void markEveryDebtor(const LimitHooks &, const CatalogueRow &, const RunOverLimits &run)
{
    Izbor every;
    // Stands for the whole list without naming anyone. Both kinds that use this function share it,
    // and as no limit is set, their lists of names are empty.
    every.svi = true;
    LimitValues limits;
    limits.oznake = { { Oznake::IzabraniPartneri, izborDuznika(every) } };
    run(QApplication::activeWindow(), limits);
}

// "Ispis kuverti": the partners chosen, as marks.
void askEnvelopePartners(const LimitHooks &hooks, const CatalogueRow &, const RunOverLimits &run)
{
    QWidget *parent = QApplication::activeWindow();
    LimitValues limits;
    try {
        db::Database db(state().PutanjaBaze);
        PartnerPicker picker(PartnerPicker::Vrsta::Kuverte, db, popisPartnera(), parent, hooks.newPartner);
        if (picker.exec() != QDialog::Accepted)
            return;
        // Uses another mark than the debtors do, Partneri instead of IzabraniPartneri, and sets no
        // period.
        limits.oznake = { { Oznake::Partneri, picker.izbor() } };
    } catch (const Error &error) {
        kit::showError(parent, error);
        return;
    }
    run(parent, limits);
}

// The text to search the articles by, as typed: its * and ? are the
// pattern's; nothing is added to it.
template <const char *prompt> void askSearch(const LimitHooks &, const CatalogueRow &, const RunOverLimits &run)
{
    QWidget *parent = QApplication::activeWindow();
    // The box starts with "*". An empty optional means the user cancelled, which is not the same
    // as an empty text.
    const std::optional<QString> trazi = askSearchText(parent, QString::fromUtf8(prompt),
        QStringLiteral("Stanje na skladištu"), QStringLiteral("*"));
    if (!trazi)
        return;
    LimitValues limits;
    // Given twice on purpose: once as text for titles and once as value, without which
    // formulaValue() would refuse it in a selection. As the value is a string, it enters a
    // selection as a quoted literal.
    limits.set(QStringLiteral("trazi"), *trazi, *trazi);
    run(parent, limits);
}

// A named array with static storage, because a string literal cannot itself be a template argument
// of askSearch.
constexpr char byName[] = "Upišite tekst za pretraživanje po nazivu artikla";
// The code users see (ARTIKLI.OPIS), which the prompt calls the description.
constexpr char byCode[] = "Upišite tekst za pretraživanje po opisu artikla";

void askPackagingAndPeriod(const LimitHooks &, const CatalogueRow &, const RunOverLimits &run)
{
    PackagingCardDialog::open([run](QWidget *dialog, const PackagingCardChoice &choice) {
        LimitValues limits;
        // The name goes to titles, the code to selections.
        limits.set(QStringLiteral("ambalaza"), choice.naziv, choice.sifra);
        limits.setPeriod(choice.razdoblje);
        return run(dialog, limits);
    });
}

// Asks no period, so a report of this kind has only the customer. Here "kupac" is given each time
// and has a value, while in the picker kinds the same name is optional text.
void askPackagingCustomer(const LimitHooks &, const CatalogueRow &, const RunOverLimits &run)
{
    PackagingDebtWindow::open([run](QWidget *window, const PackagingDebtChoice &choice) {
        LimitValues limits;
        limits.set(QStringLiteral("kupac"), choice.naziv, choice.sifra);
        return run(window, limits);
    });
}

// May stand bare in a title and in a selection alike, since it has a value and is present in every
// run of its kind.
LimitName givenValue(const char *name)
{
    return { QString::fromLatin1(name), true, true };
}

// Has a value but may be missing, so it may stand only inside a choice on itself, as in
// [grupa?...[grupa]...].
LimitName optionalValue(const char *name)
{
    return { QString::fromLatin1(name), true, false };
}

// May be missing and never has a value: it fits titles inside a choice on itself, but a selection
// can only test it, as in [kupac?...|...], not insert it.
LimitName optionalText(const char *name)
{
    return { QString::fromLatin1(name), false, false };
}

const QList<LimitKind> &everyKind()
{
    // Built once, on the first call, and constant afterwards, so pointers to its entries stay
    // valid until the program ends. A new kind needs the names its function sets, each marked by
    // whether it has a value and can be missing. The trailing true belongs to the kinds whose
    // function reads row.prefill.
    static const QList<LimitKind> all = {
        { QStringLiteral("razdoblje"), { givenValue("od"), givenValue("do") }, &askPeriod },
        { QStringLiteral("kupci_artikli"),
            { givenValue("od"), givenValue("do"), optionalText("kupac"), optionalText("artikl") },
            &askPartnersAndItems<PickerLists::KupciArtikli> },
        { QStringLiteral("kupci_usluge"),
            { givenValue("od"), givenValue("do"), optionalText("kupac"), optionalText("usluga") },
            &askPartnersAndItems<PickerLists::KupciUsluge> },
        { QStringLiteral("dobavljaci_artikli"),
            { givenValue("od"), givenValue("do"), optionalText("dobavljac"), optionalText("artikl") },
            &askPartnersAndItems<PickerLists::DobavljaciArtikli> },
        { QStringLiteral("duznici_uvjet"), { givenValue("od"), givenValue("do"), optionalValue("uvjet") },
            &askDebtorsAndCondition },
        { QStringLiteral("dan_grupa"), { givenValue("dan"), optionalValue("grupa") },
            &askStockLimits<StockStateDialog::Mode::Stanje> },
        { QStringLiteral("grupa_racuni_razdoblje"),
            { optionalValue("grupa"), givenValue("broj_od"), givenValue("broj_do"), givenValue("od"),
                givenValue("do") },
            &askStockLimits<StockStateDialog::Mode::Rekapitulacija> },
        { QStringLiteral("ambalaza_razdoblje"), { givenValue("ambalaza"), givenValue("od"), givenValue("do") },
            &askPackagingAndPeriod },
        { QStringLiteral("kupac_ambalaze"), { givenValue("kupac") }, &askPackagingCustomer },
        { QStringLiteral("kuverte"), {}, &askEnvelopePartners },
        { QStringLiteral("naziv_artikla"), { givenValue("trazi") }, &askSearch<byName> },
        { QStringLiteral("sifra_artikla"), { givenValue("trazi") }, &askSearch<byCode> },
        { QStringLiteral("brojevi_razdoblje"),
            { givenValue("broj_od"), givenValue("broj_do"), givenValue("od"), givenValue("do") },
            &askNumbersAndPeriod<false>, true },
        { QStringLiteral("razdoblje_jedne_valute"), { givenValue("od"), givenValue("do") }, &askPeriodOfOneCurrency },
        { QStringLiteral("knjiga_ira"),
            { givenValue("knjiga"), givenValue("broj_od"), givenValue("broj_do"), givenValue("od"),
                givenValue("do") },
            &askInvoiceBook<InvoiceBook::Outgoing, BookNumbers::Preset::FirstAndLastOfTheBook> },
        { QStringLiteral("knjiga_ira_razdoblje"), { givenValue("knjiga"), givenValue("od"), givenValue("do") },
            &askInvoiceBook<InvoiceBook::Outgoing, BookNumbers::Preset::Hidden> },
        { QStringLiteral("knjiga_ura"),
            { givenValue("knjiga"), givenValue("broj_od"), givenValue("broj_do"), givenValue("od"),
                givenValue("do") },
            &askInvoiceBook<InvoiceBook::Incoming, BookNumbers::Preset::FirstAndLastOfTheBook> },
        { QStringLiteral("knjiga_ura_razdoblje"), { givenValue("knjiga"), givenValue("od"), givenValue("do") },
            &askInvoiceBook<InvoiceBook::Incoming, BookNumbers::Preset::Hidden> },
        { QStringLiteral("duznici"), { givenValue("od"), givenValue("do") }, &askDebtors<DebtSide::Customers> },
        { QStringLiteral("duznici_dobavljaci"), { givenValue("od"), givenValue("do") },
            &askDebtors<DebtSide::Suppliers> },
        { QStringLiteral("svi_duznici"), {}, &markEveryDebtor },
        { QStringLiteral("svi_duznici_dobavljaci"), {}, &markEveryDebtor },
        { QStringLiteral("brojevi_racuna_razdoblje"),
            { givenValue("broj_od"), givenValue("broj_do"), givenValue("od"), givenValue("do") },
            &askNumbersAndPeriod<true> },
        { QStringLiteral("knjiga_brojevi_razdoblje"),
            { givenValue("knjiga"), givenValue("broj_od"), givenValue("broj_do"), givenValue("od"),
                givenValue("do") },
            &askBookNumbersAndPeriod, true },
    };
    return all;
}

} // namespace

// Compares names exactly, upper and lower case included. The pointer leads into the static list,
// so the caller must not delete it.
const LimitKind *limitKind(const QString &name)
{
    for (const LimitKind &kind : everyKind())
        if (kind.name == name)
            return &kind;
    return nullptr;
}

// Both are marked as values that are present each time, so any template may use them without a
// choice.
const QList<LimitName> &programLimits()
{
    static const QList<LimitName> names = { givenValue("skladiste"), givenValue("godina") };
    return names;
}

} // namespace velto::reports
