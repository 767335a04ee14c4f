// Every window a new user opens on a company whose lines, articles and
// codes carry decimals shows its numbers in the Croatian format: no grid
// cell, label or field holds a number written with a decimal point, and a
// cell shows the number it holds.
#include "core/numberformat.h"
#include "kit/numbercells.h"
#include "purchasing/incominginvoicehandover.h"
#include "purchasing/receivingnoteposting.h"
#include "reports/catalogue/reportcatalogue.h"
#include "state/programfolder.h"
#include "support/linedcompany.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTableView>

#include <gtest/gtest.h>

#include <cmath>

using namespace velto;

namespace {

// The text a view shows in the cell, through the delegate that paints it.
QString shownText(const QAbstractItemView &view, const QModelIndex &index)
{
    QAbstractItemDelegate *delegate = view.itemDelegateForIndex(index);
    if (auto *cells = qobject_cast<kit::NumberCells *>(delegate))
        return cells->text(index);
    if (auto *styled = qobject_cast<QStyledItemDelegate *>(delegate))
        return styled->displayText(index.data(), QLocale());
    return index.data().toString();
}

// The numbers of a text that are written with a decimal point: a dotted
// number that is neither a date nor grouped thousands.
QStringList pointedNumbers(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("\\d[\\d.,]*\\d"));
    static const QRegularExpression date(QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.\\d{2,4}\\.?$"));
    QStringList pointed;
    for (const QRegularExpressionMatch &m : number.globalMatch(text)) {
        const QString token = m.captured();
        if (token.contains(u'.') && !date.match(token).hasMatch() && !core::readNumber(token))
            pointed << token;
    }
    return pointed;
}

// Whether the shown text reads back as the cell's number, to the decimals
// it shows.
bool showsItsNumber(const QString &shown, double value)
{
    const std::optional<double> read = core::readNumber(shown);
    if (!read)
        return false;
    const qsizetype comma = shown.indexOf(u',');
    const qsizetype decimals = comma < 0 ? 0 : shown.size() - comma - 1;
    return std::abs(*read - value) <= 0.5 * std::pow(10.0, -double(decimals)) + 1e-9 * std::abs(value);
}

// The cells with decimals looked at, by window.
QHash<QString, int> fractionCells;

// What the window shows wrongly, each with where it is.
QStringList wronglyShownNumbers(const QWidget &window)
{
    QStringList wrong;
    for (const QAbstractItemView *view : window.findChildren<QAbstractItemView *>()) {
        // A header shows captions, not the cells.
        if (!view->isVisible() || !view->model() || qobject_cast<const QHeaderView *>(view))
            continue;
        const QAbstractItemModel &model = *view->model();
        const auto *table = qobject_cast<const QTableView *>(view);
        const auto *list = qobject_cast<const QListView *>(view);
        for (int row = 0; row < std::min(model.rowCount(), 20); ++row)
            for (int column = 0; column < model.columnCount(); ++column) {
                if ((table && table->isColumnHidden(column)) || (list && list->modelColumn() != column))
                    continue;
                const QModelIndex index = model.index(row, column);
                const QString shown = shownText(*view, index);
                const QVariant value = index.data();
                const bool fraction = value.typeId() == QMetaType::Double;
                fractionCells[window.objectName()] += fraction ? 1 : 0;
                if (!pointedNumbers(shown).isEmpty() || (fraction && !showsItsNumber(shown, value.toDouble())))
                    wrong << QStringLiteral("%1 %2 (%3,%4): %5")
                                 .arg(view->objectName(), model.headerData(column, Qt::Horizontal).toString())
                                 .arg(row)
                                 .arg(column)
                                 .arg(shown);
            }
    }
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label->isVisible() && !pointedNumbers(label->text()).isEmpty())
            wrong << label->objectName() + QStringLiteral(": ") + label->text();
    for (const QLineEdit *field : window.findChildren<QLineEdit *>())
        if (field->isVisible() && !pointedNumbers(field->text()).isEmpty())
            wrong << field->objectName() + QStringLiteral(": ") + field->text();
    return wrong;
}

// The amounts of the issue, the fixture's fractions: a point in any of
// them reads as thousands.
class NumbersShown : public test::LinedCompany
{
protected:
    // The items that ask nothing print at once, from the program's layouts.
    void SetUp() override
    {
        LinedCompany::SetUp();
        setProgramFolder(test::programDir());
    }

    void TearDown() override
    {
        setProgramFolder(QString());
        LinedCompany::TearDown();
    }
};

TEST_F(NumbersShown, EveryWindowWithLinesShowsItsNumbersInTheCroatianFormat)
{
    // The items that print at once (the stock, the partners, the services
    // price list) open their previews from the program's own layouts.
    setProgramFolder(test::programDir());
    const auto programFolderBack = qScopeGuard([] { setProgramFolder(QString()); });
    QObject context;
    const QHash<QString, QAction *> items = menuItems(context);
    // The inventory book with its carry rows asks nothing: it prints at once
    // into its preview, from the build's layouts.
    setProgramFolder(test::programDir());
    struct FolderBack
    {
        ~FolderBack() { setProgramFolder(QString()); }
    } folderBack;

    // A dialog shown on the way (the new note's header costs, the list of
    // posted notes, the incoming invoice's entry) is looked at and closed;
    // no message is expected.
    QStringList wrongInDialogs;
    test::MessageLog dialogs({}, [&wrongInDialogs](QWidget *dialog) {
        wrongInDialogs << wronglyShownNumbers(*dialog);
        if (auto *modal = qobject_cast<QDialog *>(dialog))
            modal->reject();
        else
            dialog->close();
    });
    // The stock-taking asks how its count begins (No: from the book).
    const auto messages = [&dialogs] {
        QStringList told = dialogs.texts;
        told.removeAll(QStringLiteral("Želite li prikaz stvarnog stanja nula?"));
        return told;
    };
    ASSERT_TRUE(openEveryWindowWithLines(items)) << messages().join(u'\n').toStdString();

    int windows = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        SCOPED_TRACE(window->objectName().toStdString());
        ++windows;
        const QStringList wrong = wronglyShownNumbers(*window);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
    }
    // Some items only ask in a dialog, which was cancelled: the reprint of
    // a range of retail or wholesale invoices its range, the recapitulation
    // of articles by invoices and the stock on a day their limits, the invoicing of delivery notes
    // and the VAT return its period, the tax-group change its groups, the price list its group and customer, the declarations
    // menu what to print, the packaging card its packaging and period; the
    // lists of posted write-offs, stock removals, supplier returns, price changes, issue and
    // return notes, transfers, stock-takings, saved VAT returns, invoices, reservations, offers,
    // pro-formas, delivery notes, specifikacije, purchase orders, work orders, rework orders, situations and letters,
    // and the article card, are dialogs themselves, as the debtors by sales
    // condition are. The seven items of the customer-and-article picker
    // open its one window, each in place of the one before, and the two
    // items of the customer cards their one window.
    qsizetype dialogOnly = 0;
    for (const char *item : {"v_artikli_grupe", "v_usluge", "m_artikli_detaljno", "m_artikli_grupe", "m_usluge",
             "Rek_prim_dob_art", "Izlazni_racuni_kartice_za_izabrano_skladiste"})
        dialogOnly += items.contains(QLatin1String(item)) ? 1 : 0;
    for (const char *item : {"Maloprodajni_racuni_od_do", "Racuni_od_do", "Rekapitulacija_artikala_po_racunima",
             "Stanje1", "Racuni_iz_otpremnica", "PDV_obrasci_Prijava", "PDV_obrasci_Pregled", "Knjizenje_zapisnik_porez", "Cjenik_artikala",
             "Ispis_deklaracija1", "Rekapitulacija_povratne_ambalaze", "Pregledi_rashodi", "Pregledi_odjave",
             "Pregledi_povratnice_dobavljacima",
             "Pregledi_izmjene_cijena", "Pregledi_izdatnice", "Pregledi_povratnice",
             "Pregledi_meduskladisnice", "Pregledi_inventure", "Pregledi_racuni", "Pregledi_rezervacije",
             "Pregledi_ponude", "Pregledi_predracuni", "Pregledi_otpremnice", "Pregledi_specifikacije",
             "Pregledi_narudzbenice", "Pregledi_radni_nalozi", "Pregledi_radni_nalozi_dorada", "Pregledi_situacije", "Pregledi_dopisi", "Kartice_artikala",
             "Dugovi_uvjet_prodaje"})
        dialogOnly += items.contains(QLatin1String(item)) ? 1 : 0;
    // So do the recapitulations over a number range and a period, or a
    // period alone, the books of invoices and the debts asked in the
    // debtor picker.
    for (const reports::CatalogueRow &row : reports::menuReports())
        if (row.limits == QLatin1String("brojevi_razdoblje") || row.limits == QLatin1String("knjiga_brojevi_razdoblje")
            || row.limits == QLatin1String("razdoblje") || row.limits == QLatin1String("razdoblje_jedne_valute")
            || row.limits == QLatin1String("brojevi_racuna_razdoblje")
            || row.limits.startsWith(QLatin1String("knjiga_")) || row.limits == QLatin1String("duznici")
            || row.limits == QLatin1String("duznici_dobavljaci"))
            dialogOnly += items.contains(row.item) ? 1 : 0;
    EXPECT_GE(windows, int(items.size() - dialogOnly));
    // The document windows showed their lines.
    for (const char *form :
         {"Form17", "Form24", "Form57", "Form152", "Form85", "Form115", "Form144", "Form154", "Form190", "Form192", "Form16"})
        EXPECT_GT(fractionCells.value(QLatin1String(form)), 0) << form;

    // The entry of the posted note's incoming invoice.
    purchasing::NewReceivingNote note;
    note.skladiste = skladiste;
    note.godina = godina;
    note.sifraDobavljaca = int(dobavljac);
    note.dobavljac = QStringLiteral("Dobavljač d.o.o.");
    note.dokumentDobavljaca = QStringLiteral("R-38/2026");
    note.datumDokumentaDobavljaca = datum;
    purchasing::PrenesiUKnjiguURA(nullptr, db(), note, brojPrimke, state().FormatBrojeva);
    EXPECT_TRUE(wrongInDialogs.isEmpty()) << wrongInDialogs.join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
}

} // namespace
