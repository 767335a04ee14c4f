/*
 * Asks for an article and a period, then hands them to the report that previews the article's
 * card. The constructor opens a database connection of its own and fills two lists from it, groups
 * and articles; choosing a group rereads the articles through readArticles. The event filter on
 * the article combo adds a barcode mode, in which Enter looks the typed text up instead of just
 * moving on. showCard checks the dates and the article before it starts the report, and closes the
 * dialog after it.
 */
#include "stock/articles/articlecarddialog.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/pagedrows.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "kit/windowplacing.h"
#include "reports/limits/reportlimits.h"
#include "reports/prints/articlecardrequest.h"
#include "reports/running/reportsteps.h"
#include "state/articlelists.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::stock {

namespace {

// Leaving a date field: a date rewritten in the short form, anything else
// told and replaced by today's date.
void checkDateOnLeaving(QLineEdit *field)
{
    // Either way the field ends up rewritten by formatDate, so showCard later reads a date in one
    // uniform form. The message has the field's window as its parent, not the field.
    kit::whenLeft(field, [field] {
        const QDate date = core::parseDate(field->text());
        if (date.isValid()) {
            field->setText(core::formatDate(date));
            return;
        }
        kit::inform(field->window(),
            QStringLiteral("Nije ispravno upisan datum. Biti će postavljen današnji datum."));
        field->setText(core::formatDate(QDate::currentDate()));
    });
}

} // namespace

// The connection is opened in the initializer list, outside the try block below, so an Error from
// it leaves the constructor and is shown by showDialog. An Error while the lists are read is
// dropped instead, and the dialog still opens.
ArticleCardDialog::ArticleCardDialog(QWidget *parent)
    : QDialog(parent)
    , groupCombo(kit::boundCombo(this, "DBCombo2", "Izaberite grupu artikala"))
    , articleCombo(kit::editableBoundCombo(this, "DBCombo1", "Izaberite artikal"))
    , fromEdit(kit::lineEdit(this, "Text1", "Upišite datum od kada želite vidjeti karticu izabranog artikla"))
    , toEdit(kit::lineEdit(this, "Text2", "Upišite datum do kada želite vidjeti karticu izabranog artikla"))
    , acceptButton(kit::button(this, "Command1", "Prihvati",
          "Kliknite ovdje za prikaz kartice izabranog artikla u izabranom vremenskom intervalu"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od prikaza kartice artikla"))
    , m_db(std::make_unique<db::Database>(state().PutanjaBaze))
    , m_articles(new kit::PagedRows(this))
    , m_groups(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form34"));
    setWindowTitle(QStringLiteral("Kartica artikla"));
    m_articles->setObjectName(QStringLiteral("Data1"));
    m_groups->setObjectName(QStringLiteral("Data2"));
    articleCombo->installEventFilter(this);
    // Enter in the date fields ends on this button, and as an auto-default button it is then
    // pressed by Enter as well. The cancel button is kept out of the choice of the dialog's
    // default button.
    acceptButton->setAutoDefault(true);
    cancelButton->setAutoDefault(false);

    // Lists that cannot be read stay empty.
    try {
        kit::BusyCursor busy;
        // The groups come first: an Error here skips the articles too, since both reads share one
        // try block.
        kit::showRows(m_groups, m_db->select(upitGrupaArtikala()));
        groupCombo->bind(m_groups, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        groupCombo->setCurrentIndex(-1);
        // An empty QVariant stands for no group, so the dialog starts with the articles of all
        // groups.
        readArticles({});
    } catch (const Error &) {
    }
    // The proposed period is worked out from the booking year and today's date, so it follows the
    // year the program is set to.
    const reports::Period period = reports::zadaniPeriod(state().GodinaKnjizenja, QDate::currentDate());
    fromEdit->setText(core::formatDate(period.od));
    toEdit->setText(core::formatDate(period.doDana));
    kit::selectAllOnFocus(fromEdit);
    kit::selectAllOnFocus(toEdit);
    checkDateOnLeaving(fromEdit);
    checkDateOnLeaving(toEdit);

    kit::placeOnArea(this, clientArea(), 0.1, 0.35, 0.8, 0.5);
    (new kit::Proportions(this))
        ->place(groupCombo, 0.05, 0.1, 0.9)
        .place(articleCombo, 0.05, 0.3, 0.9)
        .place(kit::label(this, "Label1", "Datum od :"), 0.05, 0.5, 0.2)
        .place(fromEdit, 0.25, 0.5, 0.2)
        .place(kit::label(this, "Label2", "Datum do :"), 0.55, 0.5, 0.2)
        .place(toEdit, 0.75, 0.5, 0.2)
        .place(cancelButton, 0.6, 0.75, 0.15)
        .place(acceptButton, 0.8, 0.75, 0.15);
    kit::setTabOrder({ articleCombo, fromEdit, toEdit, acceptButton, groupCombo, cancelButton });
    // Together with the event filter this makes one path for Enter: article, start date, end date,
    // accept button.
    kit::enterMovesTo(fromEdit, { toEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(toEdit, { acceptButton }, kit::EnterKey::Dropped);

    // QComboBox::activated comes only from a choice of the user, so the setCurrentIndex(-1) calls
    // in the code do not start another read.
    connect(groupCombo, &QComboBox::activated, this, [this] {
        kit::BusyCursor busy;
        try {
            readArticles(groupCombo->boundValue());
        } catch (const Error &) {
        }
    });
    connect(acceptButton, &QPushButton::clicked, this, &ArticleCardDialog::showCard);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The models are children of the dialog and are deleted by the base class, after the member m_db
// is already destroyed. They are cleared here, while the connection they read from still exists.
ArticleCardDialog::~ArticleCardDialog()
{
    m_articles->clear();
    m_groups->clear();
}

void ArticleCardDialog::showDialog()
{
    kit::setStatusText(QStringLiteral(" Kartice artikala"));
    try {
        ArticleCardDialog dialog(QApplication::activeWindow());
        dialog.exec();
    } catch (const Error &error) {
        // The dialog is already destroyed when the handler runs, so the message gets no parent.
        kit::showError(nullptr, error);
    }
}

// The flag passed to popisArtikala and the list of values must agree: group 7 gives true and one
// value, 7, while an invalid QVariant gives false and an empty list. An Error goes to the caller.
void ArticleCardDialog::readArticles(const QVariant &grupa)
{
    QVariantList values;
    if (grupa.isValid())
        values << grupa.toInt();
    m_articles->read(*m_db,
        popisArtikala(state().PrikazArtikalaPolja, state().PrikazArtikalaRaspored, grupa.isValid(), ArticleLots::Any,
            values));
    articleCombo->bind(m_articles, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
    // The list may now be another group's, so no article stays chosen from the one before.
    articleCombo->setCurrentIndex(-1);
}

// Ctrl+B switches the barcode mode on and is swallowed, so the combo does not see it. Enter then
// looks the combo's text up as a barcode; without the mode it only moves to the start date. The
// mode is switched off by a successful lookup alone. Keys not handled here go on to QDialog.
bool ArticleCardDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == articleCombo && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_B && (key->modifiers() & Qt::ControlModifier)) {
            m_readingBarcode = true;
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_readingBarcode) {
                try {
                    const QVariant sifra = nadjiArtikal(*m_db, StupacArtikla::Barkod, articleCombo->currentText());
                    // An unknown barcode is turned into an Error, so that one handler reports it
                    // together with database failures.
                    if (!sifra.isValid())
                        throw Error(QStringLiteral("Nema artikla s barkodom %1").arg(articleCombo->currentText()));
                    articleCombo->setBoundValue(sifra);
                    m_readingBarcode = false;
                } catch (const Error &error) {
                    kit::showError(this, error);
                }
            }
            fromEdit->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Each failed check leaves the dialog open with its entries as they are, so the user can correct
// them and press the button again.
void ArticleCardDialog::showCard()
{
    const QDate od = core::parseDate(fromEdit->text());
    const QDate doDana = core::parseDate(toEdit->text());
    if (!od.isValid() || !doDana.isValid()) {
        kit::inform(this, QStringLiteral("Datumi nisu ispravno upisani."));
        return;
    }
    const QVariant artikal = articleCombo->boundValue();
    // The article combo is editable: text typed into it may belong to no row, so a bound value and
    // a current row are both required.
    if (!artikal.isValid() || articleCombo->currentIndex() < 0) {
        kit::inform(this, QStringLiteral("Nije izabran artikal."));
        articleCombo->setFocus();
        return;
    }
    kit::setStatusText(QStringLiteral(" Kartica artikla"));
    // Each bound of the period goes along twice, as a parsed date and as the text standing in the
    // field.
    reports::IspisKarticeArtikla(reports::articleCardRequest(state().GodinaKnjizenja, state().SifraSkladista,
                                     artikal.toInt(), articleCombo->currentText(), od, fromEdit->text(), doDana,
                                     toEdit->text()),
        reports::PreviewDestination);
    accept();
}

} // namespace velto::stock
