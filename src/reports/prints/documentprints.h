#pragma once

#include <QDate>
#include <QString>

#include <functional>

// The prints of saved documents through the report engine: each hands the
// report control the company database, a selection of the document's rows
// by warehouse, year and number and its report file, then prints it
// (Odrediste 1) or shows it in a new preview window (Odrediste 0). A print
// tells the user of its own failure and always returns normally, so a
// failed print never undoes what the caller saved.
namespace velto::reports {

enum class DocumentPrint {
    BlagajnickaUplatnica,
    BlagajnickaIsplatnica,
    Predracun,
    IzmjenaCijena,
    Meduskladisnica,
    MeduskladisnicaKolicine,
    Narudzbenica,
    Dopis,
    Specifikacija,
    Rezervacija,
    StornoSpecifikacije,
    StornoIzmjeneCijena,
    PovratnicaDobavljacu,
    Rashod,
    Izdatnica,
    IzdatnicaKolicine,
    Povratnica,
    PovratnicaKolicine,
    SamostalnaOtpremnica,
    SamostalnaOtpremnicaSNabavnim,
    Odjava,
    RadniNalogDorada,
    PdvObrazac,
    Ponuda,
    PrimkaProdajneCijene,
};

// What tells the prints apart: the report file (empty where the print
// chooses it), the table and number column of the selection, the preview
// window's caption and the subreport that gets the same selection on its
// own table.
struct DocumentPrintKind
{
    const char *reportFile;
    const char *table;
    const char *numberColumn;
    const char *caption;
    const char *subreport = nullptr;
    const char *subreportTable = nullptr;
};

const DocumentPrintKind &documentPrintKind(DocumentPrint print);

// The selection formula of a document: warehouse, (book,) year and number;
// a VAT return's year and ordinal. On the print's own table, or on another
// one (its subreport's).
QString documentSelection(DocumentPrint print, int skladiste, int godina, int broj, int ira = 0);
QString documentSelection(DocumentPrint print, const QString &table, int skladiste, int godina, int broj, int ira);

// Chooses the report file once the selection is set; may read the
// database and throw.
using LayoutChoice = std::function<QString()>;

// The report call of every document print; the year is the caller's. The
// report file is the kind's unless a choice is given.
void IspisDokumenta(DocumentPrint print, int skladiste, int ira, int godina, int broj, int odrediste,
                    const LayoutChoice &chooseLayout = {});

// The members as the document windows call them; those without a year
// take the year being posted.
void IspisBlagajnickeUplatnice(int skladiste, int broj, int odrediste);
void IspisBlagajnickeIsplatnice(int skladiste, int broj, int odrediste);
void IspisPredracuna(int skladiste, int ira, int godina, int broj, int odrediste);
void IspisIzmjeneCijena(int skladiste, int broj, int odrediste);
void IspisMeduskladisnice(int skladiste, int broj, int odrediste);
void IspisMeduskladisniceKolicine(int skladiste, int broj, int odrediste);
void IspisNarudzbenice(int skladiste, int broj, int odrediste);
void IspisDopisa(int skladiste, int broj, int odrediste);
void IspisSpecifikacije(int skladiste, int broj, int odrediste);
void IspisRezervacije(int skladiste, int broj, int odrediste);
void IspisStornaSpecifikacije(int skladiste, int broj, int odrediste);
void IspisStornaIzmjeneCijena(int skladiste, int broj, int odrediste);
void IspisPovratniceDobavljacu(int skladiste, int broj, int odrediste);
void IspisRashoda(int skladiste, int broj, int odrediste);
void IspisIzdatnice(int skladiste, int broj, int odrediste);
void IspisIzdatniceKolicine(int skladiste, int broj, int odrediste);
void IspisPovratnice(int skladiste, int broj, int odrediste);
void IspisPovratniceKolicine(int skladiste, int broj, int odrediste);
void IspisSamostalneOtpremnice(int skladiste, int godina, int broj, int odrediste);
void IspisSamostalneOtpremniceSNabavnim(int skladiste, int godina, int broj, int odrediste);
void IspisOdjave(int skladiste, int broj, int odrediste);
// With its service costs in the subreport r_nalog_dor_trosk.
void IspisRadnogNalogaDorada(int skladiste, int broj, int odrediste);
// The stored return of the year being posted by its ordinal, on the form
// of today's date (see vatReturnLayout).
void IspisPdvObrasca(int rbr, int odrediste);
// The same on the layout of the form the return was made on, whatever
// the date today.
void IspisPdvObrascaNaObrascu(int rbr, int odrediste, const QString &layout);
// The offer of the caller's year, on the layout offerLayout chooses for the
// current warehouse and the offer's discount.
void IspisPonudeIzPonuda(int skladiste, int ira, int godina, int broj, int odrediste);
// The receiving note with selling prices only and the tax in them by rate
// (subreport PRIMKA_K_POREZ.RPT); the window that holds a note of another
// year hands its year.
void IspisPrimkeProdajneCijene(int skladiste, int broj, int odrediste);
void IspisPrimkeProdajneCijeneGodine(int skladiste, int godina, int broj, int odrediste);

} // namespace velto::reports
