#include "masterdata/contactswindow.h"

#include "app/state/childwindows.h"
#include "app/state/programstate.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/newcontactdialog.h"
#include "masterdata/kontakti.h"
#include "masterdata/kontaktimodel.h"
#include "reports/form33.h"
#include "reports/form76.h"
#include "kit/modelrows.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace velto::masterdata {

namespace {

const QString nijeIzabran = QStringLiteral("Nije izabran partner !");

} // namespace

Form118::Form118(QWidget *parent)
    : QWidget(parent)
    , DBCombo1(new kit::BoundCombo(this))
    , DBGrid1(new kit::BoundGrid(this))
    , Command3(kit::button(this, "Command3", "Ispis", "Kliknite ovdje za ispis kontakata"))
    , Command4(kit::button(this, "Command4", "Ispis uk.", "Kliknite ovdje za ispis rekapitulacije kontakata"))
    , Command2(kit::button(this, "Command2", "Brisanje", "Kliknite ovdje za brisanje izabranog kontakta"))
    , Command1(kit::button(this, "Command1", "Upis", "Kliknite ovdje za upis novog kontakta"))
    , Data1(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form118"));
    setWindowTitle(QStringLiteral("Kontakti"));
    DBCombo1->setObjectName(QStringLiteral("DBCombo1"));
    DBCombo1->setEditable(true);
    DBCombo1->setInsertPolicy(QComboBox::NoInsert);
    DBCombo1->installEventFilter(this);
    DBCombo1->lineEdit()->installEventFilter(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDeleteQuestion(QStringLiteral("Želite li izbrisati kontakt ?"));
    DBGrid1->verticalHeader()->setVisible(true);

    (new kit::Proportions(this))
        ->place(DBCombo1, 0.01, 0.01, 0.98)
        .place(DBGrid1, 0.01, 0.11, 0.98, 0.8)
        .place(Command3, 0.01, 0.94, 0.15)
        .place(Command4, 0.17, 0.94, 0.15)
        .place(Command2, 0.68, 0.94, 0.15)
        .place(Command1, 0.84, 0.94, 0.15);

    kit::BusyCursor busy;
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(Data1,
            m_db->select(QStringLiteral("SELECT SIFRA, NAZIV FROM PARTNERI ORDER BY ")
                + db::croatianKey(QStringLiteral("NAZIV"))));
        DBCombo1->bind(Data1, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        Data2 = new KontaktiModel(*m_db, this);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    DBCombo1->setEditText(QStringLiteral("Izaberite partnera"));

    connect(DBCombo1, &QComboBox::editTextChanged, this, &Form118::prikaziKontakte);
    connect(Command1, &QPushButton::clicked, this, &Form118::upis);
    connect(Command2, &QPushButton::clicked, this, &Form118::brisanje);
    connect(Command3, &QPushButton::clicked, this, [this] { ispis(IspisKontakata::Popis); });
    connect(Command4, &QPushButton::clicked, this, [this] { ispis(IspisKontakata::Rekapitulacija); });
}

Form118::~Form118()
{
    // The rows go before the connection they were read on; emptying the
    // combo is no change of partner.
    DBCombo1->disconnect(this);
    DBGrid1->setModel(nullptr);
    delete Data2;
    Data1->clear();
}

void Form118::Kontakti_Click()
{
    kit::BusyCursor busy;
    showChildWindow(new Form118);
}

QString Form118::partnerSifra() const
{
    const int row = DBCombo1->findText(DBCombo1->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    return row < 0 ? QString() : Data1->record(row).value(QStringLiteral("SIFRA")).toString();
}

void Form118::prikaziKontakte()
{
    if (!Data2)
        return;
    kit::BusyCursor busy;
    const QString sifra = partnerSifra();
    try {
        // Typed text that names no partner lists nobody's contacts.
        Data2->prikaziPartnera(sifra.isEmpty() ? -1 : sifra.toInt());
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    if (!DBGrid1->model()) {
        DBGrid1->setModel(Data2);
        DBGrid1->setColumnVisible(KontaktiModel::Sifra, false);
    }
    const int width = DBGrid1->viewport()->width();
    DBGrid1->setColumnWidth(KontaktiModel::Datum, qRound(0.1 * width));
    DBGrid1->setColumnWidth(KontaktiModel::Napomena, qRound(0.7 * width));
    DBGrid1->setColumnWidth(KontaktiModel::TipKontakta, qRound(0.15 * width));
    setWindowTitle(QStringLiteral("Kontakti : ") + DBCombo1->currentText());
}

void Form118::upis()
{
    if (!m_db)
        return;
    try {
        const QString sifra = partnerSifra();
        if (!postojiPartner(*m_db, sifra)) {
            kit::inform(this, nijeIzabran);
            DBCombo1->setFocus();
            return;
        }
        {
            Form119 dialog(sifra.toInt(), this);
            dialog.exec();
        }
        prikaziKontakte();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void Form118::brisanje()
{
    if (!DBGrid1->model())
        return;
    const QModelIndex current = DBGrid1->currentIndex();
    if (!current.isValid()) {
        kit::inform(this, QStringLiteral("Nema označenog kontakta za brisanje."));
        return;
    }
    if (!Data2->removeRow(current.row()))
        kit::showError(this, Error(Data2->lastError().text()));
}

void Form118::ispis(IspisKontakata vrsta)
{
    if (!m_db)
        return;
    kit::setStatusText(QStringLiteral(" Ispis kontakata"));
    {
        reports::Form76 period(this);
        period.exec();
    }
    if (state().IzvjestajOdustani)
        return;
    const PeriodIspisa period{state().IzvjestajDatumOd, state().IzvjestajDatumDo, state().IzvjestajDatumOdCR,
                              state().IzvjestajDatumDoCR};
    kit::BusyCursor busy;
    try {
        reports::Form33::prikazi(*m_db,
                                 zahtjevIspisaKontakata(vrsta, partnerSifra(), DBCombo1->currentText(), period),
                                 naslovIspisaKontakata(period));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

bool Form118::eventFilter(QObject *watched, QEvent *event)
{
    // Enter and a double-click in the partner combo add a contact.
    if (event->type() == QEvent::KeyPress && (watched == DBCombo1 || watched == DBCombo1->lineEdit())) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            upis();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == DBCombo1->lineEdit()) {
        upis();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velto::masterdata
