#pragma once

#include <QString>

// The kind of a sales document. A detailed invoice is one of its own: it
// is kept in tables of its own (RACUNI_DETALJNO and its lines), and is
// otherwise an invoice.
namespace velto::core {

enum class SalesDocument { Racun, RacunDetaljno, Predracun, Otpremnica, Ponuda };

constexpr bool isInvoice(SalesDocument document)
{
    return document == SalesDocument::Racun || document == SalesDocument::RacunDetaljno;
}

// The table of the kind's posted headers, and the one of their lines.
QString headerTable(SalesDocument document);
QString lineTable(SalesDocument document);

} // namespace velto::core
