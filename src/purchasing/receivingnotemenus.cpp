/*
 * Builds the print and deletion menus of the receiving-note window and carries out their entries.
 * An entry asks the window for its note and marked line when it is triggered, not when the menu is
 * built. After a successful deletion the window reads its lines again; a velto::Error ends as a
 * message over the window.
 */
#include "purchasing/receivingnotemenus.h"

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "purchasing/receivingnotelines.h"
#include "purchasing/receivingnotewindow.h"
#include "reports/prints/documentprints.h"
#include "reports/prints/receivingnoteprint.h"
#include "reports/running/reportsteps.h"
#include "state/programstate.h"

#include <QMenu>

#include <functional>

namespace velto::purchasing {

namespace {

// A print of the note: warehouse, year and number.
using Print = std::function<void(int, int, int)>;

void printFromMenu(ReceivingNoteWindow &window, const Print &print)
{
    try {
        kit::BusyCursor busy;
        // The window's own note, also after the instance has moved on to
        // another warehouse or year.
        const NoteLines note = window.noteLines();
        // The number comes from the window because brojPrimke in NoteLines is 0 while a note is
        // still being entered.
        print(note.skladiste, note.godina, window.noteNumber());
    } catch (const Error &error) {
        kit::showError(&window, error);
    }
}

QMenu *menuOf(ReceivingNoteWindow &window, const char *name, const char *title)
{
    auto *menu = new QMenu(QString::fromUtf8(title), &window);
    menu->setObjectName(QLatin1String(name));
    // The menu deletes itself once closed, so a caller gets a new one for each use and must not
    // keep the pointer.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

} // namespace

QMenu *printMenu(ReceivingNoteWindow &window)
{
    QMenu *menu = menuOf(window, "IspisPrimke", "Ispis primke");
    // The window is also the context object of the connection: when it is destroyed the connection
    // goes too, and the captured reference is not used afterwards.
    menu->addAction(QStringLiteral("Ispis"), &window, [&window] {
        printFromMenu(window, [](int skladiste, int godina, int broj) {
            reports::IspisPrimkeGodine(skladiste, godina, broj, reports::PreviewDestination);
        });
    });
    menu->addAction(QStringLiteral("Samo prodajne cijene"), &window, [&window] {
        printFromMenu(window, [](int skladiste, int godina, int broj) {
            reports::IspisPrimkeProdajneCijeneGodine(skladiste, godina, broj, reports::PreviewDestination);
        });
    });
    return menu;
}

QMenu *deletionMenu(ReceivingNoteWindow &window)
{
    QMenu *menu = menuOf(window, "BrisanjeStavkePrimke", "Brisanje stavke primke");
    menu->addAction(QStringLiteral("brisanje artikla"), &window, [&window] { brisanjeArtikla(window); });
    menu->addAction(QStringLiteral("brisanje ambalaže"), &window, [&window] { brisanjeAmbalaze(window); });
    return menu;
}

void brisanjeArtikla(ReceivingNoteWindow &window)
{
    const int sifra = window.currentArticle();
    if (sifra == 0) {
        kit::inform(&window, QStringLiteral("Nema označenog artikla za brisanje."));
        return;
    }
    // A refusal, such as goods already used by a later document, is a plain Error and shows just
    // its reason; a database failure is caught first and adds the failed-transaction message.
    try {
        const NoteLines note = window.noteLines();
        if (!note.posted()) {
            ObrisiPrivremenuStavkuArtikla(window.database(), note, sifra);
        } else {
            if (!kit::ask(&window, QStringLiteral("Želite li izbrisati stavku artikla ?")))
                return;
            // Set after the question, so the user does not answer it under a busy cursor, and gone
            // before the lines are read again.
            kit::BusyCursor busy;
            // Begins and commits its own transaction, so none may be open on the window's database
            // here.
            ObrisiStavkuPrimke(window.database(), note.skladiste, note.godina, note.brojPrimke, sifra,
                               state().DebugMode);
        }
        window.refreshLines();
    } catch (const db::DbError &error) {
        // The deletion's own transaction took everything back.
        kit::showError(&window, error);
        kit::inform(&window, db::failedTransactionMessage, QMessageBox::Critical);
    } catch (const Error &error) {
        kit::showError(&window, error);
    }
}

void brisanjeAmbalaze(ReceivingNoteWindow &window)
{
    // 0 can stand for "none marked" because UpisiAmbalazuNaPrimku numbers lines from 1: the first
    // line of an empty note gets 1, and after a highest number of 4 the next gets 5.
    const int rbr = window.currentPackagingLine();
    if (rbr == 0) {
        kit::inform(&window, QStringLiteral("Nema označene ambalaže za brisanje."));
        return;
    }
    try {
        // One call serves temporary and posted notes, as the filter picks the table. It deletes
        // only 'AMB' rows, so an article line with the same number stays.
        ObrisiStavkuAmbalaze(window.database(), window.noteLines(), rbr);
        window.refreshLines();
    } catch (const Error &error) {
        kit::showError(&window, error);
    }
}

} // namespace velto::purchasing
