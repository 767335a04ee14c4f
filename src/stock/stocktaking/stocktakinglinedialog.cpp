/*
 * Takes the counted quantity of one lot at a time and writes it into the count that the
 * stock-taking window holds. A list pick or a scanned barcode ends in chooseArticle, which fills
 * the lot list and has proposeQuantity set the starting quantity; acceptLine then writes the count
 * and tells the window to refresh. The chosen article is kept in m_article, apart from the combo's
 * text, and the lot is the list's current row, so both must be set before a line can be accepted.
 * The mode flag PrikazStanjaNula, set by the window before each showing, decides both what is
 * proposed and how it is written.
 */
#include "stock/stocktaking/stocktakinglinedialog.h"

#include "core/money.h"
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
#include "kit/pagedrows.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/articlelists.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/articlenamingswitch.h"
#include "stock/stocktaking/stocktaking.h"
#include "stock/stocktaking/stocktakingwindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>

#include <limits>

namespace velto::stock {

StocktakingLineDialog::StocktakingLineDialog(StocktakingWindow &window)
    : QDialog(&window)
    , groupCombo(kit::boundCombo(this, "dbcombo1", "Izaberite grupu artikla"))
    , articleCombo(kit::editableBoundCombo(this, "DBCombo2"))
    , lotList(new QListWidget(this))
    , quantityEdit(kit::numberEdit(this, "Text1"))
    , acceptButton(kit::button(this, "Command1", "Prihvati"))
    , m_window(window)
    , m_db(window.database())
    , m_articles(new kit::PagedRows(this))
    , m_groups(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form128"));
    setWindowTitle(QStringLiteral("Upis"));
    m_articles->setObjectName(QStringLiteral("Data1"));
    m_groups->setObjectName(QStringLiteral("Data3"));
    lotList->setObjectName(QStringLiteral("DBList2"));
    lotList->setToolTip(QStringLiteral("Izaberite broj primke"));
    // The switch must exist before the first readArticles, which takes its columns and sort order
    // from it. Its callback rereads the list under the group still selected; no valid group value
    // means all articles.
    m_naming = new ArticleNamingSwitch(articleCombo->lineEdit(), [this] {
        const QVariant grupa = groupCombo->boundValue();
        try {
            readArticles(grupa.isValid() ? std::optional<int>(grupa.toInt()) : std::nullopt);
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    });
    kit::checkNumberEntry(quantityEdit, core::formatNumber(0, state().FormatBrojeva));
    kit::selectAllOnFocus(quantityEdit);
    // With autoDefault, Enter presses the button while it has the focus, which closes the walk of
    // the Enter key through the fields.
    acceptButton->setAutoDefault(true);

    {
        kit::BusyCursor busy;
        kit::showRows(m_groups, m_db.select(upitGrupaArtikala()));
        groupCombo->bind(m_groups, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        // No group is selected at first, to agree with the full article list read next. An error
        // in these reads leaves the constructor, and the window shows it.
        groupCombo->setCurrentIndex(-1);
        readArticles(std::nullopt);
    }

    kit::placeOnScreen(this, 0.05, 0.2, 0.9, 0.6);
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label9", "Grupa artikla :"), 0.05, 0.05, 0.5)
        .place(groupCombo, 0.05, 0.15, 0.5)
        .place(kit::label(this, "Label1", "Artikli :"), 0.05, 0.25, 0.5)
        .place(articleCombo, 0.05, 0.35, 0.5)
        .place(kit::label(this, "Label2", "Primka :"), 0.85, 0.05, 0.1)
        .place(lotList, 0.85, 0.15, 0.1, 0.8)
        .place(kit::label(this, "Label5", "Količina :"), 0.6, 0.1, 0.2)
        .place(quantityEdit, 0.6, 0.2, 0.2)
        .place(acceptButton, 0.6, 0.7, 0.2);
    kit::setTabOrder({ articleCombo, lotList, quantityEdit, acceptButton, groupCombo });
    kit::enterMovesTo(groupCombo, { articleCombo }, kit::EnterKey::Dropped);
    kit::enterMovesTo(articleCombo, { lotList }, kit::EnterKey::Dropped);
    kit::enterMovesTo(lotList, { quantityEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(quantityEdit, { acceptButton }, kit::EnterKey::Dropped);

    // activated comes only from a choice by the user, so binding a list or setting the value from
    // code does not start another read. The same holds for the article combo below, whose handler
    // itself sets the combo's value.
    connect(groupCombo, &QComboBox::activated, this, [this] {
        const QVariant grupa = groupCombo->boundValue();
        if (!grupa.isValid())
            return;
        kit::BusyCursor busy;
        try {
            readArticles(grupa.toInt());
        } catch (const Error &) {
        }
    });
    connect(articleCombo, &QComboBox::activated, this, [this] {
        if (const QVariant sifra = articleCombo->boundValue(); sifra.isValid())
            chooseArticle(sifra.toInt());
    });
    kit::whenLeft(articleCombo, [this] { articleLeft(); });

    connect(lotList, &QListWidget::itemClicked, this, [this] { proposeQuantity(); });
    connect(acceptButton, &QPushButton::clicked, this, &StocktakingLineDialog::acceptLine);
}

StocktakingLineDialog::~StocktakingLineDialog()
{
    // The rows go before the window's connection they were read on.
    m_articles->clear();
    m_groups->clear();
}

void StocktakingLineDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    focusArticle();
}

// The next scan replaces what the article field holds.
void StocktakingLineDialog::focusArticle()
{
    articleCombo->setFocus();
    articleCombo->lineEdit()->selectAll();
}

// The values are bound by position, the group first when there is one: group 3 in warehouse 1 and
// year 2024 gives 3, 1, 2024, and no group gives 1, 2024.
void StocktakingLineDialog::readArticles(std::optional<int> grupa)
{
    QVariantList values;
    if (grupa)
        values << *grupa;
    values << state().SifraSkladista << state().GodinaKnjizenja;
    // The typed text is taken before the list is rebound and put back afterwards, so that a change
    // of group or naming does not lose it.
    const QString typed = articleCombo->currentText();
    m_articles->read(
        m_db, popisArtikala(m_naming->polja(), m_naming->raspored(), grupa.has_value(), ArticleLots::InLots, values));
    articleCombo->bind(m_articles, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
    articleCombo->setEditText(typed);
}

// The field's text is an article's code, else a barcode; a text that is
// neither changes nothing.
void StocktakingLineDialog::articleLeft()
{
    const QString text = articleCombo->currentText().trimmed();
    // The combo's index can still point at an earlier article while the field holds a fresh scan,
    // so the index counts only when its item's text equals the field's text.
    if (const QVariant chosen = articleCombo->boundValue(); chosen.isValid() && articleCombo->currentIndex() >= 0
        && articleCombo->itemText(articleCombo->currentIndex()) == articleCombo->currentText()) {
        // An article already chosen is not chosen again: that would put the lot back to the first
        // one and overwrite the quantity.
        if (m_article != chosen.toInt())
            chooseArticle(chosen.toInt());
        return;
    }
    if (text.isEmpty())
        return;
    try {
        bool number = false;
        // The text is parsed as 64-bit so that a long barcode can be told from an article code.
        // 4711 fits an int and is tried as a code; 4000000000000 does not, and is looked up as a
        // barcode only.
        const qlonglong code = text.toLongLong(&number);
        if (number && code > std::numeric_limits<int>::min() && code < std::numeric_limits<int>::max()
            && m_db.scalar(QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE SIFRA = ?"), { int(code) }).isValid())
            return;
        const QVariant sifra = nadjiArtikal(m_db, StupacArtikla::Barkod, text);
        if (sifra.isValid())
            chooseArticle(sifra.toInt());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void StocktakingLineDialog::chooseArticle(int sifra)
{
    // Set before proposeQuantity runs, since that reads the article from here and not from the
    // combo.
    m_article = sifra;
    articleCombo->setBoundValue(sifra);
    // Emptied before the read: when the read fails or finds no lot, no row is current, and
    // acceptLine refuses the line instead of using a lot of the previous article.
    lotList->clear();
    try {
        for (const int broj : lotoviArtikla(m_db, state().SifraSkladista, state().GodinaKnjizenja, sifra, true))
            lotList->addItem(QString::number(broj));
    } catch (const Error &) {
    }
    // The first lot is preselected, so an article with a single lot needs no choice in the list.
    if (lotList->count() > 0)
        lotList->setCurrentRow(0);
    proposeQuantity();
}

// The lot's quantity on hand when counting replaces, 0 when it adds.
void StocktakingLineDialog::proposeQuantity()
{
    double kolicina = 0;
    if (!PrikazStanjaNula && m_article && lotList->currentItem()) {
        try {
            // The lot comes first and the article second, as in CountedLot. Both are int, so a
            // swap would compile.
            kolicina = KolicinaLota(m_db, state().SifraSkladista, state().GodinaKnjizenja,
                { lotList->currentItem()->text().toInt(), *m_article });
        } catch (const Error &) {
        }
    }
    quantityEdit->setText(core::formatNumber(kolicina, state().FormatBrojeva));
}

void StocktakingLineDialog::acceptLine()
{
    if (!m_article || !lotList->currentItem()) {
        kit::inform(this, QStringLiteral("Nije izabran artikal."));
        articleCombo->setFocus();
        return;
    }
    const int skladiste = state().SifraSkladista;
    const int godina = state().GodinaKnjizenja;
    // The number is read from the window at each acceptance, so the line goes into the count the
    // window shows.
    const int broj = m_window.numberField()->text().toInt();
    const CountedLot lot { lotList->currentItem()->text().toInt(), *m_article };
    try {
        // When adding, a lot at 5 with 3 entered asks about the 5: yes makes it 8, no adds 0 and
        // leaves 5. When replacing, the same entry makes it 3.
        if (PrikazStanjaNula) {
            // A lot with nothing counted yet takes the count without a
            // question: there is nothing to add to.
            const double vec = PrebrojanaKolicina(m_db, skladiste, godina, broj, state().MultiuserSifra, lot);
            // Rounded before the comparison, so that a tiny floating-point remainder of earlier
            // additions counts as nothing.
            if (core::round10(vec) == 0
                || kit::askYesFirst(this, QStringLiteral("Želite li dodati na već upisanu količinu : %1 ?")
                                              .arg(core::formatNumber(vec, state().FormatBrojeva))))
                UpisiPrebrojanuKolicinu(m_db, skladiste, godina, broj, state().MultiuserSifra, lot,
                    core::requireNumber(quantityEdit->text()), Brojanje::Dodaj);
            else
                UpisiPrebrojanuKolicinu(
                    m_db, skladiste, godina, broj, state().MultiuserSifra, lot, 0, Brojanje::Dodaj);
        } else {
            // The text is converted before the call, so an entry that is not a number throws
            // before anything is written.
            UpisiPrebrojanuKolicinu(m_db, skladiste, godina, broj, state().MultiuserSifra, lot,
                core::requireNumber(quantityEdit->text()), Brojanje::Zamijeni);
        }
        // Reached only after a successful write; the window then rereads this line and the totals.
        m_window.lotCounted(lot.brojPrimke, lot.sifraArtikla);
    } catch (const Error &error) {
        kit::showError(this, error);
        // The dialog stays open with the entry as it was, so that it can be corrected and accepted
        // again.
        return;
    }
    // accept only hides the dialog and ends exec; the window keeps the object, with its article
    // and lists, for the next line.
    if (state().ZatvaranjeProzoraNakonStavke)
        accept();
    else
        focusArticle();
}

} // namespace velto::stock
