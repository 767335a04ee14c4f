/*
 * Prints saved documents along one common path: a named function picks its DocumentPrint,
 * IspisDokumenta looks that kind up in a constant table, selects the document's rows, sets file
 * and destination on the report control and runs the report. The steps run inside runPrintSteps,
 * which hands a failure back as a value for endPrint to deal with, together with the preview
 * window. The VAT return and the offer have no file in the table, so their functions pass a choice
 * of layout.
 */
#include "reports/prints/documentprints.h"

#include "db/database.h"
#include "reports/engine/reporterror.h"
#include "reports/engine/selection.h"
#include "reports/prints/documentlayouts.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"
#include "state/programstate.h"

#include <QDateTime>
#include <QPointer>

#include <array>

namespace velto::reports {

namespace {

// The entries stand in the order of DocumentPrint, as documentPrintKind indexes them by the
// enumerator's value: Ponuda is 23 and takes the 24th entry. A new kind goes in at the same place
// in both. The size is written out, so one entry too few still compiles and leaves a last entry of
// null pointers. An empty report file needs a layout choice from the caller. File and table names
// are read as Latin-1 and captions as UTF-8, so a letter such as č would be garbled in a file or
// table name.
constexpr std::array<DocumentPrintKind, 25> printKinds{{
    {"blag_uplatnica.rpt", "BLAGAJNA_UPLATNICE", "BROJ", "Ispis blagajničke uplatnice br. "},
    {"blag_isplatnica.rpt", "BLAGAJNA_ISPLATNICE", "BROJ", "Ispis blagajničke isplatnice br. "},
    {"predrac.rpt", "STAVKE_PREDRACUNA", "BROJ_RACUNA", "Ispis predračuna br. "},
    {"izmjena.rpt", "STAVKE_IZMJENA_CIJENA", "BROJ_IZMJENE_CIJENA", "Ispis izmjene cijena br. "},
    {"meduskl.rpt", "STAVKE_MEDUSKLADISNICA", "BROJ_MEDUSKLADISNICE", "Ispis međuskladišnice br. "},
    {"meduskl_kol.rpt", "STAVKE_MEDUSKLADISNICA", "BROJ_MEDUSKLADISNICE", "Ispis međuskladišnice br. "},
    {"narudzba.rpt", "STAVKE_NARUDZBENICE", "BROJ_NARUDZBENICE", "Ispis narudžbenice br. "},
    {"dopis.rpt", "DOPISI", "BROJ_DOPISA", "Ispis dopisa br. "},
    {"spc.rpt", "STAVKE_SPECIFIKACIJA", "BROJ_SPECIFIKACIJE", "Ispis specifikacije br. "},
    {"rezerv.rpt", "STAVKE_REZERVACIJA", "BROJ_REZERVACIJE", "Ispis rezervacije br. "},
    {"spc_storno.rpt", "STAVKE_SPECIFIKACIJA", "BROJ_SPECIFIKACIJE", "Ispis storna specifikacije br. "},
    {"izmjena_storno.rpt", "STAVKE_IZMJENA_CIJENA", "BROJ_IZMJENE_CIJENA", "Ispis storna izmjene cijena br. "},
    {"pov_dob.rpt", "STAVKE_POVRATNICA_DOBAVLJACIMA", "BROJ_POVRATNICE_DOBAVLJACU",
     "Ispis povratnice dobavljaču br. "},
    {"rashod.rpt", "STAVKE_RASHODA", "BROJ_RASHODA", "Ispis rashoda br. "},
    {"izdatnica.rpt", "STAVKE_IZDATNICA", "BROJ", "Ispis izdatnice br. "},
    {"izdatnica_kolicina.rpt", "STAVKE_IZDATNICA", "BROJ", "Ispis izdatnice br. "},
    {"povratnica.rpt", "STAVKE_POVRATNICA", "BROJ", "Ispis povratnice br. "},
    {"povratnica_kolicina.rpt", "STAVKE_POVRATNICA", "BROJ", "Ispis povratnice br. "},
    {"Otpremnica.rpt", "STAVKE_OTPREMNICA", "BROJ_OTPREMNICE", "Ispis otpremnice br. "},
    {"Otpremnica_nab.rpt", "STAVKE_OTPREMNICA", "BROJ_OTPREMNICE", "Ispis otpremnice br. "},
    {"odjava.rpt", "STAVKE_ODJAVA", "BROJ_ODJAVE", "Ispis odjave br. "},
    {"r_nalog_dor.rpt", "STAVKE_RADNIH_NALOGA_DORADA", "BROJ_RADNOG_NALOGA", "Ispis radnog naloga dorada br. ",
     "r_nalog_dor_trosk", "STAVKE_RADNIH_NALOGA_DORADA_USLUGE"},
    {"", "PDVObrasciOd2006", "Rbr", "Ispis PDV obrasca br. "},
    {"", "STAVKE_PONUDA", "BROJ_RACUNA", "Ispis ponude br. "},
    {"primka_k_mpc.rpt", "STAVKE_PRIMKI", "BROJ_PRIMKE", "Ispis primke br. ", "PRIMKA_K_POREZ.RPT", "STAVKE_PRIMKI"},
}};

int yearBeingPosted()
{
    return state().GodinaKnjizenja;
}

} // namespace

const DocumentPrintKind &documentPrintKind(DocumentPrint print)
{
    // A value beyond the table makes at() throw std::out_of_range instead of reading past the end.
    return printKinds.at(static_cast<std::size_t>(print));
}

// The same selection on the kind's own table; `ira` counts only for the kinds keyed by book.
QString documentSelection(DocumentPrint print, int skladiste, int godina, int broj, int ira)
{
    return documentSelection(print, QLatin1String(documentPrintKind(print).table), skladiste, godina, broj, ira);
}

// The kind decides which key columns are used and `table` only where they are looked up, so a
// subreport's table must have the same key columns as the main one.
QString documentSelection(DocumentPrint print, const QString &table, int skladiste, int godina, int broj, int ira)
{
    const char *number = documentPrintKind(print).numberColumn;
    switch (print) {
    case DocumentPrint::Predracun:
    case DocumentPrint::Ponuda:
        // Pro-forma invoices and offers are keyed by book as well: without IRA, number 5 of book 1
        // and number 5 of book 2 would both be selected.
        return keySelection(table, {{"SKLADISTE", skladiste}, {"IRA", ira}, {"GODINA", godina}, {number, broj}});
    case DocumentPrint::PdvObrazac:
        // The VAT return is selected without a warehouse or book; the zeros its callers pass for
        // them go unused.
        return keySelection(table, {{"GODINA", godina}, {number, broj}});
    default:
        return keySelection(table, {{"SKLADISTE", skladiste}, {"GODINA", godina}, {number, broj}});
    }
}

void IspisDokumenta(DocumentPrint print, int skladiste, int ira, int godina, int broj, int odrediste,
                    const LayoutChoice &chooseLayout)
{
    const DocumentPrintKind &kind = documentPrintKind(print);
    ReportControl &control = reportControl();
    // Stays null when the print goes to the printer. A QPointer also turns null by itself when its
    // window is destroyed, so endPrint gets no dangling pointer if the preview is closed
    // meanwhile.
    QPointer<ReportPreviewWindow> preview;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        handOverDatabase(control);
        control.setSelectionFormula(documentSelection(print, skladiste, godina, broj, ira));
        // The choice runs inside the steps, so that an error it throws is handled like those of
        // the other steps, and before the preview opens, so that a failed choice leaves no empty
        // window.
        const QString layout = chooseLayout ? chooseLayout() : QLatin1String(kind.reportFile);
        if (odrediste == PreviewDestination)
            preview = openPreview(control, QString::fromUtf8(kind.caption) + QString::number(broj));
        control.setReportFileName(reportFile(layout));
        control.setDestination(odrediste);
        // The subreport gets the same key on its own table: for work order 7 both reports select
        // BROJ_RADNOG_NALOGA 7, the subreport in STAVKE_RADNIH_NALOGA_DORADA_USLUGE. Kinds without
        // a subreport have a null name here.
        if (kind.subreport)
            setSubreport(control, QLatin1String(kind.subreport),
                         documentSelection(print, QLatin1String(kind.subreportTable), skladiste, godina, broj, ira));
        runReport(control);
    });
    endPrint(failure, preview, FailedPreview::ClosesUnlessStopped);
}

// The book is passed as 0 here and in the other prints that take none; documentSelection leaves it
// out for them.
void IspisBlagajnickeUplatnice(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::BlagajnickaUplatnica, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

void IspisBlagajnickeIsplatnice(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::BlagajnickaIsplatnica, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

void IspisPredracuna(int skladiste, int ira, int godina, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::Predracun, skladiste, ira, godina, broj, odrediste);
}

void IspisIzmjeneCijena(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::IzmjenaCijena, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

void IspisMeduskladisnice(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::Meduskladisnica, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

// Selects the same rows as IspisMeduskladisnice; only the layout differs.
void IspisMeduskladisniceKolicine(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::MeduskladisnicaKolicine, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

void IspisNarudzbenice(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::Narudzbenica, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

void IspisDopisa(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::Dopis, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

void IspisSpecifikacije(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::Specifikacija, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

void IspisRezervacije(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::Rezervacija, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

// Reads the same table and key as IspisSpecifikacije, so the lines must be stored under this
// number when it runs; only layout and caption differ.
void IspisStornaSpecifikacije(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::StornoSpecifikacije, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

void IspisStornaIzmjeneCijena(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::StornoIzmjeneCijena, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

void IspisPovratniceDobavljacu(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::PovratnicaDobavljacu, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

void IspisRashoda(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::Rashod, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

void IspisIzdatnice(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::Izdatnica, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

void IspisIzdatniceKolicine(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::IzdatnicaKolicine, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

void IspisPovratnice(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::Povratnica, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

void IspisPovratniceKolicine(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::PovratnicaKolicine, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

// The year comes from the caller, so a delivery note of one year can be printed while another year
// is being posted.
void IspisSamostalneOtpremnice(int skladiste, int godina, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::SamostalnaOtpremnica, skladiste, 0, godina, broj, odrediste);
}

void IspisSamostalneOtpremniceSNabavnim(int skladiste, int godina, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::SamostalnaOtpremnicaSNabavnim, skladiste, 0, godina, broj, odrediste);
}

void IspisOdjave(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::Odjava, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

void IspisRadnogNalogaDorada(int skladiste, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::RadniNalogDorada, skladiste, 0, yearBeingPosted(), broj, odrediste);
}

// The clock is read when the layout is needed, inside the print's steps. `rbr` goes in as the
// document number, so it also ends the caption.
void IspisPdvObrasca(int rbr, int odrediste)
{
    IspisDokumenta(DocumentPrint::PdvObrazac, 0, 0, yearBeingPosted(), rbr, odrediste,
                   [] { return vatReturnLayout(QDateTime::currentDateTime()); });
}

void IspisPdvObrascaNaObrascu(int rbr, int odrediste, const QString &layout)
{
    IspisDokumenta(DocumentPrint::PdvObrazac, 0, 0, yearBeingPosted(), rbr, odrediste, [layout] { return layout; });
}

void IspisPonudeIzPonuda(int skladiste, int ira, int godina, int broj, int odrediste)
{
    // The discount is queried even for a warehouse on the alternative layout's list, since the
    // arguments are worked out before offerLayout looks at the name. That name is the current
    // warehouse's from the state, while the discount is looked up by `skladiste`. The database
    // object opened here lives only until the layout is chosen.
    IspisDokumenta(DocumentPrint::Ponuda, skladiste, ira, godina, broj, odrediste, [=] {
        db::Database db(state().PutanjaBaze);
        return offerLayout(state().NazivSkladista, offerLayoutSettings(), offerHasDiscount(db, skladiste, ira, godina, broj));
    });
}

void IspisPrimkeProdajneCijene(int skladiste, int broj, int odrediste)
{
    IspisPrimkeProdajneCijeneGodine(skladiste, yearBeingPosted(), broj, odrediste);
}

void IspisPrimkeProdajneCijeneGodine(int skladiste, int godina, int broj, int odrediste)
{
    IspisDokumenta(DocumentPrint::PrimkaProdajneCijene, skladiste, 0, godina, broj, odrediste);
}

} // namespace velto::reports
