/*
 * Keeps letters in DOPISI and opens the windows in which they are written or corrected. A letter
 * is identified by warehouse, year and number together, and the statements that look one up share
 * a single key clause. The storage functions work on the caller's connection and report failure by
 * throwing; the two functions that open windows catch those errors and show them. Saving a letter
 * and preparing a circular take several statements, so each runs in a transaction.
 */
#include "admin/letters.h"

#include "admin/letterwindow.h"
#include "core/codelookup.h"
#include "core/numbering.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/statustext.h"
#include "state/programstate.h"
#include "state/childwindows.h"

#include <QSqlQuery>

#include <memory>

namespace velto::admin {

namespace {

// The leading space matters because the clause is appended directly to a statement. Its three
// values are bound last, in the order warehouse, year, number.
const QString byKey = QStringLiteral(" WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_DOPISA = ?");

} // namespace

LetterCorrection loadLetterForCorrection(db::Database &db, int skladiste, int godina, int broj)
{
    QSqlQuery row = db.exec(
        QStringLiteral("SELECT SIFRA_PARTNERA, TEKST, DATUM FROM DOPISI") + byKey, { skladiste, godina, broj });
    if (!row.next())
        throw Error(QStringLiteral("Ne postoji proknjiženi dopis broj %1").arg(broj));
    LetterCorrection c;
    c.skladiste = skladiste;
    c.godina = godina;
    c.broj = broj;
    c.tekst = row.value(1).toString();
    c.datum = db::dateFromIso(row.value(2));
    // Saved without a partner: none, or code 0.
    if (row.value(0).toInt() != 0)
        c.partner = core::partnerRow(db, row.value(0).toInt()).name;
    // Letter 12 to a partner named Alfa gives "Dopis br.12 - Alfa"; without a partner the caption
    // ends after the dash.
    c.Caption = QStringLiteral("Dopis br.%1 - %2").arg(broj).arg(c.partner);
    return c;
}

bool postojiDopis(db::Database &db, int skladiste, int godina, int broj)
{
    // Selecting the constant 1 makes the result depend on the row alone, so an empty column cannot
    // pass for a missing letter.
    return db.scalar(QStringLiteral("SELECT 1 FROM DOPISI") + byKey, { skladiste, godina, broj }).isValid();
}

int UpisiDopis(db::Database &db, const NewLetter &letter)
{
    // The checks run before the transaction begins, so a refused letter does not hold the write
    // lock.
    if (letter.broj <= 0)
        throw Error(QStringLiteral("Nije ispravno upisan broj !"));
    if (!db::isCompanyDate(letter.datum))
        throw Error(QStringLiteral("Nije ispravno upisan datum."));
    if (letter.tekst.size() > longestLetter)
        throw Error(QStringLiteral("Tekst dopisa je predug."));
    // A new letter needs a partner that exists, whereas loadLetterForCorrection still accepts a
    // saved one with none or code 0.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM PARTNERI WHERE SIFRA = ?"), { letter.partner }).isValid())
        throw Error(QStringLiteral("Nije izabran partner !"));

    // The number is taken again under the write lock, so two users saving
    // at once never get the same one.
    db::Transaction transaction(db);
    // A typed number that is free is kept: 15 stays 15. If 15 is taken and NoviBroj gives 18, the
    // letter is saved as 18, so the caller must go on with the returned number.
    int broj = letter.broj;
    if (postojiDopis(db, letter.skladiste, letter.godina, broj))
        broj = core::NoviBroj(db, core::Dokument::Dopis, letter.skladiste, letter.godina);
    db.exec(QStringLiteral("INSERT INTO DOPISI (SKLADISTE, GODINA, BROJ_DOPISA, DATUM, SIFRA_PARTNERA, TEKST) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
        { letter.skladiste, letter.godina, broj, db::isoDate(letter.datum), letter.partner, letter.tekst });
    transaction.commit();
    return broj;
}

void PromijeniDatumDopisa(db::Database &db, int skladiste, int godina, int broj, const QDate &datum)
{
    // The new value comes first because its placeholder stands before those of the key clause.
    db.exec(QStringLiteral("UPDATE DOPISI SET DATUM = ?") + byKey, { db::isoDate(datum), skladiste, godina, broj });
}

void PromijeniTekstDopisa(db::Database &db, int skladiste, int godina, int broj, const QString &tekst)
{
    db.exec(QStringLiteral("UPDATE DOPISI SET TEKST = ?") + byKey, { tekst, skladiste, godina, broj });
}

void ObrisiDopis(db::Database &db, int skladiste, int godina, int broj)
{
    // A DELETE that matches nothing is no SQL error, so the count of affected rows is what reveals
    // a missing letter.
    if (db.exec(QStringLiteral("DELETE FROM DOPISI") + byKey, { skladiste, godina, broj }).numRowsAffected() == 0)
        throw Error(QStringLiteral("Ne postoji proknjiženi dopis broj %1").arg(broj));
}

void PripremiCirkular(db::Database &db, int skladiste, int godina, int broj)
{
    // Reading the letter and replacing the statement text form one unit; a missing letter throws
    // before the first write.
    db::Transaction transaction(db);
    QSqlQuery row = db.exec(QStringLiteral("SELECT TEKST FROM DOPISI") + byKey, { skladiste, godina, broj });
    if (!row.next())
        throw Error(QStringLiteral("Ne postoji proknjiženi dopis broj %1").arg(broj));
    const QString tekst = row.value(0).toString();
    // No affected row means that IZJAVA is empty, and the text is then inserted instead.
    if (db.exec(QStringLiteral("UPDATE IZJAVA SET TEKST_IZJAVE = ?"), { tekst }).numRowsAffected() == 0)
        db.exec(QStringLiteral("INSERT INTO IZJAVA (TEKST_IZJAVE) VALUES (?)"), { tekst });
    transaction.commit();
}

void ZapocniDopis()
{
    kit::setStatusText(QStringLiteral(" Knjiženje dopisa"));
    // Null until the window exists, so a failure while creating it is shown without a parent.
    LetterWindow *window = nullptr;
    try {
        kit::BusyCursor busy;
        window = qobject_cast<LetterWindow *>(
            showSingleChildWindow(QStringLiteral("Form64"), [] { return new LetterWindow; }));
        window->bindNew();
        // This number is only a proposal and reserves nothing; UpisiDopis checks it again when the
        // letter is saved.
        window->proposeNew(
            core::NoviBroj(window->database(), core::Dokument::Dopis, state().SifraSkladista, state().GodinaKnjizenja),
            QDate::currentDate(), 0);
    } catch (const Error &error) {
        kit::showError(window, error);
    }
}

void OtvoriDopisZaIspravak(int skladiste, int godina, int broj)
{
    // The pointer owns the window until the letter is loaded, so a failure destroys it before it
    // was ever shown. Only then does release() hand it to showChildWindow.
    std::unique_ptr<LetterWindow> window;
    try {
        kit::BusyCursor busy;
        window = std::make_unique<LetterWindow>();
        window->ispravak(loadLetterForCorrection(window->database(), skladiste, godina, broj));
    } catch (const Error &error) {
        kit::showError(nullptr, error);
        return;
    }
    showChildWindow(window.release());
}

} // namespace velto::admin
