#include "reports/catalogue/limitkinds.h"

#include "core/numberformat.h"
#include "reports/catalogue/limitvalues.h"
#include "reports/limits/reportperioddialog.h"
#include "reports/limits/reportpickers.h"
#include "reports/prints/packagingcarddialog.h"
#include "reports/prints/packagingdebtwindow.h"
#include "reports/prints/stockstatedialog.h"
#include "state/programstate.h"

#include <QApplication>

namespace velto::reports {

namespace {

void askPeriod(const LimitHooks &, const RunOverLimits &run)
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
template <PickerLists lists> void askPartnersAndItems(const LimitHooks &, const RunOverLimits &run)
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

void askDebtorsAndCondition(const LimitHooks &, const RunOverLimits &run)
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

template <StockStateDialog::Mode mode> void askStockLimits(const LimitHooks &hooks, const RunOverLimits &run)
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

void askPackagingAndPeriod(const LimitHooks &, const RunOverLimits &run)
{
    PackagingCardDialog::open([run](QWidget *dialog, const PackagingCardChoice &choice) {
        LimitValues limits;
        limits.set(QStringLiteral("ambalaza"), choice.naziv, choice.sifra);
        limits.setPeriod(choice.razdoblje);
        return run(dialog, limits);
    });
}

void askPackagingCustomer(const LimitHooks &, const RunOverLimits &run)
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
