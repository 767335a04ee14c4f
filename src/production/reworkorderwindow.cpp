#include "production/reworkorderwindow.h"

#include "core/correctionloading.h"
#include "core/itemgridbinding.h"
#include "core/multiuser.h"
#include "core/numberformat.h"
#include "core/numbering.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "masterdata/newwarehousedialog.h"
#include "production/ordertemporarylines.h"
#include "production/reworkconsumeddialog.h"
#include "production/reworkcostdialog.h"
#include "production/reworkorders.h"
#include "production/reworkproductdialog.h"
#include "reports/prints/documentprints.h"
#include "reports/prints/receivingnoteprint.h"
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

core::ItemBinding byCode(const char *query, int code)
{
    return { QLatin1String(query), { { QStringLiteral("MULTISIFRA"), code } }, {} };
}

kit::BoundCombo *destinationOf(const QWidget *window)
{
    return window->findChild<kit::BoundCombo *>(QStringLiteral("DBCombo1"));
}

} // namespace

ReworkOrderWindow::ReworkOrderWindow(QWidget *parent)
    : OrderWindow(QStringLiteral("Form152"), QStringLiteral("Radni nalog dorada"),
        QStringLiteral("R. nalog dorada br. :"), QStringLiteral("radnog naloga dorade"), parent,
        Arrangement::SideBySide)
    , descriptionEdit(kit::lineEdit(this, "Text2", "Upišite opis radnog naloga dorade"))
    , newWarehouseButton(kit::button(this, "Command3", "...", "Ovdje kliknite za upis novog skladišta"))
    , productEntryButton(kit::button(this, "Command2", "Upis", "Upis složenih artikala"))
    , consumedEntryButton(kit::button(this, "Command5", "Upis", "Upis sastavnih dijelova"))
    , consumedDeleteButton(kit::button(this, "Command7", "Brisanje", "Brisanje sastavnog dijela"))
    , costEntryButton(kit::button(this, "Command6", "Upis", "Upis troškova"))
    , costDeleteButton(kit::button(this, "Command8", "Brisanje", "Brisanje troška"))
    , postButton(kit::button(this, "Command1", "Proknjiži", "Ovdje kliknite za knjiženje radnog naloga dorade"))
    , printButton(kit::button(this, "Command4", "Ispis", "Ovdje kliknite za ispis radnog naloga dorade"))
    , printCheck(kit::checkBox(this, "Check1", " Ispis dokumenta",
          "Ovdje kliknite za ispis radnog naloga dorade odmah nakon proknjižavanja"))
{
    postButton->setEnabled(false);
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label4", "Opis :"), 0.55, 0.02, 0.1)
        .place(descriptionEdit, 0.65, 0.02, 0.3)
        .place(newWarehouseButton, 0.9, 0.08, 0.05)
        .place(productEntryButton, 0.385, 0.8, 0.1)
        .place(consumedDeleteButton, 0.75, 0.45, 0.1)
        .place(consumedEntryButton, 0.875, 0.45, 0.1)
        .place(costDeleteButton, 0.75, 0.8, 0.1)
        .place(costEntryButton, 0.875, 0.8, 0.1)
        .place(printCheck, 0.025, 0.9, 0.3)
        .place(printButton, 0.335, 0.9, 0.15)
        .place(postButton, 0.825, 0.9, 0.15);
    auto *destination = destinationOf(this);
    kit::setTabOrder({ dateField(), descriptionEdit, destination, consumedEntryButton, costEntryButton,
        productEntryButton, postButton, consumedDeleteButton, costDeleteButton, printButton, numberField(),
        newWarehouseButton, printCheck });
    kit::enterMovesTo(numberField(), { dateField() }, kit::EnterKey::Dropped);
    kit::enterMovesTo(dateField(), { descriptionEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(descriptionEdit, { destination }, kit::EnterKey::Dropped);
    kit::enterMovesTo(destination, { consumedEntryButton }, kit::EnterKey::Dropped);
    kit::selectAllOnFocus(dateField());
    kit::whenLeft(numberField(), [this] { leaveNumber(); });
    kit::whenLeft(dateField(), [this] { leaveDate(); });
    kit::whenLeft(descriptionEdit, [this] { leaveDescription(); });
    connect(productEntryButton, &QPushButton::clicked, this, &ReworkOrderWindow::enterProduct);
    connect(consumedEntryButton, &QPushButton::clicked, this, &ReworkOrderWindow::enterConsumed);
    connect(costEntryButton, &QPushButton::clicked, this, &ReworkOrderWindow::enterCost);
    connect(consumedDeleteButton, &QPushButton::clicked, this, &ReworkOrderWindow::deleteConsumed);
    connect(costDeleteButton, &QPushButton::clicked, this, &ReworkOrderWindow::deleteCost);
    connect(postButton, &QPushButton::clicked, this, &ReworkOrderWindow::post);
    connect(printButton, &QPushButton::clicked, this, &ReworkOrderWindow::print);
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

int ReworkOrderWindow::productionCode()
{
    if (m_productionCode == 0)
        m_productionCode = core::NovaMultiuserSifra(database());
    return m_productionCode;
}

ReworkOrderWindow *ReworkOrderWindow::otvoriZaIspravak(int broj)
{
    const ProgramState &s = state();
    std::unique_ptr<ReworkOrderWindow> window;
    try {
        kit::BusyCursor busy;
        window = std::make_unique<ReworkOrderWindow>();
        const std::optional<WorkOrderHeader> header
            = zaglavljeRadnogNaloga(window->database(), s.SifraSkladista, s.GodinaKnjizenja, broj, radniNalogDorada());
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
        window->bind(window->consumedLines(),
            core::ItemBinding { QStringLiteral("STAVKE_RADNOG_NALOGA_DORADA"), parameters,
                s.VidljiveNabavneCijene ? QList<int>() : QList<int> { 3, 4 }, {} },
            window->findChild<kit::BoundGrid *>(QStringLiteral("DBGrid2")));
        window->bind(window->costLines(),
            core::ItemBinding { QStringLiteral("STAVKE_RADNOG_NALOGA_DORADA_USLUGE"), parameters, {}, {} });
        window->setTag(QLatin1String(core::correctionTag));
        window->showPosted(broj, header->datum);
        window->descriptionEdit->setText(header->opis);
        for (QPushButton *button : { window->postButton, window->productEntryButton, window->consumedEntryButton,
                 window->costEntryButton, window->consumedDeleteButton, window->costDeleteButton })
            button->setEnabled(false);
        const QList<QWidget *> hidden { window->printCheck, window->newWarehouseButton, destinationOf(window.get()),
            window->findChild<QWidget *>(QStringLiteral("Label5")) };
        for (QWidget *control : hidden)
            control->hide();
        window->setWindowTitle(QStringLiteral("Radni nalog dorada br.%1 - %2").arg(broj).arg(header->opis));
    } catch (const Error &error) {
        kit::showError(nullptr, error);
        return nullptr;
    }
    ReworkOrderWindow *shown = window.release();
    // Not the name of the one window for new rework orders.
    shown->setObjectName(shown->objectName() + QStringLiteral("_") + QLatin1String(core::correctionTag));
    showChildWindow(shown);
    shown->dateField()->setFocus();
    return shown;
}

NewWorkOrder ReworkOrderWindow::reworkOrder()
{
    const ProgramState &s = state();
    NewWorkOrder order = radniNalogDoradaUIzradi();
    order.skladiste = s.SifraSkladista;
    order.nazivSkladista = s.NazivSkladista;
    order.godina = s.GodinaKnjizenja;
    const kit::BoundCombo *destination = destinationOf(this);
    order.odrediste = destination->currentIndex() < 0 ? 0 : destination->boundValue().toInt();
    order.broj = core::readWholeNumber(numberField()->text()).value_or(0);
    order.datum = core::parseDate(dateField()->text());
    order.opis = descriptionEdit->text();
    order.situacija = Situacija();
    order.multiuser = s.MultiuserSifra;
    order.multiuserProizvodnje = productionCode();
    order.skladisnaMetoda = s.SkladisnaMetoda;
    order.debugMode = s.DebugMode;
    return order;
}

void ReworkOrderWindow::showLines()
{
    bind(consumedLines(), byCode("STAVKE_RADNOG_NALOGA_DORADA_PRIVREMENO", state().MultiuserSifra),
        findChild<kit::BoundGrid *>(QStringLiteral("DBGrid2")));
    bind(costLines(), byCode("STAVKE_RADNOG_NALOGA_DORADA_USLUGE_PRIVREMENO", state().MultiuserSifra));
}

void ReworkOrderWindow::refresh()
{
    try {
        showProducts(productionCode(), state().VidljiveNabavneCijene);
        showLines();
        if (!state().VidljiveNabavneCijene) {
            auto *consumed = findChild<kit::BoundGrid *>(QStringLiteral("DBGrid2"));
            consumed->setColumnVisible(3, false);
            consumed->setColumnVisible(4, false);
        }
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    postButton->setEnabled(true);
}

bool ReworkOrderWindow::destinationChosen()
{
    kit::BoundCombo *destination = destinationOf(this);
    bool known = false;
    try {
        known = destination->currentIndex() >= 0
            && database()
                   .scalar(QStringLiteral("SELECT 1 FROM SKLADISTA WHERE SIFRA = ?"), { destination->boundValue() })
                   .isValid();
    } catch (const Error &error) {
        kit::showError(this, error);
        return false;
    }
    if (!known) {
        kit::inform(this, QStringLiteral("Nije izabrano skladište !"));
        destination->setFocus();
    }
    return known;
}

void ReworkOrderWindow::enterProduct()
{
    bool uprosjeci = false;
    try {
        if (!ImaNeraspodijeljenihStavki(database(), state().MultiuserSifra)) {
            if (!kit::ask(this,
                    QStringLiteral("Nema upisanih stavke koje nisu uključene u složeni artikal, bit će uprosječene "
                                   "nabavne cijene artikala koji se zadužuju na osnovu cijena artikala koji se "
                                   "razdužuju. Želite li nastaviti upis ?")))
                return;
            uprosjeci = true;
        }
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    if (!destinationChosen())
        return;
    ReworkProductDialog dialog(*this, uprosjeci);
    dialog.exec();
}

void ReworkOrderWindow::enterConsumed()
{
    if (!destinationChosen())
        return;
    ReworkConsumedDialog dialog(*this);
    dialog.exec();
}

void ReworkOrderWindow::enterCost()
{
    if (!destinationChosen())
        return;
    ReworkCostDialog dialog(*this);
    dialog.exec();
}

void ReworkOrderWindow::deleteConsumed()
{
    const int row = findChild<kit::BoundGrid *>(QStringLiteral("DBGrid2"))->currentIndex().row();
    try {
        if (row < 0)
            throw Error(QStringLiteral("Nema označenog artikla za brisanje."));
        const QSqlRecord line = consumedLines()->record(row);
        // The row shown is the one that goes: a taken line of the same
        // article and lot must not stand in for it.
        if (!line.value(QStringLiteral("složeni artikal")).isNull())
            throw Error(QStringLiteral("Ovaj artikal nemožete izbrisati jer je već uključen u složeni artikal."));
        ObrisiUtrosenuStavku(database(), state().MultiuserSifra, line.value(QStringLiteral("SIFRA_ARTIKLA")).toInt(),
            line.value(QStringLiteral("broj primke")).toInt());
    } catch (const Error &error) {
        kit::inform(this, error.message());
        return;
    }
    refresh();
}

void ReworkOrderWindow::deleteCost()
{
    const int row = findChild<kit::BoundGrid *>(QStringLiteral("DBGrid3"))->currentIndex().row();
    try {
        if (row < 0)
            throw Error(QStringLiteral("Nema označenog troška za brisanje."));
        const QSqlRecord line = costLines()->record(row);
        if (!line.value(QStringLiteral("složeni artikal")).isNull())
            throw Error(QStringLiteral("Ovaj trošak nemožete izbrisati jer je već uključen u složeni artikal."));
        ObrisiTrosak(database(), state().MultiuserSifra, line.value(QStringLiteral("opis")).toString(),
            line.value(QStringLiteral("količina")).toDouble(), line.value(QStringLiteral("nabavna cijena")).toDouble());
    } catch (const Error &error) {
        kit::inform(this, error.message());
        return;
    }
    refresh();
}

void ReworkOrderWindow::leaveNumber()
{
    if (!numberField()->isEnabled())
        return;
    const ProgramState &s = state();
    const std::optional<int> broj = core::readWholeNumber(numberField()->text());
    try {
        QString refusal;
        if (!broj)
            refusal = QStringLiteral("Nije ispravno upisan broj !");
        else if (zaglavljeRadnogNaloga(database(), s.SifraSkladista, s.GodinaKnjizenja, *broj, radniNalogDorada()))
            refusal = QStringLiteral("Radni nalog dorada pod ovim brojem je već napravljen !");
        if (refusal.isEmpty())
            return;
        kit::inform(this, refusal);
        numberField()->setText(
            QString::number(core::NoviBrojRadnogNalogaDorada(database(), s.SifraSkladista, s.GodinaKnjizenja)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ReworkOrderWindow::leaveDate()
{
    const QDate datum = kit::checkDocumentDate(this, dateField());
    if (!isCorrection())
        return;
    try {
        ispraviDatumRadnogNaloga(database(), state().SifraSkladista, state().GodinaKnjizenja,
            numberField()->text().toInt(), datum, radniNalogDorada());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ReworkOrderWindow::leaveDescription()
{
    if (!isCorrection())
        return;
    try {
        ispraviOpisRadnogNaloga(database(), state().SifraSkladista, state().GodinaKnjizenja,
            numberField()->text().toInt(), descriptionEdit->text(), radniNalogDorada());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ReworkOrderWindow::post()
{
    NewWorkOrder order;
    try {
        order = reworkOrder();
        kit::BusyCursor busy;
        m_brojRadnogNaloga = ProknjiziRadniNalogDorada(database(), order);
    } catch (const core::PostingError &error) {
        kit::showFailedPosting(this, error);
        return;
    } catch (const Error &error) {
        // Refused before anything was written: nothing to roll back.
        kit::inform(this, error.message());
        return;
    }
    m_knjizenje = true;
    if (printCheck->isChecked())
        reports::IspisRadnogNalogaDorada(order.skladiste, m_brojRadnogNaloga, 1);
    if (order.broj != m_brojRadnogNaloga)
        kit::inform(
            this, QStringLiteral("Radni nalog dorada je proknjižen pod brojem ") + QString::number(m_brojRadnogNaloga));
    close();
}

void ReworkOrderWindow::print()
{
    kit::BusyCursor busy;
    const ProgramState &s = state();
    const int broj = numberField()->text().toInt();
    reports::IspisRadnogNalogaDorada(s.SifraSkladista, broj, 0);
    try {
        if (const std::optional<WorkOrderHeader> header
            = zaglavljeRadnogNaloga(database(), s.SifraSkladista, s.GodinaKnjizenja, broj, radniNalogDorada()))
            reports::IspisPrimke(header->odrediste, header->brojPrimke, 0);
    } catch (const Error &) {
        // Each print of "Ispis" stands alone: one that fails is passed over.
    }
}

void ReworkOrderWindow::closeEvent(QCloseEvent *event)
{
    // What is still being typed in a correction is saved as if left.
    if (isCorrection() && dateField()->hasFocus())
        leaveDate();
    if (isCorrection() && descriptionEdit->hasFocus())
        leaveDescription();
    // Only this window's own products go; the consumed and cost lines wait
    // for the next new rework order.
    if (!isCorrection() && m_productionCode != 0) {
        try {
            pripremiProizvodnju(database(), m_productionCode);
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    }
    OrderWindow::closeEvent(event);
}

} // namespace velto::production
