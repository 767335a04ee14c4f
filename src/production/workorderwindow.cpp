#include "production/workorderwindow.h"

#include "core/correctionloading.h"
#include "core/itemgridbinding.h"
#include "core/numberformat.h"
#include "core/numbering.h"
#include "db/database.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/newwarehousedialog.h"
#include "production/billwindow.h"
#include "production/opendocumentpicker.h"
#include "production/unfinishedworkorders.h"
#include "production/workorderproductdialog.h"
#include "production/workorders.h"
#include "reports/prints/receivingnoteprint.h"
#include "reports/prints/workorderprints.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include <memory>

namespace velto::production {

namespace {

const QString materialsOfWorkOrder
    = QStringLiteral("SELECT ARTIKLI.NAZIV AS artikal, ARTIKLI.OPIS AS \"šifra\", S.KOLICINA AS \"količina\", "
                     "S.NABAVNA_CIJENA AS \"nabavna cijena\", S.NABAVNA_VRIJEDNOST AS \"nabavna vrijednost\", "
                     "S.PRODAJNA_CIJENA AS \"prodajna cijena\", S.PRODAJNA_VRIJEDNOST AS \"prodajna vrijednost\" "
                     "FROM STAVKE_RADNIH_NALOGA_PRIVREMENO S INNER JOIN ARTIKLI ON S.SIFRA_ARTIKLA = ARTIKLI.SIFRA "
                     "WHERE S.Multiuser_sifra = ?");
const QString costsOfWorkOrder
    = QStringLiteral("SELECT OPIS AS opis, KOLICINA AS \"količina\", CIJENA AS \"cijena troška\", "
                     "VRIJEDNOST AS \"vrijednost troška\" FROM STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO "
                     "WHERE Multiuser_sifra = ?");

} // namespace

WorkOrderWindow::WorkOrderWindow(QWidget *parent)
    : OrderWindow(QStringLiteral("Form57"), QStringLiteral("Radni nalog"), QStringLiteral("Radni nalog br. :"),
          radniNalog(), parent)
    , descriptionEdit(kit::lineEdit(this, "Text2", "Upišite opis radnog naloga"))
    , newWarehouseButton(kit::button(this, "Command3", "...", "Ovdje kliknite za upis novog skladišta"))
    , entryButton(kit::button(this, "Command2", "Upis", "Ovdje kliknite za upis stavki radnog naloga"))
    , postButton(kit::button(this, "Command1", "Proknjiži", "Ovdje kliknite za knjiženje radnog naloga"))
    , deleteButton(kit::button(this, "Command6", "Brisanje", "Ovdje kliknite za brisanje stavke radnog naloga"))
    , printButton(kit::button(this, "Command4", "Ispis", "Ovdje kliknite za ispis radnog naloga"))
    , billsButton(
          kit::button(this, "Command5", "Sastavnice", "Ovdje kliknite za formiranje sastavnica gotovih proizvoda"))
    , printCheck(kit::checkBox(this, "Check1", " Ispis dokumenta",
          "Ovdje kliknite za ispis radnog naloga odmah nakon proknjižavanja"))
    , loadButton(kit::button(this, "Command7", "Učitaj otvoreni dokument"))
{
    postButton->setEnabled(false);
    loadButton->hide();
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label4", "Opis :"), 0.78, 0.02, 0.05)
        .place(descriptionEdit, 0.83, 0.02, 0.15)
        .place(newWarehouseButton, 0.41, 0.02, 0.03)
        .place(printCheck, 0.02, 0.93, 0.13)
        .place(billsButton, 0.16, 0.93, 0.15)
        .place(printButton, 0.32, 0.93, 0.15)
        .place(deleteButton, 0.49, 0.93, 0.15)
        .place(entryButton, 0.66, 0.93, 0.15)
        .place(postButton, 0.83, 0.93, 0.15)
        .place(loadButton, 0.66, 0.67, 0.32);
    auto *destination = findChild<kit::BoundCombo *>(QStringLiteral("DBCombo1"));
    kit::setTabOrder({ dateField(), descriptionEdit, destination, entryButton, postButton, printCheck, printButton,
        billsButton, numberField() });
    followHeader(descriptionEdit, entryButton);
    connect(entryButton, &QPushButton::clicked, this, &WorkOrderWindow::enterProduct);
    connect(postButton, &QPushButton::clicked, this, &WorkOrderWindow::post);
    connect(printButton, &QPushButton::clicked, this, &WorkOrderWindow::print);
    connect(deleteButton, &QPushButton::clicked, this, &WorkOrderWindow::deleteProduct);
    connect(loadButton, &QPushButton::clicked, this, &WorkOrderWindow::loadStoredOrder);
    // The one bills-of-materials window, left open beside the order: a bill
    // changed there serves the next product entered.
    connect(billsButton, &QPushButton::clicked, this, [] {
        BillWindow::open();
        kit::setStatusText(QStringLiteral(" Sastavnice za radni nalog"));
    });
    connect(newWarehouseButton, &QPushButton::clicked, this, [this] {
        masterdata::NewWarehouseDialog dialog(this);
        dialog.exec();
        try {
            readWarehouses();
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    });
}

WorkOrderWindow *WorkOrderWindow::otvoriZaIspravak(int broj)
{
    const ProgramState &s = state();
    std::unique_ptr<WorkOrderWindow> window;
    try {
        kit::BusyCursor busy;
        window = std::make_unique<WorkOrderWindow>();
        const std::optional<WorkOrderHeader> header
            = zaglavljeRadnogNaloga(window->database(), s.SifraSkladista, s.GodinaKnjizenja, broj);
        if (!header)
            throw Error(QStringLiteral("Ne postoji proknjiženi radni nalog broj %1").arg(broj));
        core::ItemBinding products = core::postedReceivingNoteLines(
            core::ReceivingNoteLines::Artikli, header->odrediste, s.GodinaKnjizenja, header->brojPrimke);
        if (!s.VidljiveNabavneCijene)
            for (int column = 5; column <= 22; ++column)
                products.hiddenColumns << column;
        window->bind(window->products(), products, window->productGrid());
        const QVariantMap parameters { { QStringLiteral("SIFRA_SKLADISTA"), s.SifraSkladista },
            { QStringLiteral("QGodina"), s.GodinaKnjizenja }, { QStringLiteral("BROJ_RADNOG_NALOGA"), broj } };
        window->bind(window->consumedLines(), core::ItemBinding { QStringLiteral("STAVKE_RADNOG_NALOGA"), parameters,
                                                  s.VidljiveNabavneCijene ? QList<int>() : QList<int> { 2, 3 }, {} },
            window->findChild<kit::BoundGrid *>(QStringLiteral("DBGrid2")));
        window->bind(
            window->costLines(), core::ItemBinding { QStringLiteral("STAVKE_RADNOG_NALOGA_TROSKOVI"), parameters, {}, {} });
        window->setTag(QLatin1String(core::correctionTag));
        window->showPosted(broj, header->datum);
        window->descriptionEdit->setText(header->opis);
        for (QPushButton *button : { window->postButton, window->entryButton, window->deleteButton })
            button->setEnabled(false);
        const QList<QWidget *> hidden { window->billsButton, window->printCheck, window->newWarehouseButton,
            window->findChild<QWidget *>(QStringLiteral("DBCombo1")), window->findChild<QWidget *>(QStringLiteral("Label5")) };
        for (QWidget *control : hidden)
            control->hide();
        window->setWindowTitle(QStringLiteral("Radni nalog br.%1 - %2").arg(broj).arg(header->opis));
    } catch (const Error &error) {
        kit::showError(nullptr, error);
        return nullptr;
    }
    WorkOrderWindow *shown = window.release();
    // Not the name of the one window for new work orders.
    shown->setObjectName(shown->objectName() + QStringLiteral("_") + QLatin1String(core::correctionTag));
    showChildWindow(shown);
    shown->dateField()->setFocus();
    return shown;
}

NewWorkOrder WorkOrderWindow::workOrder() const
{
    const ProgramState &s = state();
    NewWorkOrder order;
    order.skladiste = s.SifraSkladista;
    order.nazivSkladista = s.NazivSkladista;
    order.godina = s.GodinaKnjizenja;
    const auto *destination = findChild<kit::BoundCombo *>(QStringLiteral("DBCombo1"));
    order.odrediste = destination->currentIndex() < 0 ? 0 : destination->boundValue().toInt();
    order.broj = core::readWholeNumber(numberField()->text()).value_or(0);
    order.datum = core::parseDate(dateField()->text());
    order.opis = descriptionEdit->text();
    order.situacija = Situacija();
    order.multiuser = s.MultiuserSifra;
    order.multiuserProizvodnje = s.MultiuserSifraProizvodnje;
    order.skladisnaMetoda = s.SkladisnaMetoda;
    order.debugMode = s.DebugMode;
    order.otvoreniBroj = m_ucitaniBroj;
    return order;
}

void WorkOrderWindow::showLines()
{
    bind(consumedLines(), materialsOfWorkOrder, { state().MultiuserSifra });
    bind(costLines(), costsOfWorkOrder, { state().MultiuserSifra });
}

void WorkOrderWindow::OsvjeziRadniNalog()
{
    try {
        showProducts(state().MultiuserSifraProizvodnje, state().VidljiveNabavneCijene);
        showLines();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    postButton->setEnabled(true);
}

void WorkOrderWindow::offerStoredOrders()
{
    try {
        loadButton->setVisible(!isCorrection()
            && ImaOtvorenihDokumenata(database(), state().SifraSkladista, state().GodinaKnjizenja, otvoreniRadniNalog));
    } catch (const Error &) {
        loadButton->hide();
    }
}

void WorkOrderWindow::loadStoredOrder()
{
    const ProgramState &s = state();
    OpenDocumentPicker picker(database(), this);
    picker.Skladiste = s.SifraSkladista;
    picker.Godina = s.GodinaKnjizenja;
    picker.setDokument(otvoreniRadniNalog);
    picker.Broj = 0;
    picker.exec();
    if (picker.Broj != 0)
        UcitajOtvoreniDokument(s.SifraSkladista, s.GodinaKnjizenja, picker.Broj);
}

void WorkOrderWindow::UcitajOtvoreniDokument(int skladiste, int godina, int broj)
{
    const ProgramState &s = state();
    StoredWorkOrderHeader header;
    try {
        kit::BusyCursor busy;
        header = UcitajOtvoreniRadniNalog(
            database(), skladiste, godina, broj, s.MultiuserSifra, s.MultiuserSifraProizvodnje);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    numberField()->setText(QString::number(header.broj));
    dateField()->setText(core::formatDate(header.datum));
    descriptionEdit->setText(header.opis);
    auto *destination = findChild<kit::BoundCombo *>(QStringLiteral("DBCombo1"));
    destination->setBoundValue(header.odrediste);
    OsvjeziRadniNalog();
    m_ucitaniBroj = header.broj;
}




void WorkOrderWindow::enterProduct()
{
    numberField()->setEnabled(false);
    if (workOrder().odrediste == 0) {
        kit::inform(this, nijeIzabranoOdrediste);
        return;
    }
    if (descriptionEdit->text().size() > 255) {
        kit::inform(this, QStringLiteral("Opis je duži od 255 znakova !"));
        return;
    }
    WorkOrderProductDialog dialog(*this);
    dialog.exec();
}

void WorkOrderWindow::post()
{
    const NewWorkOrder order = workOrder();
    try {
        kit::BusyCursor busy;
        m_brojRadnogNaloga = ProknjiziRadniNalog(database(), order);
    } catch (const Error &error) {
        kit::showFailedPosting(this, error);
        return;
    }
    m_knjizenje = true;
    if (printCheck->isChecked())
        reports::IspisRadnogNaloga(order.skladiste, m_brojRadnogNaloga, 1);
    if (order.broj != m_brojRadnogNaloga)
        kit::inform(this, QStringLiteral("Radni nalog je proknjižen pod brojem ") + QString::number(m_brojRadnogNaloga));
    close();
}

void WorkOrderWindow::print()
{
    kit::BusyCursor busy;
    if (!isCorrection()) {
        reports::IspisRadnogNalogaUIzradi(0);
        return;
    }
    const ProgramState &s = state();
    const int broj = numberField()->text().toInt();
    reports::IspisRadnogNaloga(s.SifraSkladista, broj, 0);
    try {
        if (const std::optional<WorkOrderHeader> header
            = zaglavljeRadnogNaloga(database(), s.SifraSkladista, s.GodinaKnjizenja, broj))
            reports::IspisPrimke(header->odrediste, header->brojPrimke, 0);
    } catch (const Error &) {
        // Each print of "Ispis" stands alone: one that fails is passed over.
    }
}

void WorkOrderWindow::deleteProduct()
{
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati stavku ?")))
        return;
    const int row = productGrid()->currentIndex().row();
    try {
        if (row < 0)
            throw Error(QStringLiteral("Nema označenog artikla za brisanje."));
        kit::BusyCursor busy;
        ObrisiProizvod(database(), workOrder(), products()->record(row).value(QStringLiteral("SIFRA")).toInt());
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    OsvjeziRadniNalog();
}

void WorkOrderWindow::closeEvent(QCloseEvent *event)
{
    saveWhatIsBeingTyped(descriptionEdit);
    if (!isCorrection() && !m_knjizenje) {
        if (!kit::ask(this, QStringLiteral("Želite li odustati od radnog naloga ?"))) {
            event->ignore();
            return;
        }
        try {
            OdustaniOdRadnogNaloga(database(), state().MultiuserSifra, state().MultiuserSifraProizvodnje);
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    }
    OrderWindow::closeEvent(event);
}

} // namespace velto::production
