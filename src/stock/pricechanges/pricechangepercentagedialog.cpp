/*
 * Turns a selection of articles and a percentage into price change lines. The constructor lays out
 * the controls first and reads the two group lists and the unfiltered article list last. Each
 * refill goes through fillList, which selects everything it loads, so accept works on whatever
 * selection stands when it runs. accept hands the article codes kept on the entries to
 * dodajUPostotku, tells the window and closes; a failure is shown instead and the dialog stays
 * open.
 */
#include "stock/pricechanges/pricechangepercentagedialog.h"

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
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "masterdata/taxgroups.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"
#include "stock/pricechanges/pricechangelines.h"
#include "stock/pricechanges/pricechangewindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::stock {

namespace {

// A percentage typed with a decimal comma or a decimal point.
std::optional<double> readPercentage(const QString &text)
{
    // Text that this first reading accepts never reaches the replacement below, so a point in it
    // keeps the meaning core::readNumber gives it.
    if (const std::optional<double> read = core::readNumber(text))
        return read;
    // Replaces every point in a copy, so 2.5 is tried again as 2,5. If this fails too, the empty
    // result tells the callers that the text is no number.
    return core::readNumber(QString(text).replace(u'.', u','));
}

} // namespace

PriceChangePercentageDialog::PriceChangePercentageDialog(PriceChangeWindow *window)
    : QDialog(window)
    , articleList(new QListWidget(this))
    , taxGroupCombo(kit::boundCombo(this, "DBCombo1", "Izaberite grupu poreza"))
    , articleGroupCombo(kit::boundCombo(this, "DBCombo2", "Izaberite grupu artikala"))
    , percentageEdit(kit::numberEdit(
          this, "Text1", "Upišite pozitivni broj za povećanje cijene u tom postotku i negativni za smanjenje"))
    , fromPurchasePrice(kit::checkBox(this, "Check1", "u odnosu na nabavnu cijenu"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za upis izabranih artikala u izmjenu cijena"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa"))
    , m_window(window)
    , taxGroupRows(new QSqlQueryModel(this))
    , articleGroupRows(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form89"));
    setWindowTitle(QStringLiteral("Izbor artikala za upis u izmjenu cijena"));
    articleList->setObjectName(QStringLiteral("List1"));
    articleList->setToolTip(
        QStringLiteral("Izaberite artikle koje želite upisati u izmjenu cijena (koristite CTRL za višestruki izbor)"));
    articleList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    percentageEdit->setText(core::formatNumber(0, state().FormatBrojeva));
    kit::selectAllOnFocus(percentageEdit);
    // Push buttons in a QDialog are auto-default, so Enter in a field could press one of them;
    // here Enter has to move the focus on.
    acceptButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);

    auto *layout = new kit::Proportions(this);
    layout->place(articleList, 0.025, 0.03, 0.95, 0.6)
        .place(kit::label(this, "Label2", "Grupa poreza :"), 0.025, 0.66, 0.45)
        .place(taxGroupCombo, 0.025, 0.71, 0.45)
        .place(kit::label(this, "Label3", "Grupa artikala :"), 0.525, 0.66, 0.45)
        .place(articleGroupCombo, 0.525, 0.71, 0.45)
        .place(kit::label(this, "Label1", "Postotak :"), 0.025, 0.79, 0.2)
        .place(percentageEdit, 0.025, 0.84, 0.2)
        .place(fromPurchasePrice, 0.3, 0.84, 0.4)
        .place(acceptButton, 0.55, 0.92, 0.2)
        .place(cancelButton, 0.775, 0.92, 0.2);
    kit::placeOnArea(this, clientArea(), 0.2, 0.3, 0.6, 0.7);

    kit::setTabOrder({ articleList, taxGroupCombo, articleGroupCombo, percentageEdit, fromPurchasePrice, acceptButton,
        cancelButton });
    kit::enterMovesFocus(this);
    // Enter in either group list goes straight to the percentage, where the tab order would lead
    // from the tax group to the article group.
    kit::enterMovesTo(taxGroupCombo, { percentageEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(articleGroupCombo, { percentageEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(percentageEdit, { acceptButton }, kit::EnterKey::Dropped);
    kit::whenLeft(percentageEdit, [this] { percentageLeft(); });

    // The signal comes from a user's choice and not from setCurrentIndex, so clearing the combos
    // during loading starts no refill. The two groups are never combined: the last one chosen
    // alone decides the list.
    connect(taxGroupCombo, &QComboBox::activated, this, [this] {
        if (const QVariant grupa = taxGroupCombo->boundValue(); grupa.isValid())
            fillList(int(ArticleFilter::TaxGroup), grupa.toInt());
    });
    connect(articleGroupCombo, &QComboBox::activated, this, [this] {
        if (const QVariant grupa = articleGroupCombo->boundValue(); grupa.isValid())
            fillList(int(ArticleFilter::ArticleGroup), grupa.toInt());
    });
    connect(acceptButton, &QPushButton::clicked, this, &PriceChangePercentageDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    db::Database &db = m_window->database();
    kit::showRows(taxGroupRows, db.select(masterdata::upitGrupaPoreza()));
    taxGroupCombo->bind(taxGroupRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    taxGroupCombo->setCurrentIndex(-1);
    kit::showRows(articleGroupRows, db.select(upitGrupaArtikala()));
    articleGroupCombo->bind(articleGroupRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    articleGroupCombo->setCurrentIndex(-1);
    fillList(int(ArticleFilter::None), 0);
}

// The dialog's header does not declare ArticleFilter, so the filter travels as an int and is cast
// back here; pass only values of that enum.
void PriceChangePercentageDialog::fillList(int filter, int grupa)
{
    try {
        kit::BusyCursor busy;
        // Emptied before the query, so a failed read leaves no entries of the former group that
        // could still be accepted.
        articleList->clear();
        for (const ArticleOnStock &a : artikliNaZalihi(m_window->database(), ArticleFilter(filter), grupa)) {
            auto *item = new QListWidgetItem(a.naziv, articleList);
            // The code stays with the entry because accept needs it and the name alone may not
            // tell two articles apart.
            item->setData(Qt::UserRole, a.sifra);
        }
        // A selection made before the refill is lost; the user starts again from all entries and
        // takes away.
        articleList->selectAll();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void PriceChangePercentageDialog::percentageLeft()
{
    if (readPercentage(percentageEdit->text()))
        return;
    kit::inform(this, QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu."));
    percentageEdit->setText(core::formatNumber(0, state().FormatBrojeva));
    percentageEdit->selectAll();
}

void PriceChangePercentageDialog::accept()
{
    QList<int> chosen;
    for (int row = 0; row < articleList->count(); ++row)
        if (articleList->item(row)->isSelected())
            chosen << articleList->item(row)->data(Qt::UserRole).toInt();
    try {
        kit::BusyCursor busy;
        // Text that cannot be read counts as 0, the same value percentageLeft would set, and gives
        // lines at the unchanged base price. With 10 typed, a wholesale price of 50 becomes 55;
        // with the box checked and a purchase price of 40, the new price is 44.
        dodajUPostotku(m_window->database(), m_window->draft(), chosen,
            readPercentage(percentageEdit->text()).value_or(0), fromPurchasePrice->isChecked());
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Reached only when the lines were added, so the window is not told of a failed attempt.
    m_window->linesAdded();
    QDialog::accept();
}

} // namespace velto::stock
