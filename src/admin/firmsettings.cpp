/*
 * Reads and writes the settings a company has once: its logo, invoice reports, number format and
 * statement text, and the link to its detail tables. The updates carry no WHERE because each table
 * is taken to hold a single row. Input is checked before the first write, and the functions share
 * no state beyond the connection they are given.
 */
#include "admin/firmsettings.h"

#include "db/catalog.h"
#include "db/database.h"
#include "db/detaillinks.h"
#include "db/error.h"
#include "reports/engine/boundedfile.h"

#include <QDir>
#include <QImage>

namespace velto::admin {

QByteArray procitajLogo(const QString &path)
{
    // The size limit applies before decoding. QImage then judges the bytes by their content, so
    // the file's extension does not decide.
    const QByteArray picture = reports::readBoundedFile(path, reports::maxPictureBytes);
    // The layouts print only what reads as a picture.
    if (QImage::fromData(picture).isNull())
        throw Error(QStringLiteral("Datoteka \"%1\" nije slika (BMP).").arg(QDir::toNativeSeparators(path)));
    return picture;
}

void spremiLogo(db::Database &db, const QByteArray &picture)
{
    db.exec(QStringLiteral("UPDATE PODACI_FIRME SET Logo = ?"), {picture});
}

void spremiReporte(db::Database &db, const ReportiRacuna &prije, const ReportiRacuna &sada, const QString &posPort)
{
    // The port is in the list from the start, so the SET clause is never empty. If only the number
    // format changed, the statement sets "POS PORT" and FormatBroj, with two values.
    QStringList assignments{QStringLiteral("\"POS PORT\" = ?")};
    QVariantList values{posPort};
    // Column and value are appended together, which keeps the placeholders and the bound values in
    // the same order.
    const auto changed = [&](const QString &before, const QString &now, const char *column) {
        if (before == now)
            return;
        assignments << QString::fromUtf8(column) + QStringLiteral(" = ?");
        values << now;
    };
    changed(prije.veleprodajni, sada.veleprodajni, "\"REPORT VRACUNA\"");
    changed(prije.maloprodajni, sada.maloprodajni, "\"REPORT MRACUNA\"");
    changed(prije.zaVozilo, sada.zaVozilo, "\"REPORT RACUNA VOZILA\"");
    changed(prije.formatBrojeva, sada.formatBrojeva, "FormatBroj");
    // The table holds the company's one row.
    db.exec(QStringLiteral("UPDATE PODACI_FIRME SET %1").arg(assignments.join(QStringLiteral(", "))), values);
}

void poveziDetaljnuBazu(db::Database &db, const QString &detailPath)
{
    if (db.onServer())
        throw Error(QStringLiteral("Poduzeće na poslužitelju drži detaljne račune u svojoj bazi; druga detaljna baza "
                                   "se ne povezuje."));
    {
        // This block ends the checking connection before the link is made. All tables are checked
        // first, so a file lacking the last one still leaves the old links in place.
        db::Database detail(detailPath, db::Database::Kind::Standalone);
        for (const QString &table : db::detailTables()) {
            if (!db::hasTable(detail, table))
                throw Error(QStringLiteral("U datoteci \"%1\" nema tablice %2: to nije baza detaljnih računa.")
                                .arg(QDir::toNativeSeparators(detailPath), table));
        }
    }
    db::linkDetailDatabase(db, detailPath);
}

QString tekstIzjave(db::Database &db)
{
    // Without a row the value is invalid and becomes an empty string.
    return db.scalar(QStringLiteral("SELECT TEKST_IZJAVE FROM IZJAVA")).toString();
}

void spremiTekstIzjave(db::Database &db, const QString &text)
{
    // A text of 65535 UTF-16 units is stored; one more is refused before anything is written.
    if (text.size() > maxTekstIzjave)
        throw Error(QStringLiteral("Tekst izjave je predugačak (najviše %1 znakova).").arg(maxTekstIzjave));
    // The table keeps one row; a company that has lost it gets it back.
    if (db.exec(QStringLiteral("UPDATE IZJAVA SET TEKST_IZJAVE = ?"), {text}).numRowsAffected() == 0)
        db.exec(QStringLiteral("INSERT INTO IZJAVA (TEKST_IZJAVE) VALUES (?)"), {text});
}

} // namespace velto::admin
