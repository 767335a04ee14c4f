/*
 * Holds the layout of each VAT form in static tables, and looks up, checks, totals and saves a
 * form by walking them. A row points by index at a place of the window; the place gives the box
 * names, which the forms share, and the row gives the caption, the database columns and what the
 * books put in. reciObrasca joins the two once, and the lookups, the totals and the saving work
 * from that joined list. Amounts come in as text keyed by box name and turn into numbers in
 * procitajIznos. Saving stores totals as they are passed, so IzracunajZbrojeve has to run first
 * whenever an addend has changed.
 */
#include "books/vatreturnform.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"

#include <utility>

namespace velto::books {

namespace {

// A place of the window's body, the same on every form: its caption label
// and, in each column, the box or the "X  X  X  X  X" label that stands
// there.
struct Mjesto
{
    const char *oznaka;
    // In the table below each column of a place has either a box or a label, so exactly one of
    // osnovica and praznaOsnovica is set, and likewise one of porez and prazniPorez. The nullptr
    // becomes an empty string in sastaviRetke, and that is what the loops over boxes test for.
    const char *osnovica;
    const char *porez;
    const char *praznaOsnovica;
    const char *prazniPorez;
};

// The places from top to bottom, one every 3 % of the height from 13 %.
const Mjesto mjesta[] = {
    { "Label5", "Text_I_II", nullptr, nullptr, "Label26" },
    { "Label6", "Text_I", nullptr, nullptr, "Label27" },
    { "Label7", "Text_I_1", nullptr, nullptr, "Label28" },
    { "Label8", "Text_I_2", nullptr, nullptr, "Label29" },
    { "Label9", "Text_I_2_1", nullptr, nullptr, "Label30" },
    { "Label46", "Text_I_2_1_a", nullptr, nullptr, "Label45" },
    { "Label10", "Text_I_2_2", nullptr, nullptr, "Label31" },
    { "Label40", "Text_I_2_3", nullptr, nullptr, "Label39" },
    { "Label11", "Text_I_3", nullptr, nullptr, "Label32" },
    { "Label12", "Text_II_O", "Text_II_P", nullptr, nullptr },
    { "Label13", "Text_II_1_O", "Text_II_1_P", nullptr, nullptr },
    { "Label14", "Text_II_2_O", "Text_II_2_P", nullptr, nullptr },
    { "Label42", "Text_II_2a_O", "Text_II_2a_P", nullptr, nullptr },
    { "Label15", "Text_II_3_O", "Text_II_3_P", nullptr, nullptr },
    { "Label16", "Text_II_4_O", "Text_II_4_P", nullptr, nullptr },
    { "Label17", "Text_III_O", "Text_III_P", nullptr, nullptr },
    { "Label18", "Text_III_1_O", "Text_III_1_P", nullptr, nullptr },
    { "Label19", "Text_III_2_O", "Text_III_2_P", nullptr, nullptr },
    { "Label43", "Text_III_2a_O", "Text_III_2a_P", nullptr, nullptr },
    { "Label20", "Text_III_3_O", "Text_III_3_P", nullptr, nullptr },
    { "Label21", "Text_III_4_O", "Text_III_4_P", nullptr, nullptr },
    { "Label41", "Text_III_5_O", "Text_III_5_P", nullptr, nullptr },
    { "Label44", "Text_III_5a_O", "Text_III_5a_P", nullptr, nullptr },
    { "Label22", nullptr, "Text_III_6", "Label33", nullptr },
    { "Label23", nullptr, "Text_IV", "Label34", nullptr },
    { "Label24", nullptr, "Text_V", "Label35", nullptr },
    { "Label25", nullptr, "Text_VI", "Label36", nullptr },
};

// A row of one form: its place, caption and columns, the rate its base
// proposes its tax at, and what the books put into it.
struct Redak
{
    // The defaults make a row given only a place, a caption and columns one with source Upis, no
    // rate to propose and no lines of the books to take. The constructor is not explicit, which
    // lets the tables below write their rows as plain braces.
    Redak(int mjesto, const char *naziv, const char *stupacOsnovice, const char *stupacPoreza, double prijedlog = 0,
        IzvorRetka izvor = IzvorRetka::Upis, QList<int> vrste = {}, QList<int> stope = {})
        : mjesto(mjesto)
        , naziv(naziv)
        , stupacOsnovice(stupacOsnovice)
        , stupacPoreza(stupacPoreza)
        , prijedlog(prijedlog)
        , izvor(izvor)
        , vrste(std::move(vrste))
        , stope(std::move(stope))
    {
    }

    // Index into mjesta, 0 to 26. It decides both the box names and the height on the window, so a
    // changed index moves the amount to another box and with it into another total.
    int mjesto;
    const char *naziv;
    // Set exactly where the place has a box in that column. SpremiObrazacPdv skips a column by its
    // missing box and not by its missing name, so a box without a column name would put an empty
    // name into the INSERT.
    const char *stupacOsnovice;
    const char *stupacPoreza;
    // A fraction, while stope holds whole percents: a row for 25 % has 0.25 here and 25 there.
    double prijedlog;
    IzvorRetka izvor;
    // Codes of the invoice lines' treatments that the row takes. A row can name several, and the
    // same treatment can stand in several rows when the rates tell them apart: 10 is in the row
    // for 0 % and in those of the taxed invoices.
    QList<int> vrste;
    QList<int> stope;
};

using I = IzvorRetka;

// The invoice lines taxed to taxpayers and to final consumers; 1 is what
// the appointment book's hand-over gave its retail lines before it took
// the till's treatment, and such lines count as the till's.
const QList<int> oporezive { 10, 12, 1 };

// The rows every form has at the top and at the foot; the form of 1 March
// 2012 changed the captions and columns of I.2.2 to I.2.4 and numbers the
// corrections of input tax III.8.
const Redak isporukeUkupno { 0, "Isporuke ukupno :", "I+II_UkupnoNeoporezivoIOporezivo", nullptr };
// The total rows keep the source Upis, since their amounts are added up from other boxes by
// zbrojevi and are not read from the books.
const Redak neoporezivo { 1, "I. Neoporezivo ukupno :", "I_UkupnoNeoporezivo", nullptr };
const Redak nePodlijeze { 2, "I.1. Ne podliježe oporezivanju :", "I_1_NePodlijezeUkupno", nullptr, 0, I::Racuni, { 7 } };
const Redak oslobodeno { 3, "I.2. Oslobođeno poreza ukupno :", "I_2_OslobodenjeUkupno", nullptr };
const Redak izvoz { 4, "I.2.1. Oslobođeno poreza (izvoz) :", "I_2_1_Izvoz", nullptr, 0, I::Racuni, { 8 } };
// Supplies at 0 %: the lines of the zero-rate treatment and the untaxed
// lines of a taxed treatment (a used vehicle's own price under the margin
// scheme), as the till gives a line of a group at 0 % the zero rate.
const Redak stopa0 { 8, "I.3. Isporuke po stopi od 0% :", "I_3_Stopa0", nullptr, 0, I::Racuni, { 13, 10, 12, 1 },
    { 0 } };
const Redak oporezivo { 9, "II. Oporezivo ukupno :", "II_UkupnoOporezivoOsnovica", "II_UkupnoOporezivoPorez" };
const Redak pretporez { 15, "III. Pretporez ukupno :", "III_UkupnoPretporezOsnovica", "III_UkupnoPretporezPorez" };
const Redak obveza { 24, "IV. Porezna obveza :", nullptr, "IV_PoreznaObveza" };
// No entry of zbrojevi writes this box, yet VI adds it, so its amount has to be given with its
// sign.
const Redak prethodni { 25, "V. Prethodni obračun :", nullptr, "V_PrethodniObracun" };
const Redak razlika { 26, "VI. Ukupno razlika :", nullptr, "VI_Razlika" };

// These four rows serve the forms of 2012 and 2014. The form of 2006 writes its own rows at places
// 5, 6, 7 and 23, with other column names, so a change here does not reach it.
const Redak cl11b { 5, "I.2.2. Oslobođeno poreza (čl. 11.b) :", "I_2_2_cl11b", nullptr, 0, I::Racuni, { 15 } };
const Redak tuzemstvo { 6, "I.2.3. Oslobođeno poreza (tuzemstvo) :", "I_2_3_Tuzemstvo", nullptr, 0, I::Racuni, { 14 } };
const Redak ostalo { 7, "I.2.4. Oslobođeno poreza (ostalo) :", "I_2_4_Ostalo", nullptr, 0, I::Racuni, { 9 } };
const Redak ispravci { 23, "III.8. Ispravci pretporeza :", nullptr, "III_8_IspravciPretporeza" };

// Imports count in III.4 at every rate of the form's time, whatever rate
// the form's row was drawn for: the tax paid at import is deductible
// whatever its rate (22 % as much as 23 % before March 2012, 22 and 23 %
// as much as 25 % after it).
const Redak od2006[] = {
    isporukeUkupno, neoporezivo, nePodlijeze, oslobodeno, izvoz,
    { 5, "I.2.2. Oslobođeno poreza (međ. prijevoz) :", "I_2_1_a_MedunarodniPrijevoz", nullptr, 0, I::Racuni, { 15 } },
    { 6, "I.2.3. Oslobođeno poreza (tuzemstvo) :", "I_2_2_Tuzemstvo", nullptr, 0, I::Racuni, { 14 } },
    { 7, "I.2.4. Oslobođeno poreza (ostalo) :", "I_2_3_Ostalo", nullptr, 0, I::Racuni, { 9 } },
    stopa0, oporezivo,
    { 10, "II.1. Izdani računi 10% :", "II_1_IzdaniRacuniOsnovica10", "II_1_IzdaniRacuniPorez10", 0.10, I::Racuni,
        oporezive, { 10 } },
    { 11, "II.2. Izdani računi 22% :", "II_2_IzdaniRacuniOsnovica22", "II_2_IzdaniRacuniPorez22", 0.22, I::Racuni,
        oporezive, { 22 } },
    { 12, "II.3. Izdani računi 23% :", "II_2a_IzdaniRacuniOsnovica23", "II_2a_IzdaniRacuniPorez23", 0.23, I::Racuni,
        oporezive, { 23 } },
    { 13, "II.4. Nenaplaćeni izvoz :", "II_3_NenaplaceniIzvozOsnovica", "II_3_NenaplaceniIzvozPorez", 0.22 },
    { 14, "II.5. Oslobođenje izvoza :", "II_4_NaknadnoOslobodenjeOsnovica", "II_4_NaknadnoOslobodenjePorez", 0.22 },
    pretporez,
    { 16, "III.1. Primljeni računi 10% :", "III_1_PrimljeniRacuniOsnovica10", "III_1_PrimljeniRacuniPorez10", 0.10,
        I::PrimljeniRacuni, {}, { 10 } },
    { 17, "III.2. Primljeni računi 22% :", "III_2_PrimljeniRacuniOsnovica22", "III_2_PrimljeniRacuniPorez22", 0.22,
        I::PrimljeniRacuni, {}, { 22 } },
    { 18, "III.3. Primljeni računi 23% :", "III_2a_PrimljeniRacuniOsnovica23", "III_2a_PrimljeniRacuniPorez23", 0.23,
        I::PrimljeniRacuni, {}, { 23 } },
    { 19, "III.4. Pretporez pri uvozu :", "III_3_UvozOsnovica", "III_3_UvozPorez", 0.22, I::Uvoz, {}, { 22, 23 } },
    { 20, "III.5. Pretporez na inozemne usluge 10% :", "III_4_InozemneUslugeOsnovica10", "III_4_InozemneUslugePorez10",
        0.10, I::InozemneUsluge, {}, { 10 } },
    { 21, "III.6. Pretporez na inozemne usluge 22% :", "III_5_InozemneUslugeOsnovica22", "III_5_InozemneUslugePorez22",
        0, I::InozemneUsluge, {}, { 22 } },
    { 22, "III.7. Pretporez na inozemne usluge 23% :", "III_5a_InozemneUslugeOsnovica23",
        "III_5a_InozemneUslugePorez23", 0, I::InozemneUsluge, {}, { 23 } },
    { 23, "III.8. Ispravci pretporeza :", nullptr, "III_6_IspravciPretporeza" },
    obveza, prethodni, razlika,
};

// Has no row at place 13, so the boxes Text_II_3_O and Text_II_3_P do not exist on this form and
// the window keeps a gap there. Box names do not tell the rate: Text_II_2a_O held 23 % on the form
// before and holds 25 % here. A row for 22 and 23 % proposes its tax at 22 % only, so a base of
// 1000 proposes 220 even where the invoices were at 23 %.
const Redak od2012[] = {
    isporukeUkupno, neoporezivo, nePodlijeze, oslobodeno, izvoz, cl11b, tuzemstvo, ostalo, stopa0, oporezivo,
    { 10, "II.1. Izdani računi 10% :", "II_1_IzdaniRacuniOsnovica10", "II_1_IzdaniRacuniPorez10", 0.10, I::Racuni,
        oporezive, { 10 } },
    { 11, "II.2. Izdani računi 22% i 23% :", "II_2_IzdaniRacuniOsnovica22_23", "II_2_IzdaniRacuniPorez22_23", 0.22,
        I::Racuni, oporezive, { 22, 23 } },
    { 12, "II.3. Izdani računi 25% :", "II_3_IzdaniRacuniOsnovica25", "II_3_IzdaniRacuniPorez25", 0.25, I::Racuni,
        oporezive, { 25 } },
    { 14, "II.4. Oslobođenje izvoza :", "II_4_NaknadnoOslobodenjeOsnovica", "II_4_NaknadnoOslobodenjePorez", 0.22 },
    pretporez,
    { 16, "III.1. Primljeni računi 10% :", "III_1_PrimljeniRacuniOsnovica10", "III_1_PrimljeniRacuniPorez10", 0.10,
        I::PrimljeniRacuni, {}, { 10 } },
    { 17, "III.2. Primljeni računi 22% i 23% :", "III_2_PrimljeniRacuniOsnovica22_23",
        "III_2_PrimljeniRacuniPorez22_23", 0.22, I::PrimljeniRacuni, {}, { 22, 23 } },
    { 18, "III.3. Primljeni računi 25% :", "III_3_PrimljeniRacuniOsnovica25", "III_3_PrimljeniRacuniPorez25", 0.25,
        I::PrimljeniRacuni, {}, { 25 } },
    { 19, "III.4. Pretporez pri uvozu :", "III_4_UvozOsnovica", "III_4_UvozPorez", 0.22, I::Uvoz, {}, { 22, 23, 25 } },
    { 20, "III.5. Pretporez na ino usluge 10% :", "III_5_InozemneUslugeOsnovica10", "III_5_InozemneUslugePorez10",
        0.10, I::InozemneUsluge, {}, { 10 } },
    { 21, "III.6. Pretporez na ino usluge 22% i 23% :", "III_6_InozemneUslugeOsnovica22_23",
        "III_6_InozemneUslugePorez22_23", 0, I::InozemneUsluge, {}, { 22, 23 } },
    { 22, "III.7. Pretporez na ino usluge 25% :", "III_7_InozemneUslugeOsnovica25", "III_7_InozemneUslugePorez25", 0,
        I::InozemneUsluge, {}, { 25 } },
    ispravci, obveza, prethodni, razlika,
};

// The rates of 2014 in the rows the form of 2012 gave its rates, the
// export exemption and the imports proposing the standard rate.
const Redak od2014[] = {
    isporukeUkupno, neoporezivo, nePodlijeze, oslobodeno, izvoz, cl11b, tuzemstvo, ostalo, stopa0, oporezivo,
    { 10, "II.1. Izdani računi 5% :", "II_1_IzdaniRacuniOsnovica5", "II_1_IzdaniRacuniPorez5", 0.05, I::Racuni,
        oporezive, { 5 } },
    { 11, "II.2. Izdani računi 13% :", "II_2_IzdaniRacuniOsnovica13", "II_2_IzdaniRacuniPorez13", 0.13, I::Racuni,
        oporezive, { 13 } },
    { 12, "II.3. Izdani računi 25% :", "II_3_IzdaniRacuniOsnovica25", "II_3_IzdaniRacuniPorez25", 0.25, I::Racuni,
        oporezive, { 25 } },
    { 14, "II.4. Oslobođenje izvoza :", "II_4_NaknadnoOslobodenjeOsnovica", "II_4_NaknadnoOslobodenjePorez", 0.25 },
    pretporez,
    { 16, "III.1. Primljeni računi 5% :", "III_1_PrimljeniRacuniOsnovica5", "III_1_PrimljeniRacuniPorez5", 0.05,
        I::PrimljeniRacuni, {}, { 5 } },
    { 17, "III.2. Primljeni računi 13% :", "III_2_PrimljeniRacuniOsnovica13", "III_2_PrimljeniRacuniPorez13", 0.13,
        I::PrimljeniRacuni, {}, { 13 } },
    { 18, "III.3. Primljeni računi 25% :", "III_3_PrimljeniRacuniOsnovica25", "III_3_PrimljeniRacuniPorez25", 0.25,
        I::PrimljeniRacuni, {}, { 25 } },
    { 19, "III.4. Pretporez pri uvozu :", "III_4_UvozOsnovica", "III_4_UvozPorez", 0.25, I::Uvoz, {}, { 5, 13, 25 } },
    { 20, "III.5. Pretporez na ino usluge 5% :", "III_5_InozemneUslugeOsnovica5", "III_5_InozemneUslugePorez5", 0.05,
        I::InozemneUsluge, {}, { 5 } },
    { 21, "III.6. Pretporez na ino usluge 13% :", "III_6_InozemneUslugeOsnovica13", "III_6_InozemneUslugePorez13", 0,
        I::InozemneUsluge, {}, { 13 } },
    { 22, "III.7. Pretporez na ino usluge 25% :", "III_7_InozemneUslugeOsnovica25", "III_7_InozemneUslugePorez25", 0,
        I::InozemneUsluge, {}, { 25 } },
    ispravci, obveza, prethodni, razlika,
};

// A form as it stands: its rows, its window, its table, its layout and
// its name, and the first last day of a period it is for.
struct Obrazac
{
    ObrazacPdv obrazac;
    // Invalid for the oldest form, which has no lower limit.
    QDate od;
    const char *prozor;
    const char *tablica;
    const char *layout;
    const char *naziv;
    std::pair<const Redak *, std::size_t> retci;
};

// Takes the array by reference so that its length is deduced, as the forms differ in it: 27 rows
// for 2006, 26 for the later two. Only a pointer is kept, so the array has to live as long as the
// program.
template<std::size_t N>
std::pair<const Redak *, std::size_t> retciOd(const Redak (&retci)[N])
{
    return { retci, N };
}

// The order matters twice: opis uses the enum value as the index, so the entries must follow the
// values of ObrazacPdv from 0, and obrazacZaRazdoblje takes the last entry that fits, so the dates
// must rise. The row tables must be defined above this one.
const Obrazac obrasci[] = {
    { ObrazacPdv::Od2006, {}, "Form175", "PDVObrasciOd2006", "pdv_prije_01_03_2012.rpt", "obrazac prije 01.03.2012",
        retciOd(od2006) },
    { ObrazacPdv::Od2012, QDate(2012, 3, 1), "Form202", "PDVObrasciOd_01_03_2012", "pdv.rpt",
        "obrazac od 01.03.2012", retciOd(od2012) },
    { ObrazacPdv::Od2014, QDate(2014, 1, 1), "Form203", "PDVObrasciOd_01_01_2014", "pdv_od_01_01_2014.rpt",
        "obrazac od 01.01.2014", retciOd(od2014) },
};

// There is no range check; a new enum value needs its entry in obrasci before it is used here.
const Obrazac &opis(ObrazacPdv obrazac)
{
    return obrasci[static_cast<std::size_t>(obrazac)];
}

// Joins each row with its place. The height follows from the place and not from the row's position
// in the list: place 14 stands at 0.13 + 0.03 * 14 = 0.55 on every form, also where place 13 is
// left out.
QList<RedakObrasca> sastaviRetke(ObrazacPdv obrazac)
{
    const auto [retci, broj] = opis(obrazac).retci;
    QList<RedakObrasca> sastavljeni;
    for (std::size_t i = 0; i < broj; ++i) {
        const Redak &r = retci[i];
        const Mjesto &m = mjesta[r.mjesto];
        RedakObrasca redak;
        redak.oznaka = QLatin1String(m.oznaka);
        // Captions hold letters such as č and š and need decoding as UTF-8; the names of labels,
        // boxes and columns are plain ASCII.
        redak.naziv = QString::fromUtf8(r.naziv);
        redak.vrh = 0.13 + 0.03 * r.mjesto;
        redak.osnovica = QLatin1String(m.osnovica);
        redak.porez = QLatin1String(m.porez);
        redak.praznaOsnovica = QLatin1String(m.praznaOsnovica);
        redak.prazniPorez = QLatin1String(m.prazniPorez);
        redak.stupacOsnovice = QLatin1String(r.stupacOsnovice);
        redak.stupacPoreza = QLatin1String(r.stupacPoreza);
        redak.prijedlogPoreza = r.prijedlog;
        redak.izvor = r.izvor;
        redak.vrste = r.vrste;
        redak.stope = r.stope;
        sastavljeni << redak;
    }
    return sastavljeni;
}

// A total and the boxes it adds (a sign of -1 takes one off).
struct Zbroj
{
    const char *polje;
    std::pair<const char *, int> pribrojnici[8]; // up to the first without a box
};

const Zbroj zbrojevi[] = {
    { "Text_I_2", { { "Text_I_2_1", 1 }, { "Text_I_2_1_a", 1 }, { "Text_I_2_2", 1 }, { "Text_I_2_3", 1 } } },
    { "Text_I", { { "Text_I_1", 1 }, { "Text_I_2", 1 }, { "Text_I_3", 1 } } },
    { "Text_II_O",
        { { "Text_II_1_O", 1 }, { "Text_II_2_O", 1 }, { "Text_II_2a_O", 1 }, { "Text_II_3_O", 1 },
            { "Text_II_4_O", 1 } } },
    { "Text_II_P",
        { { "Text_II_1_P", 1 }, { "Text_II_2_P", 1 }, { "Text_II_2a_P", 1 }, { "Text_II_3_P", 1 },
            { "Text_II_4_P", 1 } } },
    { "Text_I_II", { { "Text_I", 1 }, { "Text_II_O", 1 } } },
    { "Text_III_O",
        { { "Text_III_1_O", 1 }, { "Text_III_2_O", 1 }, { "Text_III_2a_O", 1 }, { "Text_III_3_O", 1 },
            { "Text_III_4_O", 1 }, { "Text_III_5_O", 1 }, { "Text_III_5a_O", 1 } } },
    { "Text_III_P",
        { { "Text_III_1_P", 1 }, { "Text_III_2_P", 1 }, { "Text_III_2a_P", 1 }, { "Text_III_3_P", 1 },
            { "Text_III_4_P", 1 }, { "Text_III_5_P", 1 }, { "Text_III_5a_P", 1 }, { "Text_III_6", 1 } } },
    { "Text_IV", { { "Text_II_P", 1 }, { "Text_III_P", -1 } } },
    { "Text_VI", { { "Text_IV", 1 }, { "Text_V", 1 } } },
};

// The error names the row by its caption on the given form, since the user does not see box names.
double procitajIznos(ObrazacPdv obrazac, const QString &polje, const QString &tekst)
{
    if (const std::optional<double> iznos = core::readNumber(tekst))
        return *iznos;
    throw Error(QStringLiteral("U retku \"%1\" nije upisan broj.").arg(nazivRetka(obrazac, polje)));
}

} // namespace

// Both days may be the same, but the period cannot cross a year: for 2013, 01.12.2013 to
// 15.01.2014 is refused because the last day is in 2014. Which form suits the period is not looked
// at here; obrazacZaRazdoblje answers that.
void provjeriRazdobljePdv(int godina, const QDate &od, const QDate &doDana, RadSRazdobljem rad)
{
    // Only the end of the sentence depends on what the caller was doing, so the three refusals
    // share their wording between saving and calculating.
    const QString posljedica = rad == RadSRazdobljem::Spremanje ? QStringLiteral("pa se obrazac ne može spremiti")
                                                                : QStringLiteral("pa se obračun ne može napraviti");
    // Checked first, because the comparisons and the years below mean something only for valid
    // dates.
    if (!od.isValid() || !doDana.isValid())
        throw Error(QStringLiteral("Razdoblje PDV obrasca nije upisano, %1.").arg(posljedica));
    if (od > doDana)
        throw Error(QStringLiteral("Prvi dan razdoblja PDV obrasca (%1) je poslije zadnjega (%2), %3.")
                        .arg(core::formatDate(od), core::formatDate(doDana), posljedica));
    if (od.year() != godina || doDana.year() != godina)
        throw Error(QStringLiteral("Razdoblje PDV obrasca od %1 do %2 nije u godini knjiženja %3, %4.")
                        .arg(core::formatDate(od), core::formatDate(doDana))
                        .arg(godina)
                        .arg(posljedica));
}

// Oldest first, in the order of the enum values: reciObrasca builds its list in this order and
// then indexes it by the value.
const QList<ObrazacPdv> &obrasciPdv()
{
    static const QList<ObrazacPdv> sviObrasci { ObrazacPdv::Od2006, ObrazacPdv::Od2012, ObrazacPdv::Od2014 };
    return sviObrasci;
}

// Goes by the last day alone. 29.02.2012 gives the form of 2006, 01.03.2012 that of 2012 and
// 01.01.2014 that of 2014. An invalid date sorts before every valid one and so gives the oldest
// form.
ObrazacPdv obrazacZaRazdoblje(const QDate &zadnjiDan)
{
    ObrazacPdv zadnji = ObrazacPdv::Od2006;
    for (const Obrazac &o : obrasci)
        if (!o.od.isValid() || zadnjiDan >= o.od)
            zadnji = o.obrazac;
    return zadnji;
}

QString prozorObrasca(ObrazacPdv obrazac)
{
    return QLatin1String(opis(obrazac).prozor);
}

QString tablicaObrasca(ObrazacPdv obrazac)
{
    return QLatin1String(opis(obrazac).tablica);
}

QString layoutObrasca(ObrazacPdv obrazac)
{
    return QLatin1String(opis(obrazac).layout);
}

QString nazivObrasca(ObrazacPdv obrazac)
{
    return QLatin1String(opis(obrazac).naziv);
}

// Built for all forms at the first call and kept, so the reference stays valid for the rest of the
// program. It must not be called while static objects of other source files are being set up, as
// the row tables may not exist yet.
const QList<RedakObrasca> &reciObrasca(ObrazacPdv obrazac)
{
    static const QList<QList<RedakObrasca>> retci = [] {
        QList<QList<RedakObrasca>> svi;
        for (ObrazacPdv o : obrasciPdv())
            svi << sastaviRetke(o);
        return svi;
    }();
    return retci.at(static_cast<qsizetype>(obrazac));
}

// Follows the rows from top to bottom, base before tax, and includes the boxes of the totals.
QStringList poljaIznosa(ObrazacPdv obrazac)
{
    QStringList polja;
    for (const RedakObrasca &r : reciObrasca(obrazac))
        for (const QString &polje : { r.osnovica, r.porez })
            if (!polje.isEmpty())
                polja << polje;
    return polja;
}

// Base and tax of a row give the same caption, and a box the form does not have gives back its own
// name. The name must not be empty: the first row has no tax box, so an empty name would match it.
QString nazivRetka(ObrazacPdv obrazac, const QString &polje)
{
    for (const RedakObrasca &r : reciObrasca(obrazac))
        if (r.osnovica == polje || r.porez == polje)
            return r.naziv;
    return polje;
}

QString tekstIznosa(double iznos)
{
    return core::formatNumber(core::round2(iznos), QStringLiteral("0.00"));
}

// The caller's two functions must work on the same boxes, because a total written through upisi is
// read again through procitaj for the next one. A text that is no number throws in the middle, and
// the totals written before it stay written.
void IzracunajZbrojeve(ObrazacPdv obrazac, const std::function<QString(const QString &)> &procitaj,
    const std::function<void(const QString &, const QString &)> &upisi)
{
    const QStringList polja = poljaIznosa(obrazac);
    for (const Zbroj &z : zbrojevi) {
        double zbroj = 0;
        for (const auto &[pribrojnik, predznak] : z.pribrojnici) {
            if (!pribrojnik)
                break;
            const QString polje = QLatin1String(pribrojnik);
            // The table of totals is common to all forms. On the forms of 2012 and 2014 this
            // passes over Text_II_3_O, which procitaj would otherwise be asked for although no
            // such box exists.
            if (polja.contains(polje))
                zbroj += predznak * procitajIznos(obrazac, polje, procitaj(polje));
        }
        // The rounded text is what later totals add, so they agree with the amounts shown: 10.004
        // twice makes 20.008, is written as 20.01, and goes on as 20.01.
        upisi(QLatin1String(z.polje), tekstIznosa(zbroj));
    }
}

// Returns the number given to the new record. Everything is checked and read before the
// transaction opens, so a wrong period or amount throws before the database is touched.
int SpremiObrazacPdv(db::Database &db, ObrazacPdv obrazac, int godina, const ZaglavljePdv &zaglavlje,
    const QDate &datumOd, const QDate &datumDo, const QHash<QString, QString> &polja)
{
    provjeriRazdobljePdv(godina, datumOd, datumDo, RadSRazdobljem::Spremanje);
    // stupci and vrijednosti run side by side and must grow together, since the INSERT pairs them
    // by position. Names such as MB/JMBG and I+II_UkupnoNeoporezivoIOporezivo hold signs a bare
    // SQL name cannot, hence db::sqlName.
    QStringList stupci { QStringLiteral("GODINA"), QStringLiteral("Rbr"), QStringLiteral("PorezniObveznik"),
        QStringLiteral("PoreznaIspostava"), QStringLiteral("SifraDjelatnosti"), db::sqlName(QStringLiteral("MB/JMBG")),
        QStringLiteral("DatumOd"), QStringLiteral("DatumDo") };
    QVariantList vrijednosti { godina, 0, zaglavlje.obveznik, zaglavlje.ispostava, zaglavlje.djelatnost, zaglavlje.oib,
        db::isoDate(datumOd), db::isoDate(datumDo) };
    for (const RedakObrasca &r : reciObrasca(obrazac))
        for (const auto &[polje, stupac] :
            { std::pair { r.osnovica, r.stupacOsnovice }, { r.porez, r.stupacPoreza } }) {
            if (polje.isEmpty())
                continue;
            stupci << db::sqlName(stupac);
            // A box missing from polja is passed on as an empty text, and core::readNumber decides
            // whether that is an amount or an error.
            vrijednosti << procitajIznos(obrazac, polje, polja.value(polje));
        }

    // Finding the next number and inserting under it belong in one transaction, as the number is
    // only right as long as no other record takes it in between.
    db::Transaction posao(db);
    const QString tablica = tablicaObrasca(obrazac);
    // Numbers start at 1 in each year and, as every form has its own table, run separately for
    // each form. The highest number counts, not how many records there are: after 1, 2 and 4 comes
    // 5.
    const int rbr = db.scalar(QStringLiteral("SELECT COALESCE(MAX(Rbr), 0) + 1 FROM %1 WHERE GODINA = ?").arg(tablica),
                          { godina })
                        .toInt();
    // Position 1 is Rbr in the lists above and held 0 until now; a column put in before it would
    // need this index changed.
    vrijednosti[1] = rbr;
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(tablica, stupci.join(QStringLiteral(", ")), db::placeholders(stupci.size())),
        vrijednosti);
    posao.commit();
    return rbr;
}

} // namespace velto::books
