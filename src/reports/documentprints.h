#pragma once

#include <QString>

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
};

// What tells the prints apart: the report file, the table and number
// column of the selection and the preview window's caption.
struct DocumentPrintKind
{
    const char *reportFile;
    const char *table;
    const char *numberColumn;
    const char *caption;
};

const DocumentPrintKind &documentPrintKind(DocumentPrint print);

// The selection formula of a document: warehouse, (book,) year and number.
QString documentSelection(DocumentPrint print, int skladiste, int godina, int broj, int ira = 0);

// The report call of every document print; the year is the caller's.
void IspisDokumenta(DocumentPrint print, int skladiste, int ira, int godina, int broj, int odrediste);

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

} // namespace velto::reports
