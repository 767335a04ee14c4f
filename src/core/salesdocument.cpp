/*
 * Maps each kind of sales document to its table of headers and its table of lines. The two
 * switches run in parallel and give fixed names.
 */
#include "core/salesdocument.h"

namespace velto::core {

QString headerTable(SalesDocument document)
{
    switch (document) {
    case SalesDocument::Racun:
        return QStringLiteral("RACUNI");
    case SalesDocument::RacunDetaljno:
        return QStringLiteral("RACUNI_DETALJNO");
    case SalesDocument::Predracun:
        return QStringLiteral("PREDRACUNI");
    case SalesDocument::Otpremnica:
        return QStringLiteral("OTPREMNICE");
    case SalesDocument::Ponuda:
        return QStringLiteral("PONUDE");
    }
    // Reached only by a value without a case, which is undefined behaviour: a new kind needs its
    // case both here and in lineTable. Without a default branch the compiler can warn of a missing
    // one.
    Q_UNREACHABLE();
}

QString lineTable(SalesDocument document)
{
    switch (document) {
    case SalesDocument::Racun:
        return QStringLiteral("STAVKE_RACUNA");
    case SalesDocument::RacunDetaljno:
        return QStringLiteral("STAVKE_RACUNA_DETALJNO");
    case SalesDocument::Predracun:
        return QStringLiteral("STAVKE_PREDRACUNA");
    case SalesDocument::Otpremnica:
        return QStringLiteral("STAVKE_OTPREMNICA");
    case SalesDocument::Ponuda:
        return QStringLiteral("STAVKE_PONUDA");
    }
    Q_UNREACHABLE();
}

} // namespace velto::core
