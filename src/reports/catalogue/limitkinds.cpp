#include "reports/catalogue/limitkinds.h"

#include "core/firstlastnumbers.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/messages.h"
#include "reports/catalogue/limitvalues.h"
#include "reports/limits/invoicebooklimitsdialog.h"
#include "reports/limits/reportlimitsdialog.h"
#include "reports/limits/reportperioddialog.h"
#include "reports/limits/reportpickers.h"
#include "reports/prints/packagingcarddialog.h"
#include "reports/prints/packagingdebtwindow.h"
#include "reports/prints/stockstatedialog.h"
#include "state/programstate.h"

#include <QApplication>

namespace velto::reports {

namespace {

void askPeriod(const LimitHooks &, const CatalogueRow &, const RunOverLimits &run)
{
    QWidget *parent = QApplication::activeWindow();
    {
        ReportPeriodDialog dialog(parent);
        dialog.exec();
    }
    if (state().IzvjestajOdustani)
        return;
    const ProgramState &s = state();
    LimitValues limits;
    limits.setPeriod({ s.IzvjestajDatumOd, s.IzvjestajDatumDo, core::parseDate(s.IzvjestajDatumOd),
        core::parseDate(s.IzvjestajDatumDo) });
    run(parent, limits);
}

// The customer-and-article picker: the one partner and the one item
// chosen are named, several or none are not.
template <PickerLists lists> void askPartnersAndItems(const LimitHooks &, const CatalogueRow &, const RunOverLimits &run)
{
    CustomerArticlePicker::open(lists, [run](QWidget *picker, const PartnerItemChoice &choice) {
        LimitValues limits;
        limits.setPeriod(choice.razdoblje);
        if (!choice.partner.isNull())
            limits.set(lists == PickerLists::DobavljaciArtikli ? QStringLiteral("dobavljac") : QStringLiteral("kupac"),
                choice.partner);
        if (!choice.stavka.isNull())
            limits.set(
                lists == PickerLists::KupciUsluge ? QStringLiteral("usluga") : QStringLiteral("artikl"), choice.stavka);
        limits.oznake = choice.oznake;
        return run(picker, limits);
    });
}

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

template <StockStateDialog::Mode mode> void askStockLimits(const LimitHooks &hooks, const CatalogueRow &, const RunOverLimits &run)
{
    QWidget *parent = QApplication::activeWindow();
    const std::optional<StockStateChoice> choice = StockStateDialog::ask(mode, hooks.newArticleGroup, parent);
    if (!choice)
        return;
    LimitValues limits;
    if (choice->grupa)
        limits.set(QStringLiteral("grupa"), choice->grupa->naziv, choice->grupa->sifra);
    const ArticleRecapLimits &l = choice->limits;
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
// book 1's invoices) and the default period; a cancel leaves both numbers
// -1.
template <bool ofBookOne> void askNumbersAndPeriod(const LimitHooks &, const CatalogueRow &row, const RunOverLimits &run)
{
    QWidget *parent = QApplication::activeWindow();
    try {
        ReportLimitsDialog dialog(parent);
        if constexpr (ofBookOne)
            dialog.presetInvoiceRange(1);
        else
            dialog.presetRange(row.prefill);
        dialog.exec();
    } catch (const Error &error) {
        kit::showError(parent, error);
        return;
    }
    const ProgramState &s = state();
    if (s.IzvjestajBrojOd == -1 && s.IzvjestajBrojDo == -1)
        return;
    LimitValues limits;
    limits.setNumber(QStringLiteral("broj_od"), s.IzvjestajBrojOd);
    limits.setNumber(QStringLiteral("broj_do"), s.IzvjestajBrojDo);
    limits.setPeriod({ s.IzvjestajDatumOd, s.IzvjestajDatumDo, core::parseDate(s.IzvjestajDatumOd),
        core::parseDate(s.IzvjestajDatumDo) });
    run(parent, limits);
}

// The same over a book of outgoing invoices, book 1 to begin with; the
// numbers offered first are those of the row's kind over every book.
void askBookNumbersAndPeriod(const LimitHooks &, const CatalogueRow &row, const RunOverLimits &run)
{
    QWidget *parent = QApplication::activeWindow();
    BookNumbers numbers;
    numbers.preset = BookNumbers::Preset::Given;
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
    limits.setPeriod({ given->datumOd, given->datumDo, core::parseDate(given->datumOd),
        core::parseDate(given->datumDo) });
    run(parent, limits);
}

void askPackagingAndPeriod(const LimitHooks &, const CatalogueRow &, const RunOverLimits &run)
{
    PackagingCardDialog::open([run](QWidget *dialog, const PackagingCardChoice &choice) {
        LimitValues limits;
        limits.set(QStringLiteral("ambalaza"), choice.naziv, choice.sifra);
        limits.setPeriod(choice.razdoblje);
        return run(dialog, limits);
    });
}

void askPackagingCustomer(const LimitHooks &, const CatalogueRow &, const RunOverLimits &run)
{
    PackagingDebtWindow::open([run](QWidget *window, const PackagingDebtChoice &choice) {
        LimitValues limits;
        limits.set(QStringLiteral("kupac"), choice.naziv, choice.sifra);
        return run(window, limits);
    });
}

LimitName givenValue(const char *name)
{
    return { QString::fromLatin1(name), true, true };
}

LimitName optionalValue(const char *name)
{
    return { QString::fromLatin1(name), true, false };
}

LimitName optionalText(const char *name)
{
    return { QString::fromLatin1(name), false, false };
}

const QList<LimitKind> &everyKind()
{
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
        { QStringLiteral("brojevi_razdoblje"),
            { givenValue("broj_od"), givenValue("broj_do"), givenValue("od"), givenValue("do") },
            &askNumbersAndPeriod<false>, true },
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

const LimitKind *limitKind(const QString &name)
{
    for (const LimitKind &kind : everyKind())
        if (kind.name == name)
            return &kind;
    return nullptr;
}

const QList<LimitName> &programLimits()
{
    static const QList<LimitName> names = { givenValue("skladiste"), givenValue("godina") };
    return names;
}

} // namespace velto::reports
