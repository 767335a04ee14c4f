#include "production/workorderwindow.h"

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
#include "production/workorderproductdialog.h"
#include "production/workorders.h"
#include "reports/workorderprints.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>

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
          QStringLiteral("radnog naloga"), parent)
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
{
    postButton->setEnabled(false);
    // The bills of materials and a new warehouse open from the main menu.
    billsButton->hide();
    newWarehouseButton->hide();
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label4", "Opis :"), 0.78, 0.02, 0.05)
        .place(descriptionEdit, 0.83, 0.02, 0.15)
        .place(printCheck, 0.02, 0.93, 0.28)
        .place(printButton, 0.32, 0.93, 0.15)
        .place(deleteButton, 0.49, 0.93, 0.15)
        .place(entryButton, 0.66, 0.93, 0.15)
        .place(postButton, 0.83, 0.93, 0.15);
    auto *destination = findChild<kit::BoundCombo *>(QStringLiteral("DBCombo1"));
    kit::setTabOrder({ dateField(), descriptionEdit, destination, entryButton, postButton, printCheck, printButton,
        numberField() });
    kit::enterMovesTo(numberField(), { dateField() }, kit::EnterKey::Dropped);
    kit::enterMovesTo(dateField(), { descriptionEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(descriptionEdit, { destination }, kit::EnterKey::Dropped);
    kit::enterMovesTo(destination, { entryButton }, kit::EnterKey::Dropped);
    kit::selectAllOnFocus(dateField());
    kit::whenLeft(numberField(), [this] { leaveNumber(); });
    kit::whenLeft(dateField(), [this] { kit::checkDocumentDate(this, dateField()); });
    connect(entryButton, &QPushButton::clicked, this, &WorkOrderWindow::enterProduct);
    connect(postButton, &QPushButton::clicked, this, &WorkOrderWindow::post);
    connect(printButton, &QPushButton::clicked, this, &WorkOrderWindow::print);
    connect(deleteButton, &QPushButton::clicked, this, &WorkOrderWindow::deleteProduct);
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

void WorkOrderWindow::leaveNumber()
{
    if (!numberField()->isEnabled())
        return;
    const ProgramState &s = state();
    const std::optional<int> broj = core::readWholeNumber(numberField()->text());
    try {
        QString refusal;
        if (!broj)
            refusal = QStringLiteral("Nije ispravno upisan broj !");
        else if (database()
                     .scalar(QStringLiteral("SELECT 1 FROM RADNI_NALOZI WHERE SKLADISTE = ? AND GODINA = ? "
                                            "AND BROJ_RADNOG_NALOGA = ?"),
                         { s.SifraSkladista, s.GodinaKnjizenja, *broj })
                     .isValid())
            refusal = QStringLiteral("Radni nalog pod ovim brojem je već napravljen !");
        if (refusal.isEmpty())
            return;
        kit::inform(this, refusal);
        numberField()->setText(QString::number(
            core::NoviBroj(database(), core::Dokument::RadniNalog, s.SifraSkladista, s.GodinaKnjizenja)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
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
    reports::IspisRadnogNalogaUIzradi(0);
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
