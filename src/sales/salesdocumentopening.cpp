#include "sales/salesdocumentopening.h"

#include "core/multiuser.h"
#include "core/saleslists.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/statustext.h"
#include "sales/correction/salescorrection.h"
#include "sales/newsalesdocument.h"
#include "sales/salesdocumentwindow.h"
#include "sales/windowdocument.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QDate>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>

#include <memory>

namespace velto::sales {

namespace {

// Binds the window's grids to the lines under its new code and its lists.
void bind(SalesDocumentWindow &window, const NoviProdajniDokument &d)
{
    const core::PriceRights rights = priceRights();
    for (core::SalesLines lines : { core::SalesLines::Artikli, core::SalesLines::Usluge, core::SalesLines::Ambalaza })
        window.bindLines(lines, privremeneStavke(lines, d.MultiuserRacun, rights));
    window.bindLists(core::customerListSql(), core::salesConditionListSql(), core::iraBookListSql());
}

// A window that fails to open gives its codes back, as no window will
// hold them.
void giveCodesBack(SalesDocumentWindow &window)
{
    const int codes[] = { window.MultiuserRacun, window.MultiuserRacunMeduskladisnica };
    window.MultiuserRacun = 0;
    window.MultiuserRacunMeduskladisnica = 0;
    try {
        for (int code : codes)
            if (code != 0)
                core::VratiMultiuserSifru(window.database(), code);
    } catch (const Error &) {
        // An unused code that stays behind harms no one.
    }
}

// What sets the kinds apart as they open.
struct Otvaranje
{
    core::SalesDocument vrsta;
    QString statusText;
};

void fill(SalesDocumentWindow &window, core::SalesDocument vrsta, const QVariant &situacija,
    const core::ComboChoice &kupac)
{
    const NoviProdajniDokument d
        = pripremiNoviDokument(window.database(), vrsta, state().SifraSkladista, state().GodinaKnjizenja);
    window.MultiuserRacun = d.MultiuserRacun;
    window.MultiuserRacunMeduskladisnica = d.MultiuserRacunMeduskladisnica;
    bind(window, d);

    chooseRow(*window.bookCombo, d.knjiga);
    chooseRow(*window.conditionCombo, d.uvjet);
    // An invoice keeps the window's own caption.
    if (vrsta != core::SalesDocument::Racun)
        window.setWindowTitle(tipDokumenta(vrsta));
    window.proposeNew(d.broj, QDate::currentDate(), kit::DocumentWindow::situacijaFrom(situacija));
    if (kupac.code != 0)
        chooseRow(*window.customerCombo, kupac);
    if (vrsta == core::SalesDocument::Otpremnica) {
        // A delivery note goes into no book; its condition list stays with
        // its caption.
        for (QWidget *w : std::initializer_list<QWidget *> { window.bookCaption, window.bookCombo, window.newBookButton })
            w->setVisible(false);
    }
    window.TipDokumenta = tipDokumenta(vrsta);
    window.SkladisteRacuna = state().SifraSkladista;
    window.Godina = state().GodinaKnjizenja;
    window.compositeArticleButton->setEnabled(true);
}

SalesDocumentWindow *zapocni(const Otvaranje &otvaranje, const QVariant &situacija, const core::ComboChoice &kupac = {})
{
    kit::setStatusText(otvaranje.statusText);
    auto window = std::make_unique<SalesDocumentWindow>();
    try {
        kit::BusyCursor busy;
        // What this instance left under its own code is thrown away first,
        // and what it held goes back to its lots.
        core::ObrisiPrivremeneIVratiNaZalihu(window->database(), core::PrivremeneStavke::Racuni, state().MultiuserSifra);
    } catch (const Error &error) {
        kit::showError(childArea(), error);
    }
    try {
        kit::BusyCursor busy;
        fill(*window, otvaranje.vrsta, situacija, kupac);
    } catch (const Error &error) {
        giveCodesBack(*window);
        kit::showError(childArea(), error);
        return nullptr;
    }
    SalesDocumentWindow *opened = window.get();
    showChildWindow(window.release());
    return opened;
}

} // namespace

SalesDocumentWindow *ZapocniRacun(const QVariant &situacija)
{
    return zapocni({ core::SalesDocument::Racun, QStringLiteral(" Knjiženje računa") }, situacija);
}

void ZapocniOtpremnicu(const QVariant &situacija)
{
    zapocni({ core::SalesDocument::Otpremnica, QStringLiteral(" Knjiženje otpremnice") }, situacija);
}

void ZapocniRacunSituacije(const QVariant &situacija, const core::ComboChoice &partner)
{
    zapocni({ core::SalesDocument::Racun, QStringLiteral(" Knjiženje računa") }, situacija, partner);
}

void ZapocniOtpremnicuSituacije(const QVariant &situacija, const core::ComboChoice &partner)
{
    zapocni({ core::SalesDocument::Otpremnica, QStringLiteral(" Knjiženje otpremnice") }, situacija, partner);
}

void ZapocniPonudu()
{
    zapocni({ core::SalesDocument::Ponuda, QStringLiteral(" Izrada ponude") }, {});
}

void ZapocniPredracun()
{
    zapocni({ core::SalesDocument::Predracun, QStringLiteral(" Izrada predračuna") }, {});
}

} // namespace velto::sales
