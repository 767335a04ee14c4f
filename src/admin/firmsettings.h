#pragma once

#include <QByteArray>
#include <QString>

namespace velto::db {
class Database;
}

// The firm-wide settings kept in PODACI_FIRME beside the company data: the
// logo, the report files of the invoices and the number format, and the
// link to the detail database of the detailed retail receipts.
namespace velto::admin {

// The picture file chosen for the logo; throws velto::Error when it cannot
// be read (reports/engine/boundedfile.h: a regular file within the pictures'
// bound) or holds no picture.
QByteArray procitajLogo(const QString &path);

// Stores the logo in place of the old one, the picture's bytes as the
// report layouts print them.
void spremiLogo(db::Database &db, const QByteArray &picture);

// The report files of wholesale, retail and vehicle-sale invoices and the
// number format of amounts and quantities.
struct ReportiRacuna
{
    QString veleprodajni;
    QString maloprodajni;
    QString zaVozilo;
    QString formatBrojeva;
};

// Writes the values that differ from what they were when asked, so that
// another user's change of the others stays, and always copies the POS
// printer's port beside them.
void spremiReporte(db::Database &db, const ReportiRacuna &prije, const ReportiRacuna &sada, const QString &posPort);

// Points the company's linked detail tables at another detail database.
// Throws velto::Error, changing nothing, when the file is no database or
// lacks one of the detail tables, or the company is on a server (which
// holds its detail tables itself).
void poveziDetaljnuBazu(db::Database &db, const QString &detailPath);

// The statement text printed by reports (the one row of IZJAVA), and its
// replacement; a text beyond maxTekstIzjave characters throws velto::Error.
constexpr int maxTekstIzjave = 65535;
QString tekstIzjave(db::Database &db);
void spremiTekstIzjave(db::Database &db, const QString &text);

} // namespace velto::admin
