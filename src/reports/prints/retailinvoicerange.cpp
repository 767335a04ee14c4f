/*
 * Reprints a range of retail invoices: the dialog yields the limits, one query finds which numbers
 * exist, each of them goes to a print callback, and the gaps are reported in one message at the
 * end. The callback hides the choice between the POS printer and the invoice report, so the range
 * logic knows nothing of either. Numbers travel as an ascending list, which the search for gaps
 * depends on.
 */
#include "reports/prints/retailinvoicerange.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/statustext.h"
#include "reports/limits/reportlimitsdialog.h"
#include "reports/prints/invoiceprint.h"
#include "state/programstate.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QStringList>

namespace velto::reports {

namespace {

constexpr int knjigaMaloprodaje = 1;
constexpr int printer = 1;

} // namespace

void fillRetailInvoiceRange(ReportLimitsDialog &dialog)
{
    dialog.presetRange(QStringLiteral("Maloprodajni račun"));
}

void forEachNumber(int od, int doBroja, const std::function<void(int)> &print)
{
    // The counter is wider than int: with doBroja at the largest int, an int counter would
    // overflow on the last increment and the loop could not end properly.
    for (qint64 broj = od; broj <= doBroja; ++broj)
        print(int(broj));
}

QList<int> invoiceNumbers(db::Database &db, int skladiste, int ira, int godina, int od, int doBroja)
{
    QList<int> numbers;
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"BROJ RACUNA\" FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? "
                                         "AND GODINA = ? AND \"BROJ RACUNA\" >= ? AND \"BROJ RACUNA\" <= ? "
                                         "ORDER BY \"BROJ RACUNA\""),
                          {skladiste, ira, godina, od, doBroja});
    while (q.next())
        numbers << q.value(0).toInt();
    return numbers;
}

// Walks the ascending numbers and reports the stretch before each one, then the stretch after the
// last. For 1 to 10 with invoices 1, 2, 4 and 8 the gaps are 3, 5 to 7 and 9 to 10, giving the
// text "3, 5-7, 9, 10" and the count 6. An empty list makes the whole range one gap.
MissingNumbers missingNumbers(const QList<int> &numbers, int od, int doBroja)
{
    MissingNumbers missing;
    QStringList runs;
    const auto gap = [&](qint64 from, qint64 to) {
        // Neighbouring numbers arrive here as an empty stretch, for instance from 2 to 1, and so
        // does a repeated number; neither adds anything.
        if (from > to)
            return;
        missing.count += to - from + 1;
        if (to - from >= 2)
            runs << QStringLiteral("%1-%2").arg(from).arg(to);
        else
            for (qint64 n = from; n <= to; ++n)
                runs << QString::number(n);
    };
    qint64 next = od;
    for (const int broj : numbers) {
        gap(next, qint64(broj) - 1);
        // Widened before adding, so that an invoice with the largest int as its number does not
        // overflow.
        next = qint64(broj) + 1;
    }
    gap(next, doBroja);
    missing.text = runs.join(QStringLiteral(", "));
    return missing;
}

void printInvoiceRange(QWidget *parent, int skladiste, int ira, int godina, int od, int doBroja,
                       const std::function<void(int broj)> &print)
{
    if (od > doBroja)
        return;
    // The list is read completely and the connection closed before the first print, so no query
    // stays open while the callbacks run.
    QList<int> numbers;
    try {
        db::Database db(state().PutanjaBaze);
        numbers = invoiceNumbers(db, skladiste, ira, godina, od, doBroja);
    } catch (const Error &error) {
        kit::showError(parent, error);
        return;
    }
    {
        // The inner block ends the busy cursor before the closing message waits for the user.
        kit::BusyCursor busy;
        for (const int broj : std::as_const(numbers))
            print(broj);
    }
    const MissingNumbers missing = missingNumbers(numbers, od, doBroja);
    if (missing.count == 1)
        kit::inform(parent, QStringLiteral("Račun br. %1 ne postoji i nije ispisan.").arg(missing.text));
    else if (missing.count > 1)
        kit::inform(parent, QStringLiteral("Računi br. %1 ne postoje i nisu ispisani.").arg(missing.text));
}

void IspisMaloprodajnihRacunaOdDo(const PosInvoicePrint &posPrint, QWidget *parent)
{
    kit::setStatusText(QStringLiteral(" Ispis maloprodajnih računa od - do"));
    // Kept outside the try block so that the dialog is already destroyed when printing begins; it
    // stays empty on cancel.
    std::optional<LimitDialog::Limits> limits;
    try {
        ReportLimitsDialog dialog(parent);
        fillRetailInvoiceRange(dialog);
        // The dates only pass its check.
        dialog.hideDates();
        dialog.exec();
        limits = dialog.accepted();
    } catch (const Error &error) {
        kit::showError(parent, error);
        return;
    }
    if (!limits)
        return;
    const ProgramState &s = state();
    // Copied once, so the whole range keeps one warehouse, year and printer choice even if the
    // program state changes between two invoices.
    const int skladiste = s.SifraSkladista;
    const int godina = s.GodinaKnjizenja;
    const bool posPrinter = s.PosPrinter;
    printInvoiceRange(parent, skladiste, knjigaMaloprodaje, godina, limits->brojOd, limits->brojDo, [&](int broj) {
        if (posPrinter)
            posPrint(skladiste, godina, broj);
        else
            IspisRacuna(skladiste, knjigaMaloprodaje, godina, broj, printer);
    });
}

} // namespace velto::reports
