/*
 * Gives the buttons of a sales document window their actions. connectLineButtons ties each button
 * to a function that checks the document if needed, locks its number where lines are entered under
 * it, and opens a line dialog, a code list's entry dialog or a menu. Print menu items go through
 * printFromMenu, which looks the document up with postedState first and then prints it, prints its
 * cancellation or does nothing. No state is kept here: the window holds the document, and its
 * TipDokumenta decides which tables, menus and article lists apply.
 */
#include "sales/salesdocumentbuttons.h"

#include "core/documenttotals.h"
#include "core/numberformat.h"
#include "core/saleslists.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "masterdata/currencychoicedialog.h"
#include "masterdata/newpartnerdialog.h"
#include "masterdata/newsalesconditiondialog.h"
#include "reports/prints/cancellationprint.h"
#include "reports/prints/currencyprints.h"
#include "reports/prints/documentprints.h"
#include "reports/prints/invoicedeliveryprints.h"
#include "reports/prints/invoiceprint.h"
#include "sales/lines/articlelinedialog.h"
#include "sales/lines/compositelinedialog.h"
#include "sales/lines/externaldatabase.h"
#include "sales/lines/packaginglinedialog.h"
#include "sales/lines/servicelineopening.h"
#include "sales/newoutgoinginvoicebookdialog.h"
#include "sales/salesdocumentgrids.h"
#include "sales/salesdocumentwindow.h"
#include "state/articlelists.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/articles.h"
#include "stock/engine/customerprice.h"

#include <QCursor>
#include <QDate>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQueryModel>

#include <functional>

namespace velto::sales {

namespace {

// The menu is made anew for each use and deletes itself when it closes. It must live on the heap,
// because popup() returns while the menu is still open. The window is its parent and would delete
// one that was never shown.
QMenu *menuOf(SalesDocumentWindow &window, const char *name)
{
    auto *menu = new QMenu(&window);
    menu->setObjectName(QLatin1String(name));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

// The posted document the window holds: warehouse, book (none for a
// delivery note), year and number.
struct PostedDocument
{
    int skladiste = 0;
    int ira = 0;
    int godina = 0;
    int broj = 0;
};

using Print = std::function<void(const PostedDocument &)>;

// Runs when a menu item is chosen, so the warehouse, book, year and number are those the window
// holds at that moment, not those from when the menu was built. The catch also covers the print
// itself, not just the lookup.
void printFromMenu(SalesDocumentWindow &window, const Print &print, const Print &cancellation = {})
{
    try {
        const bool book = window.TipDokumenta != u"Otpremnica";
        // A delivery note is keyed without a book, so the book list is not read for it and ira is
        // 0, which postedState ignores for that kind.
        const PostedDocument d { window.SkladisteRacuna, book ? core::wholeNumber(window.bookCombo->boundText()) : 0,
            window.Godina, core::wholeNumber(window.numberEdit->text()) };
        PostedState posted = PostedState::None;
        {
            // The block ends the busy cursor before anything is printed; a currency print opens a
            // dialog, which should not appear under it.
            kit::BusyCursor busy;
            posted = postedState(window.database(), window.TipDokumenta, d.skladiste, d.ira, d.godina, d.broj);
        }
        switch (posted) {
        // A document that is not posted yet has no row, and the choice then passes without a
        // message.
        case PostedState::None:
            return;
        // An empty cancellation tests false, and the ordinary print is used instead. Of the kinds
        // with a menu just the invoice can get here, because postedState never reports a pro forma
        // invoice or delivery note as cancelled.
        case PostedState::Cancelled:
            (cancellation ? cancellation : print)(d);
            return;
        case PostedState::Standing:
            print(d);
            return;
        }
    } catch (const Error &error) {
        kit::showError(&window, error);
    }
}

// A foreign-currency print: once the document is found (and, for an
// invoice, not cancelled, which prints as its cancellation without one),
// the currency and its rate on the document's day are asked; nothing is
// printed when none is chosen.
using CurrencyPrint = std::function<void(const PostedDocument &, const QString &valuta, double tecaj)>;

void addCurrencyPrint(QMenu *menu, SalesDocumentWindow &window, const QString &item, const CurrencyPrint &print,
    const Print &cancellation = {})
{
    // The item fires after this function has returned, so both print functions are copied into it.
    // The window can be held by reference because it is also the connection's context: when it
    // goes, the action can no longer run.
    menu->addAction(item, &window, [&window, print, cancellation] {
        // Here a reference to print is enough, since printFromMenu calls the function before it
        // returns and the outer lambda's copy is still there.
        printFromMenu(
            window,
            [&window, &print](const PostedDocument &d) {
                masterdata::ValutaITecaj choice;
                masterdata::CurrencyChoiceDialog::choose(core::parseDate(window.dateEdit->text()), choice, &window);
                if (!choice.Valuta.isEmpty())
                    print(d, choice.Valuta, choice.Tecaj);
            },
            cancellation);
    });
}

void addPrint(
    QMenu *menu, SalesDocumentWindow &window, const QString &item, const Print &print, const Print &cancellation = {})
{
    menu->addAction(item, &window, [&window, print, cancellation] { printFromMenu(window, print, cancellation); });
}

constexpr int preview = 0;

void print(SalesDocumentWindow &window)
{
    if (postedKind(window) == core::SalesDocument::RacunDetaljno) {
        if (!state().PosPrinter)
            kit::inform(&window,
                QStringLiteral("Ispis detaljnog računa moguć je samo na POS printer. Postavite parametre POS "
                               "printera u konfiguraciji programa."));
        return;
    }
    // An offer has no menu: it goes to a report window at once.
    if (window.TipDokumenta == u"Ponuda") {
        // This path does not pass through printFromMenu, so there is no postedState lookup before
        // the print, and errors need a handler of their own.
        try {
            reports::IspisPonudeIzPonuda(window.SkladisteRacuna, core::wholeNumber(window.bookCombo->boundText()),
                window.Godina, core::wholeNumber(window.numberEdit->text()), preview);
        } catch (const Error &error) {
            kit::showError(&window, error);
        }
        return;
    }
    // Null for a kind without a print menu; the click then does nothing.
    if (QMenu *menu = printMenu(window))
        menu->popup(QCursor::pos());
}

void newPartner(SalesDocumentWindow &window)
{
    masterdata::NewPartnerDialog dialog(&window);
    const QVariant added = dialog.addRow();
    // Read before bind() replaces the rows, so that the choice can be set again by its bound value
    // and not by its place in the list.
    const QString chosen = window.customerCombo->boundText();
    try {
        window.bind(window.customers, core::customerListSql());
    } catch (const Error &error) {
        kit::showError(&window, error);
        // Without a fresh list the new partner may not be among the rows, so no choice is
        // attempted.
        return;
    }
    // A correction keeps its customer; a cancelled dialog keeps the choice.
    if (!window.isCorrection() && added.isValid()) {
        chooseRow(*window.customerCombo, { added.toInt(), dialog.addedName() });
        window.customerCombo->setFocus();
    } else {
        window.customerCombo->setBoundValue(chosen);
    }
}

// A code list's entry dialog beside one of the window's lists: the list is
// read again afterwards and keeps its choice.
void addToList(SalesDocumentWindow &window, masterdata::EntryDialog &&dialog, QSqlQueryModel *rows,
    kit::BoundCombo *combo, const QString &sql)
{
    // The result is dropped: the new entry appears in the list, but the earlier choice stays. The
    // dialog is a temporary of the caller and lives until this call has returned.
    dialog.addRow();
    const QString chosen = combo->boundText();
    try {
        window.bind(rows, sql);
        combo->setBoundValue(chosen);
    } catch (const Error &error) {
        kit::showError(&window, error);
    }
}

// The window's article pick list, which the dialog reads a page at a time.
kit::PagedList windowArticles(SalesDocumentWindow &window)
{
    const bool offer = window.TipDokumenta == u"Ponuda" || window.TipDokumenta == u"Predračun";
    // An offer or a pro forma invoice takes nothing from stock, so its book is not even looked up.
    // For the other kinds the book's SKIDA decides: when set, the list is limited to articles in
    // stock and needs a warehouse and the year; otherwise it takes no values.
    const bool inStock = !offer && knjigaSkida(window.database(), core::wholeNumber(window.bookCombo->boundText()));
    // A correction takes from its own warehouse's lots.
    const QVariantList values = inStock
        ? QVariantList { window.isCorrection() ? window.SkladisteRacuna : state().SifraSkladistaZaliha, window.Godina }
        : QVariantList {};
    return articlePickList(state().PrikazArtikalaPolja, state().PrikazArtikalaRaspored, inStock, values);
}

// A new document takes lines only once its customer, condition and book
// are chosen.
bool readyForLines(SalesDocumentWindow &window)
{
    return window.isCorrection() || window.provjeriDokument();
}

// The external article source, open for the line dialog under its own
// password; none when it is refused or cannot be opened, which was said.
std::unique_ptr<db::Database> articleSource(SalesDocumentWindow &window)
{
    // Tells a cancelled prompt from an empty answer: cancelling gives no value, while confirming
    // an empty field gives an empty text that counts as typed. getText() alone returns an empty
    // string in both cases, hence the flag.
    const ExternalPasswordPrompt ask = [&window](const QString &question) -> std::optional<QString> {
        bool answered = false;
        const QString typed
            = QInputDialog::getText(&window, QStringLiteral("Velto"), question, QLineEdit::Password, {}, &answered);
        if (!answered)
            return std::nullopt;
        return typed;
    };
    try {
        return openExternalArticleSource(state(), ask);
    } catch (const Error &error) {
        kit::showError(&window, error);
        return nullptr;
    }
}

// "Upis artikla" over the external article source, which the dialog holds
// while it lives.
void externalArticles(SalesDocumentWindow &window)
{
    std::unique_ptr<db::Database> source = articleSource(window);
    if (!source)
        return;
    // A new dialog for each use, because it takes over the connection opened just above; after the
    // move source is empty here.
    auto *dialog = new ArticleLineDialog(&window, std::move(source));
    dialog->ArtPolja = state().PrikazArtikalaPolja;
    dialog->ArtRaspored = state().PrikazArtikalaRaspored;
    dialog->offerArticles();
    // The lines are entered under the document's number, so it must not change once the dialog
    // opens.
    window.numberEdit->setEnabled(false);
    dialog->exec();
}

void articles(SalesDocumentWindow &window)
{
    // Stands before the choice of source, so the external articles are held to the same condition
    // as the program's own.
    if (!readyForLines(window))
        return;
    if (state().VanjskiIzvorArtikala) {
        externalArticles(window);
        return;
    }
    // The dialog is a child of the window and is found again at the next click. That is why the
    // column layout and the article list are set on each use and not just when it is made.
    ArticleLineDialog *dialog = window.findChild<ArticleLineDialog *>();
    if (!dialog)
        dialog = new ArticleLineDialog(&window);
    if (const std::optional<double> rabat = stock::RabatKupca(window.database(), window.customerCombo->boundValue()))
        dialog->setDiscount(*rabat);
    dialog->ArtPolja = state().PrikazArtikalaPolja;
    dialog->ArtRaspored = state().PrikazArtikalaRaspored;
    try {
        dialog->setArticles(windowArticles(window));
    } catch (const Error &) {
        // The dialog opens without the list; the next use makes it again.
    }
    window.numberEdit->setEnabled(false);
    dialog->exec();
}

// "Sl. artikli": a composite article sold as its components, which go in
// under the document's number like the article lines of "Artikli".
void compositeArticle(SalesDocumentWindow &window)
{
    // The document is checked on each use here, without the exception that readyForLines makes for
    // a correction.
    if (!window.provjeriDokument())
        return;
    const ProgramState &s = state();
    CompositeLineOpener opener;
    opener.objectName = "Form102";
    // In the order warehouse, book, year, number and multiuser code. This is the document's own
    // warehouse; the components are looked up in the stock warehouse set below, and the two can
    // differ.
    opener.document = { window.SkladisteRacuna, window.bookCombo->boundValue().toInt(), window.Godina,
        window.numberEdit->text().toInt(), window.MultiuserRacun };
    opener.context.skladiste = s.SifraSkladistaZaliha;
    opener.context.godina = window.Godina;
    // Prices go by the program's posting year, the articles by the document's year. The two differ
    // when a document of another year is open.
    opener.context.godinaCijene = s.GodinaKnjizenja;
    opener.context.kupac = window.customerCombo->boundValue().toInt();
    opener.context.datum = core::parseDate(window.dateEdit->text());
    opener.context.uvjetProdaje = window.conditionCombo->boundValue().toInt();
    opener.context.nazivUvjeta = window.conditionCombo->currentText();
    opener.skladisteZaliha = s.SifraSkladistaZaliha;
    // Decided by the kind of document alone; the book's SKIDA, which windowArticles asks for,
    // plays no part.
    opener.izZalihe = window.TipDokumenta == u"Račun";
    opener.showsValues = s.SkladisnaMetoda != u"FIFO";
    // Holding the window by reference is enough, because the dialog that keeps this function is
    // local and ends before compositeArticle returns.
    opener.afterWriting = [&window](const QList<int> &components) { prikaziNoveStavke(window, { components }); };
    window.numberEdit->setEnabled(false);
    CompositeLineDialog dialog(std::move(opener), &window);
    dialog.exec();
}

} // namespace

// The values must fit the flag, as windowArticles passes them: warehouse and then year for
// articles in stock, an empty list otherwise.
kit::PagedList articlePickList(
    const QString &polja, const QString &raspored, bool onlyInStock, const QVariantList &values)
{
    return popisArtikala(
        polja, raspored, false, onlyInStock ? ArticleLots::InStock : ArticleLots::Any, values);
}

// Each query gives one value if the document exists and none if it does not. Delivery notes and
// pro forma invoices select a constant 0, so finding the row already means Standing. Kinds not
// named here are looked up in RACUNI.
PostedState postedState(db::Database &db, const QString &tipDokumenta, int skladiste, int ira, int godina, int broj)
{
    QVariant storno;
    if (tipDokumenta == u"Otpremnica")
        storno = db.scalar(
            QStringLiteral("SELECT 0 FROM OTPREMNICE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_OTPREMNICE = ?"),
            { skladiste, godina, broj });
    else if (tipDokumenta == u"Predračun")
        storno = db.scalar(QStringLiteral("SELECT 0 FROM PREDRACUNI WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                                          "AND \"BROJ RACUNA\" = ?"),
            { skladiste, ira, godina, broj });
    else
        storno = db.scalar(QStringLiteral("SELECT STORNO FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                                          "AND \"BROJ RACUNA\" = ?"),
            { skladiste, ira, godina, broj });
    // An invalid value means no row. A STORNO of 1 gives Cancelled and 0 gives Standing, so this
    // test has to come first: toBool() would turn a missing row into false and report it as
    // Standing.
    if (!storno.isValid())
        return PostedState::None;
    return storno.toBool() ? PostedState::Cancelled : PostedState::Standing;
}

// A book that does not exist gives an invalid value, which reads as false, so its articles are not
// limited to those in stock.
bool knjigaSkida(db::Database &db, int knjiga)
{
    return db.scalar(QStringLiteral("SELECT SKIDA FROM KNJIGE_IRA WHERE SIFRA = ?"), { knjiga }).toBool();
}

// Returns null for a kind without deletable lines here. Otherwise the caller has to show the menu,
// since it is deleted on closing.
QMenu *deletionMenu(SalesDocumentWindow &window)
{
    const char *name = window.TipDokumenta == u"Račun" ? "Brisanje_stavke_racuna"
        : window.TipDokumenta == u"Otpremnica"         ? "Brisanje_stavke_otpremnice"
        : window.TipDokumenta == u"Ponuda"             ? "Brisanje_stavke_ponude"
        : window.TipDokumenta == u"Predračun"          ? "Brisanje_stavke_predracuna"
                                                       : nullptr;
    if (!name)
        return nullptr;
    QMenu *menu = menuOf(window, name);
    const struct
    {
        const char *item;
        void (*deletion)(SalesDocumentWindow &, Question);
    } items[] = { { "brisanje artikla", obrisiStavkuArtikla }, { "brisanje usluge", obrisiStavkuUsluge },
        { "brisanje ambalaže", obrisiStavkuAmbalaze } };
    for (const auto &i : items) {
        // The function pointer is copied into the item because the table is gone by the time the
        // user chooses. The labels are read as UTF-8 for the sake of the ž in ambalaže. No
        // question follows the choice in the menu.
        menu->addAction(QString::fromUtf8(i.item), &window,
            [&window, deletion = i.deletion] { deletion(window, Question::DontAsk); });
    }
    return menu;
}

QMenu *printMenu(SalesDocumentWindow &window)
{
    if (window.TipDokumenta == u"Račun") {
        QMenu *menu = menuOf(window, "Ispis");
        // Shared by the four items below: whichever print is chosen for a cancelled invoice, its
        // cancellation is printed. The foreign-currency item then asks for no currency either.
        const Print cancellation = [](const PostedDocument &d) {
            reports::IspisStornaRacuna(d.skladiste, d.ira, d.godina, d.broj, preview);
        };
        addPrint(
            menu, window, QStringLiteral("Ispis računa"),
            [](const PostedDocument &d) { reports::IspisRacuna(d.skladiste, d.ira, d.godina, d.broj, preview); },
            cancellation);
        addPrint(
            menu, window, QStringLiteral("Ispis računa-otpremnice"),
            [](const PostedDocument &d) {
                reports::IspisRacunaOtpremnice(d.skladiste, d.ira, d.godina, d.broj, preview);
            },
            cancellation);
        addPrint(
            menu, window, QStringLiteral("Ispis otpremnice"),
            [](const PostedDocument &d) { reports::IspisOtpremnice(d.skladiste, d.ira, d.godina, d.broj, preview); },
            cancellation);
        menu->addSeparator();
        addCurrencyPrint(
            menu, window, QStringLiteral("Ispis deviznog računa"),
            [](const PostedDocument &d, const QString &valuta, double tecaj) {
                reports::IspisDeviznogRacuna(d.skladiste, d.ira, d.godina, d.broj, preview, valuta, tecaj);
            },
            cancellation);
        return menu;
    }
    if (window.TipDokumenta == u"Predračun") {
        QMenu *menu = menuOf(window, "Ispis_predracuna_menu");
        // No cancellation is passed, as PREDRACUNI is not asked for one: a posted pro forma
        // invoice counts as Standing.
        addPrint(menu, window, QStringLiteral("Ispis"),
            [](const PostedDocument &d) { reports::IspisPredracuna(d.skladiste, d.ira, d.godina, d.broj, preview); });
        addCurrencyPrint(menu, window, QStringLiteral("Devizni ispis"),
            [](const PostedDocument &d, const QString &valuta, double tecaj) {
                reports::IspisDeviznogPredracuna(d.skladiste, d.ira, d.godina, d.broj, preview, valuta, tecaj);
            });
        return menu;
    }
    if (window.TipDokumenta == u"Otpremnica") {
        QMenu *menu = menuOf(window, "Ispis_otpremnice_menu");
        // These prints take no book, in line with the key of OTPREMNICE: warehouse, year and
        // number.
        addPrint(menu, window, QStringLiteral("Ispis"), [](const PostedDocument &d) {
            reports::IspisSamostalneOtpremnice(d.skladiste, d.godina, d.broj, preview);
        });
        addPrint(menu, window, QStringLiteral("Sa nabavnim cijenama"), [](const PostedDocument &d) {
            reports::IspisSamostalneOtpremniceSNabavnim(d.skladiste, d.godina, d.broj, preview);
        });
        addCurrencyPrint(menu, window, QStringLiteral("Devizni ispis"),
            [](const PostedDocument &d, const QString &valuta, double tecaj) {
                reports::IspisDevizneOtpremnice(d.skladiste, d.godina, d.broj, preview, valuta, tecaj);
            });
        return menu;
    }
    return nullptr;
}

// To be called once for a window: lambda connections are not recognised as duplicates, so a second
// call would run each action twice per click. The window is the context of each connection, which
// ends with it and keeps the captured reference valid.
void connectLineButtons(SalesDocumentWindow &window)
{
    QObject::connect(window.articlesButton, &QPushButton::clicked, &window, [&window] { articles(window); });
    QObject::connect(window.servicesButton, &QPushButton::clicked, &window, [&window] {
        if (!readyForLines(window))
            return;
        // Locked before the dialog opens, as for article lines, so that the service lines and the
        // document keep the same number.
        window.numberEdit->setEnabled(false);
        openServiceLineDialog(window);
    });
    QObject::connect(
        window.packagingButton, &QPushButton::clicked, &window, [&window] { openPackagingLineDialog(window); });
    QObject::connect(
        window.compositeArticleButton, &QPushButton::clicked, &window, [&window] { compositeArticle(window); });
    QObject::connect(window.newCustomerButton, &QPushButton::clicked, &window, [&window] { newPartner(window); });
    QObject::connect(window.newConditionButton, &QPushButton::clicked, &window, [&window] {
        addToList(window, masterdata::NewSalesConditionDialog(&window), window.conditions, window.conditionCombo,
            core::salesConditionListSql());
    });
    QObject::connect(window.newBookButton, &QPushButton::clicked, &window, [&window] {
        addToList(window, NewOutgoingInvoiceBookDialog(&window), window.books, window.bookCombo, core::iraBookListSql());
    });
    QObject::connect(window.printButton, &QPushButton::clicked, &window, [&window] { print(window); });
    QObject::connect(window.deleteButton, &QPushButton::clicked, &window, [&window] {
        // The menu is built at the click, so it follows the document kind the window has then; a
        // kind without one leaves the click without effect.
        if (QMenu *menu = deletionMenu(window))
            menu->popup(QCursor::pos());
    });
}

} // namespace velto::sales
