/*
 * Collects labels for single articles in the database and prints them together. A choice flows
 * downwards: the group narrows the articles, the article fills the lots, and the lot fills the
 * quantity and the prices, which the user may change before adding. One connection, opened by the
 * constructor, serves all these steps; when it could not be opened m_db stays null and the methods
 * that need it do nothing. The collected labels are kept in the database rather than in the
 * dialog, so the print takes no arguments.
 */
#include "reports/shelf/labelentrydialog.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/pagedrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "pos/shelfprice.h"
#include "reports/prints/articledeclarations.h"
#include "reports/prints/labelprints.h"
#include "state/articlelists.h"
#include "state/companydata.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>

namespace velto::reports {

namespace {

// Replaces all rows of the model. The name goes in column 0 and the code in column 1, which is the
// order bind(m_groups, 0, 1) relies on.
void setRows(QStandardItemModel *model, const QList<std::pair<int, QString>> &rows)
{
    model->removeRows(0, model->rowCount());
    for (const auto &[sifra, naziv] : rows)
        model->appendRow({new QStandardItem(naziv), new QStandardItem(QString::number(sifra))});
}

QString zeroText()
{
    return core::formatNumber(0, state().FormatBrojeva);
}

} // namespace

LabelEntryDialog::LabelEntryDialog(QWidget *parent)
    : QDialog(parent)
    , groupCombo(kit::boundCombo(this, "DBCombo1", "Izaberite grupu artikla"))
    , articleCombo(kit::boundCombo(this, "DBCombo2"))
    , lotList(new QListWidget(this))
    , quantityEdit(kit::numberEdit(this, "Text1"))
    , priceEdit(kit::numberEdit(this, "Text2"))
    , retailPriceEdit(kit::numberEdit(this, "Text3"))
    , addButton(kit::button(this, "Command1", "Dodaj"))
    , printButton(kit::button(this, "Command2", "Ispis"))
    , m_groups(new QStandardItemModel(0, 2, this))
    , m_articles(new kit::PagedRows(this))
{
    setObjectName(QStringLiteral("Form113"));
    setWindowTitle(QStringLiteral("Upis"));
    lotList->setObjectName(QStringLiteral("DBList2"));
    lotList->setToolTip(QStringLiteral("Izaberite broj primke"));
    groupCombo->bind(m_groups, 0, 1);

    auto *proportions = new kit::Proportions(this);
    proportions->place(kit::label(this, "Label1", "Grupa artikla :"), 0.05, 0.05, 0.5)
        .place(groupCombo, 0.05, 0.15, 0.5)
        .place(kit::label(this, "Label2", "Artikli :"), 0.05, 0.25, 0.5)
        .place(articleCombo, 0.05, 0.35, 0.5)
        .place(kit::label(this, "Label3", "Primka :"), 0.85, 0.05, 0.1)
        .place(lotList, 0.85, 0.15, 0.1, 0.8)
        .place(kit::label(this, "Label4", "Količina :"), 0.6, 0.05, 0.2)
        .place(quantityEdit, 0.6, 0.15, 0.2)
        .place(kit::label(this, "Label5", "Cijena :"), 0.6, 0.3, 0.2)
        .place(priceEdit, 0.6, 0.4, 0.2)
        .place(kit::label(this, "Label6", "Cijena sa porezom :"), 0.6, 0.55, 0.2)
        .place(retailPriceEdit, 0.6, 0.65, 0.2)
        .place(addButton, 0.35, 0.8, 0.2)
        .place(printButton, 0.6, 0.8, 0.2);
    kit::placeOnScreen(this, 0.05, 0.2, 0.9, 0.6);

    kit::setTabOrder({groupCombo, articleCombo, lotList, quantityEdit, priceEdit, retailPriceEdit, addButton,
                      printButton});
    // Enter leads from group to article, lot, quantity, price and then the add button; the price
    // with tax is reached by Tab or the mouse.
    kit::enterMovesTo(groupCombo, {articleCombo}, kit::EnterKey::Dropped);
    kit::enterMovesTo(articleCombo, {lotList}, kit::EnterKey::Dropped);
    kit::enterMovesTo(lotList, {quantityEdit}, kit::EnterKey::Dropped);
    kit::enterMovesTo(quantityEdit, {priceEdit}, kit::EnterKey::Dropped);
    kit::enterMovesTo(priceEdit, {addButton}, kit::EnterKey::Dropped);
    kit::selectAllOnFocus(quantityEdit);
    kit::selectAllOnFocus(priceEdit);
    kit::checkNumberEntry(quantityEdit, zeroText());
    kit::checkNumberEntry(priceEdit, zeroText());

    // activated comes only from a choice by the user, so filling or resetting a combo in code
    // starts no reload. currentRowChanged and textChanged also fire on changes made in code, which
    // showLot() and capQuantity() have to allow for.
    connect(groupCombo, &QComboBox::activated, this, &LabelEntryDialog::chooseGroup);
    connect(articleCombo, &QComboBox::activated, this, &LabelEntryDialog::chooseArticle);
    connect(lotList, &QListWidget::currentRowChanged, this, &LabelEntryDialog::showLot);
    connect(quantityEdit, &QLineEdit::textChanged, this, &LabelEntryDialog::capQuantity);
    connect(addButton, &QPushButton::clicked, this, &LabelEntryDialog::addLabels);
    connect(printButton, &QPushButton::clicked, this, &LabelEntryDialog::printLabels);

    try {
        kit::BusyCursor busy;
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        reports::ObrisiDeklaracije1(*m_db);
        // A local ProgramState receives the naming, so the shared state() is not the object being
        // filled; only the columns and the order are taken over from it.
        ProgramState naming;
        postaviPrikazArtikala(m_db->scalar(QStringLiteral("SELECT ARTIKLI FROM PODACI_FIRME")).toString(), naming);
        m_polja = naming.PrikazArtikalaPolja;
        m_raspored = naming.PrikazArtikalaRaspored;
        QList<std::pair<int, QString>> groups;
        QSqlQuery rows = m_db->select(stock::upitGrupaArtikala());
        while (rows.next())
            groups.append({rows.value(0).toInt(), rows.value(1).toString()});
        setRows(m_groups, groups);
        groupCombo->setCurrentIndex(-1);
    } catch (const Error &error) {
        kit::showError(this, error);
        // Leaves the article and lot lists unread after a failure; the window still opens, with
        // the error already shown.
        return;
    }
    // No group and no article yet: the articles are not narrowed by group, and the lots not by
    // article.
    loadArticles(std::nullopt);
    loadLots(std::nullopt);
}

// m_db is destroyed right after this body, while m_articles, a child object, is deleted only later
// by the QObject base. Without the clear() its rows would outlive their connection.
LabelEntryDialog::~LabelEntryDialog()
{
    // The rows go before the connection they were read on.
    m_articles->clear();
}

void LabelEntryDialog::loadArticles(std::optional<int> grupa)
{
    if (!m_db)
        return;
    try {
        kit::BusyCursor busy;
        QVariantList values;
        // The values are positional and must match the query: with group 7 they are 7, warehouse,
        // year; without a group just warehouse and year. The has_value() flag passed to
        // popisArtikala must agree with this.
        if (grupa)
            values << *grupa;
        values << state().SifraSkladista << state().GodinaKnjizenja;
        // Noted before the rows are replaced and set again after bind(), so that a change of group
        // does not by itself drop the chosen article.
        const QVariant chosen = articleCombo->boundValue();
        m_articles->read(*m_db, popisArtikala(m_polja, m_raspored, grupa.has_value(), ArticleLots::InStock, values));
        articleCombo->bind(m_articles, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
        articleCombo->setBoundValue(chosen);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void LabelEntryDialog::loadLots(std::optional<int> artikl)
{
    // Cleared ahead of the checks, so lots of the previous article do not stay in the list when
    // the reading fails.
    lotList->clear();
    if (!m_db)
        return;
    try {
        for (int primka : reports::primkeNaZalihi(*m_db, state().SifraSkladista, state().GodinaKnjizenja, artikl))
            lotList->addItem(QString::number(primka));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void LabelEntryDialog::chooseGroup()
{
    // While no group is chosen the list stays as it is.
    if (const std::optional<int> grupa = groupCombo->boundCode())
        loadArticles(grupa);
}

void LabelEntryDialog::chooseArticle()
{
    const std::optional<int> artikl = articleCombo->boundCode();
    if (!artikl)
        return;
    loadLots(artikl);
    lotList->setCurrentRow(0);
    // Called directly because setCurrentRow(0) on an empty list changes no row and sends no
    // signal; the fields would then keep the figures of the previous article.
    showLot();
}

void LabelEntryDialog::showLot()
{
    const std::optional<int> artikl = articleCombo->boundCode();
    const QListWidgetItem *lot = lotList->currentItem();
    // Stays at its defaults when the article, the lot or the connection is missing, and those
    // defaults then replace what the fields showed.
    reports::PodaciNabave podaci;
    try {
        if (artikl && lot && m_db) {
            podaci = reports::podaciNabave(*m_db, state().SifraSkladista, state().GodinaKnjizenja, lot->text().toInt(),
                                           *artikl,
                                           pos::naplataUMaloprodaji(QDate::currentDate(), state().CijeneIzArtikala));
        }
    } catch (const Error &) {
        // A lot that cannot be read shows as none.
    }
    // Must be set before the quantity text, whose textChanged runs capQuantity() at once. Going
    // from a lot of 3 to a lot of 10 in the other order, 10 would be compared with 3, cut down and
    // reported as too much.
    m_lotQuantity = podaci.kolicina;
    quantityEdit->setText(core::formatNumber(podaci.kolicina, QString()));
    priceEdit->setText(core::formatNumber(podaci.cijena, QString()));
    retailPriceEdit->setText(core::formatNumber(podaci.cijenaSPorezom, QString()));
}

void LabelEntryDialog::capQuantity()
{
    const std::optional<double> typed = core::readNumber(quantityEdit->text());
    // Text that is no number yet is left alone while the user types. With a lot of 12, typing 12
    // passes and typing 15 brings the message and puts 12 back.
    if (!typed || !m_lotQuantity || *typed <= *m_lotQuantity)
        return;
    kit::inform(this,
                QStringLiteral("Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost."));
    // Fires textChanged and so enters this method again; a text that reads as the lot's quantity
    // is not above it and returns at the check.
    quantityEdit->setText(core::formatNumber(*m_lotQuantity, state().FormatBrojeva));
    quantityEdit->selectAll();
}

void LabelEntryDialog::addLabels()
{
    const std::optional<int> artikl = articleCombo->boundCode();
    if (articleCombo->currentText().isEmpty() || !artikl || !m_db)
        return;
    try {
        // All three numbers are read before the database is touched, so a throw from any of them
        // adds no labels.
        const double kolicina = core::requireNumber(quantityEdit->text());
        const double cijena = core::requireNumber(priceEdit->text());
        const double cijenaSPorezom = core::requireNumber(retailPriceEdit->text());
        kit::BusyCursor busy;
        reports::DodajDeklaracije1(*m_db, *artikl, kolicina, cijena, cijenaSPorezom);
    } catch (const Error &error) {
        kit::showError(this, error);
        // Skips the confirmation below. After a failure as after a success the dialog stays open
        // with its entries.
        return;
    }
    kit::inform(this, QStringLiteral("Artikal je dodan za ispis deklaracija"));
}

void LabelEntryDialog::printLabels()
{
    // Closing only hides the window here, as no delete on close is set; the object and its
    // connection last until the owner destroys it.
    close();
    reports::IspisDeklaracijaArtikala();
}

} // namespace velto::reports
