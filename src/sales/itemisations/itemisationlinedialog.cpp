/*
 * Lets the clerk choose an article, a lot and a quantity, and hands them to the ItemisationWindow
 * as one line. Choices flow one way: the group narrows the articles, an article fills the lots and
 * selects the first, and the lot sets the prices and the highest quantity. PrikaziPodatkeArtikla
 * keeps the tax rate and the lot's quantity in m_stopa and m_lotQuantity, on which the price
 * fields and the quantity test depend until the next choice. Accepting reads the fields
 * themselves, and the window does the storing.
 */
#include "sales/itemisations/itemisationlinedialog.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "core/retailprice.h"
#include "core/taxedprices.h"
#include "db/database.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/pagedrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "sales/itemisations/itemisationposting.h"
#include "sales/itemisations/itemisationwindow.h"
#include "state/articlelists.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/articlenamingswitch.h"
#include "stock/notes/stocknotes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::sales {

ItemisationLineDialog::ItemisationLineDialog(ItemisationWindow &window)
    : QDialog(&window)
    , groupCombo(kit::boundCombo(this, "dbcombo1", "Izaberite grupu artikla"))
    , articleCombo(kit::boundCombo(this, "DBCombo2"))
    , lotList(new kit::BoundList(this))
    , priceEdit(kit::numberEdit(this, "Text2"))
    , taxedPriceEdit(kit::numberEdit(this, "Text3"))
    , quantityEdit(kit::numberEdit(this, "Text1", "Upišite količinu"))
    , acceptButton(
          kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa artikla na specifikaciju"))
    , m_window(window)
    , m_groups(new QSqlQueryModel(this))
    , m_articles(new kit::PagedRows(this))
    , m_lots(new kit::PagedRows(this))
{
    setObjectName(QStringLiteral("Form86"));
    setWindowTitle(QStringLiteral("Upis"));
    lotList->setObjectName(QStringLiteral("DBList2"));
    lotList->setToolTip(QStringLiteral("Izaberite broj primke"));
    // Buttons in a QDialog are auto-default, so Enter in a field could press this one; here Enter
    // is meant to move the focus.
    acceptButton->setAutoDefault(false);

    kit::placeOnScreen(this, 0.05, 0.2, 0.9, 0.6);
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label9", "Grupa artikla :"), 0.05, 0.05, 0.5)
        .place(groupCombo, 0.05, 0.15, 0.5)
        .place(kit::label(this, "Label1", "Artikli :"), 0.05, 0.25, 0.5)
        .place(articleCombo, 0.05, 0.35, 0.5)
        .place(kit::label(this, "Label3", "Cijena :"), 0.6, 0.05, 0.2)
        .place(priceEdit, 0.6, 0.12, 0.2)
        .place(kit::label(this, "Label7", "Cijena s por. :"), 0.6, 0.19, 0.2)
        .place(taxedPriceEdit, 0.6, 0.26, 0.2)
        .place(kit::label(this, "Label5", "Količina :"), 0.6, 0.33, 0.2)
        .place(quantityEdit, 0.6, 0.43, 0.2)
        .place(acceptButton, 0.6, 0.83, 0.2)
        .place(kit::label(this, "Label2", "Broj primke :"), 0.85, 0.05, 0.1)
        .place(lotList, 0.85, 0.15, 0.1, 0.8);
    // The group comes last because work starts at the article, which also gets the focus at the
    // end of the constructor.
    kit::setTabOrder({ articleCombo, lotList, priceEdit, taxedPriceEdit, quantityEdit, acceptButton, groupCombo });
    kit::enterMovesFocus(this);
    for (QLineEdit *field : { priceEdit, taxedPriceEdit, quantityEdit })
        kit::selectAllOnFocus(field);
    // Has to exist before the first fillArticles below, which asks it for the columns and the
    // order of the list.
    m_naming = new stock::ArticleNamingSwitch(articleCombo, [this] { fillArticles(); });

    // The two prices follow each other when one is left; only the one
    // without tax is kept.
    kit::checkNumberEntry(priceEdit, QStringLiteral("0"));
    kit::checkNumberEntry(taxedPriceEdit, QStringLiteral("0"));
    // Runs on leaving the field, not on each keystroke, so the two fields do not rewrite each
    // other during typing. At 25 % tax, 100 here puts 125 in the other field, and 125 there puts
    // 100 here. Text that is no number leaves the other field alone.
    kit::whenLeft(priceEdit, [this] {
        if (const std::optional<double> p = core::readNumber(priceEdit->text()))
            taxedPriceEdit->setText(core::formatNumber(core::cijenaSPorezom(*p, m_stopa)));
    });
    kit::whenLeft(taxedPriceEdit, [this] {
        if (const std::optional<double> p = core::readNumber(taxedPriceEdit->text()))
            priceEdit->setText(core::formatNumber(core::cijenaBezPoreza(*p, m_stopa)));
    });
    kit::checkNumberEntry(quantityEdit, core::formatNumber(0, state().FormatBrojeva));
    // textChanged fires for setText from code as well as for typing, so quantities the dialog sets
    // itself also pass through the test.
    connect(quantityEdit, &QLineEdit::textChanged, this, &ItemisationLineDialog::testQuantity);
    connect(groupCombo, &QComboBox::activated, this, &ItemisationLineDialog::fillArticles);
    connect(articleCombo, &QComboBox::activated, this, &ItemisationLineDialog::chooseArticle);
    connect(lotList, &QAbstractItemView::clicked, this, &ItemisationLineDialog::PrikaziPodatkeArtikla);
    connect(acceptButton, &QPushButton::clicked, this, &ItemisationLineDialog::prihvati);

    // Under correction a line goes at its lot's own price.
    priceEdit->setEnabled(!window.isCorrection());
    taxedPriceEdit->setEnabled(!window.isCorrection());
    // A failed read is shown and the dialog still opens, with whatever lists were filled before
    // it.
    try {
        kit::BusyCursor busy;
        kit::showRows(m_groups, window.database().select(stock::upitGrupaArtikala()));
        groupCombo->bind(m_groups, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        // With no group chosen, the fillArticles that follows lists the articles of all groups.
        groupCombo->setCurrentIndex(-1);
        fillArticles();
        // Until an article is chosen the list shows lots of the whole warehouse and year;
        // chooseArticle narrows it to one article.
        m_lots->read(window.database(), popisPrimkiSaZalihom(false, { state().SifraSkladista, state().GodinaKnjizenja }));
        lotList->bind(m_lots, 0, 0);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    articleCombo->setFocus();
}

ItemisationLineDialog::~ItemisationLineDialog()
{
    // The rows go before the connection they were read on.
    m_groups->clear();
    m_articles->clear();
    m_lots->clear();
}

void ItemisationLineDialog::fillArticles()
{
    const QVariant grupa = groupCombo->boundValue();
    const bool poGrupi = grupa.isValid() && !grupa.isNull();
    // The values are bound by position, the group first and only when the query has a place for
    // it. Group 4 in warehouse 1 and year 2024 gives 4, 1, 2024; without a group it is 1, 2024.
    // poGrupi must therefore go to popisArtikala unchanged.
    QVariantList values;
    if (poGrupi)
        values << grupa;
    values << state().SifraSkladista << state().GodinaKnjizenja;
    try {
        kit::BusyCursor busy;
        m_articles->read(m_window.database(),
            popisArtikala(m_naming->polja(), m_naming->raspored(), poGrupi, ArticleLots::InStock, values));
        articleCombo->bind(m_articles, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
        // A refilled list starts with no article chosen. The lots and figures are not touched here
        // and change with the next choice.
        articleCombo->setCurrentIndex(-1);
    } catch (const Error &) {
        // The list keeps what it showed.
    }
}

void ItemisationLineDialog::chooseArticle()
{
    try {
        kit::BusyCursor busy;
        // The first argument asks for the lots of one article and calls for the third value, the
        // article; the constructor passes false and two values.
        m_lots->read(m_window.database(),
            popisPrimkiSaZalihom(true, { state().SifraSkladista, state().GodinaKnjizenja, articleCombo->boundValue() }));
        lotList->bind(m_lots, 0, 0);
        if (m_lots->rowCount() > 0)
            lotList->setCurrentIndex(m_lots->index(0, 0));
    } catch (const Error &) {
        // The lots keep what they showed.
    }
    // The article's first lot is the chosen one.
    PrikaziPodatkeArtikla();
}

void ItemisationLineDialog::PrikaziPodatkeArtikla()
{
    const ProgramState &s = state();
    try {
        db::Database &db = m_window.database();
        const int artikal = articleCombo->boundValue().toInt();
        // The rate is read before the prices are filled in, since the taxed price is worked out
        // with it here and in the handlers of both price fields.
        m_stopa = core::stopaPorezaArtikla(db, artikal);
        const std::optional<stock::NoteLot> lot
            = stock::lotOfArticle(db, s.SifraSkladista, s.GodinaKnjizenja, lotList->boundValue().toInt(), artikal);
        // The bound first, so that the quantity shown passes its test.
        m_lotQuantity = lot ? lot->kolicina : 0;
        // The whole lot is offered: a lot of 12.5 shows 12.5, and accepting without typing takes
        // all of it. Without a lot the quantity is 0 and both prices are blank.
        quantityEdit->setText(core::formatNumber(m_lotQuantity));
        priceEdit->setText(lot ? core::formatNumber(lot->cijena) : QString());
        taxedPriceEdit->setText(lot ? core::formatNumber(core::cijenaSPorezom(lot->cijena, m_stopa)) : QString());
    } catch (const Error &) {
        // The figures keep what they showed.
    }
}

void ItemisationLineDialog::testQuantity()
{
    // Text that is not yet a number is left alone, so typing is not interrupted. Both sides are
    // rounded alike, so a trace of floating-point error does not count as too much. On a lot of
    // 12.5, 12.5 passes and 13 is set back to 12.5.
    const std::optional<double> typed = core::readNumber(quantityEdit->text());
    if (m_testing || !typed || core::round10(*typed) <= core::round10(m_lotQuantity))
        return;
    // Set once: the field settles after one message even where the format
    // shows fewer decimals than the lot has.
    m_testing = true;
    kit::inform(
        this, QStringLiteral("Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost."));
    // This fires textChanged and enters the method again; m_testing, still set, turns that second
    // call back at once.
    quantityEdit->setText(core::formatNumber(m_lotQuantity, state().FormatBrojeva));
    quantityEdit->selectAll();
    m_testing = false;
}

void ItemisationLineDialog::prihvati()
{
    const ProgramState &s = state();
    try {
        // Only the price without tax goes into the line. Under correction its field is disabled
        // but still holds the lot's price, so it is read the same way.
        ItemisationLineEntry line;
        line.skladiste = s.SifraSkladista;
        line.godina = s.GodinaKnjizenja;
        line.artikal = articleCombo->boundValue().toInt();
        line.brojPrimke = lotList->boundValue().toInt();
        // A quantity or price that cannot be read ends in the catch below, before addLine is
        // reached.
        line.kolicina = core::requireNumber(quantityEdit->text());
        line.cijena = core::requireNumber(priceEdit->text());
        line.multiuser = s.MultiuserSifra;
        m_window.addLine(line);
    } catch (const Error &error) {
        kit::showError(this, error);
        // A correction writes the posted specifikacija and its lot at once:
        // the clerk is told that both went back.
        if (m_window.isCorrection())
            kit::inform(this, db::failedTransactionMessage);
        // The window's lines are read again after a failure, so that the list shows what is stored
        // and not what was attempted. The dialog stays open with the entry as typed.
        m_window.refreshLines();
        return;
    }
    // A setting decides whether one line ends the dialog or the focus returns to the article for
    // the next.
    if (s.ZatvaranjeProzoraNakonStavke)
        accept();
    else
        articleCombo->setFocus();
}

} // namespace velto::sales
