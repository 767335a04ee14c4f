#pragma once

#include "sales/windowdocument.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

// A sales document as the header dialog posts or corrects it: the values
// of the sales document window, the header fields the user completes, and
// the refusals of those fields. Plain values, no windows.
namespace velto::sales {

// The header dialog's fields, as typed: the payment term, dates and the
// amount already paid in the Croatian format (1.234,56; dd.mm.yyyy); the
// three lists as their edit line shows them.
struct PoljaZaglavlja
{
    QString isporukaNaziv;
    QString isporukaAdresa;
    QString isporukaMjesto;
    QString ziroRacun;
    QString narudzbenica;
    QString datumIsporuke; // may stay empty
    QString nacinIsporuke;
    QString robuPreuzeo;
    QString otpremnica;
    QString rokPlacanja;
    QString dospijece;
    QString nacinPlacanja;
    QString pozivNaBroj;
    QString vecPlaceno;
    QString dodatniTekst;
};

enum class PoljeZaglavlja {
    IsporukaNaziv,
    IsporukaAdresa,
    IsporukaMjesto,
    ZiroRacun,
    DatumIsporuke,
    RokPlacanja,
    Dospijece,
    VecPlaceno,
};

struct OdbijenoPolje
{
    PoljeZaglavlja polje;
    QString poruka;
};

// The first field the header cannot be posted with, in the order the user
// reads them: the delivery lines filled and at most 80 characters, and but
// on a delivery note the bank account likewise, the delivery date empty or
// a date, the payment term and the amount paid numbers, the due date a
// date. None when all pass.
std::optional<OdbijenoPolje> provjeriZaglavlje(core::SalesDocument vrsta, const PoljaZaglavlja &polja);

// The number the header is posted under, and what follows from it.
struct BrojKnjizenja
{
    int broj = 0;
    QString oznakaOtpremnice; // an invoice's, offer's or pro-forma's OTPREMNICA
    QString pozivNaBroj;
    int brojIzmjeneCijena = 0; // the price change posted with the document
};

using Stupci = QList<std::pair<QString, QVariant>>;

// The header's own columns, those a correction rewrites too (delivery,
// payment and reference texts, PLACENO), with their stored values; the
// references as given. The table's columns decide: a delivery note has no
// payment columns, and an empty delivery date is left out.
Stupci stupciZaglavlja(
    const ProdajniDokument &d, const PoljaZaglavlja &polja, const QString &otpremnica, const QString &pozivNaBroj);

// The number column of the kind's posted header.
QString stupacBroja(core::SalesDocument vrsta);

} // namespace velto::sales
