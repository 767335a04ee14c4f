#include "reports/prints/currencyprints.h"

#include "reports/engine/selection.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"
#include "state/programstate.h"

namespace velto::reports {

namespace {

struct CurrencyPrintKind
{
    const char *reportFile;
    const char *table;
    const char *numberColumn;
    const char *caption;
};

const CurrencyPrintKind &currencyPrintKind(CurrencyDocument document)
{
    static const CurrencyPrintKind kinds[] = {
        {"racun_dev.rpt", "STAVKE_RACUNA", "BROJ_RACUNA", "Ispis računa br. "},
        {"predrac_dev.rpt", "STAVKE_PREDRACUNA", "BROJ_RACUNA", "Ispis predračuna br. "},
        {"otpremnica_dev.rpt", "STAVKE_OTPREMNICA", "BROJ_OTPREMNICE", "Ispis otpremnice br. "},
    };
    return kinds[static_cast<int>(document)];
}

constexpr int currencyFormulaCount = 6;

void emptyCurrencyFormulas(ReportControl &control)
{
    for (int entry = 0; entry < currencyFormulaCount; ++entry)
        control.setFormula(entry, QString());
}

void printInCurrency(CurrencyDocument document, int skladiste, int ira, int godina, int broj, int odrediste,
                     const QString &valuta, double tecaj)
{
    const CurrencyPrintKind &kind = currencyPrintKind(document);
    ReportControl &control = reportControl();
    QPointer<ReportPreviewWindow> preview;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        handOverDatabase(control);
        if (document == CurrencyDocument::Racun)
            control.setFormula(0, quotedFormula(QStringLiteral("DodatniTekst"), state().DodatniTekst));
        const QStringList formulas = currencyFormulas(valuta, tecaj);
        for (int i = 0; i < formulas.size(); ++i)
            control.setFormula(i + 1, formulas[i]);
        control.setSelectionFormula(currencyDocumentSelection(document, skladiste, ira, godina, broj));
        if (odrediste == PreviewDestination)
            preview = openPreview(control, QString::fromUtf8(kind.caption) + QString::number(broj)
                                               + QStringLiteral(" u devizama (") + valuta + u')');
        control.setReportFileName(reportFile(QLatin1String(kind.reportFile)));
        control.setDestination(odrediste);
        runReport(control);
    });
    // No later report inherits the rate and totals, whether or not this
    // one was made.
    emptyCurrencyFormulas(control);
    // The preview window stays open whatever failed.
    endPrint(failure, preview, FailedPreview::Stays);
}

} // namespace

QString rateText(double tecaj)
{
    return QString::number(tecaj, 'f', 2);
}

QStringList currencyFormulas(const QString &valuta, double tecaj)
{
    QStringList formulas{QStringLiteral("TECAJ= ToNumber ('%1')").arg(rateText(tecaj))};
    for (const char *total : {"RABAT_IZNOS", "VRIJEDNOST", "POREZ_IZNOS", "UKUPNO"})
        formulas << QStringLiteral("UKUPNO_DEV_%1= ToText(Sum ({@DEV_%1}),2) + ").arg(QLatin1String(total))
                        + quotedText(u' ' + valuta);
    return formulas;
}

QString currencyDocumentSelection(CurrencyDocument document, int skladiste, int ira, int godina, int broj)
{
    const CurrencyPrintKind &kind = currencyPrintKind(document);
    const QString table = QLatin1String(kind.table);
    // The delivery note has no book.
    if (document == CurrencyDocument::Otpremnica)
        return keySelection(table, {{"SKLADISTE", skladiste}, {"GODINA", godina}, {kind.numberColumn, broj}});
    return keySelection(table,
                        {{"SKLADISTE", skladiste}, {"IRA", ira}, {"GODINA", godina}, {kind.numberColumn, broj}});
}

void IspisDeviznogRacuna(int skladiste, int ira, int godina, int broj, int odrediste, const QString &valuta,
                         double tecaj)
{
    printInCurrency(CurrencyDocument::Racun, skladiste, ira, godina, broj, odrediste, valuta, tecaj);
}

void IspisDeviznogPredracuna(int skladiste, int ira, int godina, int broj, int odrediste, const QString &valuta,
                             double tecaj)
{
    printInCurrency(CurrencyDocument::Predracun, skladiste, ira, godina, broj, odrediste, valuta, tecaj);
}

void IspisDevizneOtpremnice(int skladiste, int godina, int broj, int odrediste, const QString &valuta, double tecaj)
{
    printInCurrency(CurrencyDocument::Otpremnica, skladiste, 0, godina, broj, odrediste, valuta, tecaj);
}

} // namespace velto::reports
