// Every window a new user opens on a company whose lines, articles and
// codes carry decimals shows its numbers in the Croatian format: no grid
// cell, label or field holds a number written with a decimal point, and a
// cell shows the number it holds.
#include "core/multiuser.h"
#include "core/numberformat.h"
#include "db/catalog.h"
#include "db/database.h"
#include "db/values.h"
#include "kit/numbercells.h"
#include "menus/menudispatch.h"
#include "purchasing/incominginvoicehandover.h"
#include "purchasing/receivingnoteopening.h"
#include "purchasing/receivingnoteposting.h"
#include "purchasing/receivingnotewindow.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlTableModel>
#include <QStyledItemDelegate>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace velto;

namespace {

constexpr int skladiste = 1;
constexpr int godina = 2026;
constexpr int brojPrimke = 1;
const QDate datum(2026, 3, 5);

// The amounts of the issue: a point in any of them reads as thousands.
const double fractions[] = {38.4, 7.76277, 229.2255, 1250.5, 0.125};

bool isFractionColumn(const db::CatalogColumn &column)
{
    static const QRegularExpression fraction(QStringLiteral("REAL|DOUB|FLOA|NUM"),
                                             QRegularExpression::CaseInsensitiveOption);
    return fraction.match(column.type).hasMatch();
}

bool isDateColumn(const db::CatalogColumn &column)
{
    return column.name.startsWith(QLatin1String("DATUM"), Qt::CaseInsensitive)
        || column.type.contains(QLatin1String("DATE"), Qt::CaseInsensitive)
        || column.type.contains(QLatin1String("TIME"), Qt::CaseInsensitive);
}

// One row of the table: the values given, a fraction in every column of
// decimals, and what a column that needs a value takes; a table's single
// key not given is numbered by the engine. Returns the new row's number.
qint64 addRow(db::Database &db, const QString &table, const QVariantMap &given)
{
    const QList<db::CatalogColumn> columns = db::columnsOf(db, table);
    EXPECT_FALSE(columns.isEmpty()) << table.toStdString();
    const auto keys = std::count_if(columns.cbegin(), columns.cend(), [](const auto &c) { return c.key; });
    QStringList names;
    QVariantList values;
    int n = 0;
    for (const db::CatalogColumn &column : columns) {
        QVariant value;
        for (auto g = given.cbegin(); g != given.cend(); ++g)
            if (g.key().compare(column.name, Qt::CaseInsensitive) == 0)
                value = g.value();
        const bool text = column.type.contains(QLatin1String("CHAR"), Qt::CaseInsensitive)
            || column.type.contains(QLatin1String("TEXT"), Qt::CaseInsensitive);
        if (!value.isValid()) {
            if (column.key && keys == 1)
                continue;
            if (isFractionColumn(column))
                value = fractions[n++ % std::size(fractions)];
            else if (isDateColumn(column))
                value = db::isoDate(datum);
            else if (column.key || (column.notNull && column.defaultValue.isEmpty()))
                value = text ? QVariant(QStringLiteral("x")) : QVariant(1);
            else
                continue;
        }
        names << QLatin1Char('"') + column.name + QLatin1Char('"');
        values << value;
    }
    return db.insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(table, names.join(u','), QStringList(names.size(), QStringLiteral("?")).join(u',')),
                     values);
}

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

// The rows of every model of the window read again, after lines were added
// under the codes the window took when it opened.
void readAgain(QWidget &window)
{
    for (QSqlQueryModel *model : window.findChildren<QSqlQueryModel *>()) {
        if (auto *table = qobject_cast<QSqlTableModel *>(model)) {
            table->select();
            continue;
        }
        // The model lets go of the rows before its query is run again.
        QSqlQuery query = model->query();
        model->clear();
        if (query.exec())
            model->setQuery(std::move(query));
    }
}

class NumbersShown : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state() = ProgramState();
        state().PutanjaBaze = company.path();
        state().SifraSkladista = skladiste;
        state().GodinaKnjizenja = godina;
        state().MaloprodajnoSkladiste = true;
        state().SkladisnaMetoda = QStringLiteral("FIFO");
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        state().VidljiveNabavneCijene = true;
        state().DozvoljenaPromjenaCijene = true;
        state().MultiuserSifra = core::NovaMultiuserSifra(db());
        state().MultiuserSifraProizvodnje = core::NovaMultiuserSifra(db());

        addRow(db(), QStringLiteral("SKLADISTA"),
               {{"SIFRA", skladiste}, {"NAZIV", QStringLiteral("Prodavaonica")}, {"MALOPRODAJA", -1},
                {"SKLADISTE_ZALIHA", skladiste}});
        const qint64 grupa = addRow(db(), QStringLiteral("GRUPE_A"), {{"NAZIV", QStringLiteral("Hrana")}});
        addRow(db(), QStringLiteral("GRUPE_POREZA"), {{"NAZIV", QStringLiteral("Snižena")}, {"STOPA", 13.5}});
        dobavljac = addRow(db(), QStringLiteral("PARTNERI"),
                           {{"NAZIV", QStringLiteral("Dobavljač d.o.o.")}, {"Dobavljac", -1}, {"Kupac", -1}});
        artikal = addRow(db(), QStringLiteral("ARTIKLI"),
                         {{"NAZIV", QStringLiteral("Čokolada za kuhanje 100 g")}, {"GRUPA_A", grupa},
                          {"GRUPA_P", test::pdv}});
        usluga = addRow(db(), QStringLiteral("USLUGE"), {{"NAZIV", QStringLiteral("Prijevoz")}, {"GRUPA_P", test::pdv}});
        ambalaza = addRow(db(), QStringLiteral("AMBALAZA"), {{"NAZIV", QStringLiteral("Boca")}});
        db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, ?, 1), (1, ?, 1)"),
                  {db::isoDate(QDate::currentDate()), db::isoDate(datum)});
        addRow(db(), QStringLiteral("NABAVE"),
               {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ_PRIMKE", brojPrimke}, {"SIFRA_ARTIKLA", artikal}});
        addRow(db(), QStringLiteral("PRIMKE"),
               {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ PRIMKE", brojPrimke}, {"TIP", 1},
                {"SIFRA DOBAVLJACA", dobavljac}, {"DOKUMENT DOBAVLJACA", QStringLiteral("R-38/2026")}, {"VALUTA", 1},
                {"SKLADISNA_METODA", QStringLiteral("FIFO")}});
        addLines(QStringLiteral("STAVKE_PRIMKI"), {{"BROJ_PRIMKE", brojPrimke}});
    }

    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName().startsWith(QLatin1String("Form")))
                delete w;
        state() = ProgramState();
    }

    db::Database &db() { return company.db(); }

    // An article, a service and a packaging line of the table, with the
    // keys given.
    void addLines(const QString &table, QVariantMap keys)
    {
        keys.insert(QStringLiteral("SKLADISTE"), skladiste);
        keys.insert(QStringLiteral("GODINA"), godina);
        const struct
        {
            const char *tip;
            qint64 sifra;
        } kinds[] = {{"ART", artikal}, {"USL", usluga}, {"AMB", ambalaza}};
        const bool hasKind = [&] {
            for (const db::CatalogColumn &c : db::columnsOf(db(), table))
                if (c.name.compare(QLatin1String("TIP_STAVKE"), Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        }();
        int rbr = 0;
        for (const auto &kind : kinds) {
            QVariantMap line = keys;
            line.insert(QStringLiteral("TIP_STAVKE"), QLatin1String(kind.tip));
            line.insert(QStringLiteral("SIFRA"), kind.sifra);
            line.insert(QStringLiteral("SIFRA_ARTIKLA"), artikal);
            line.insert(QStringLiteral("RBR_STAVKE"), ++rbr);
            line.insert(QStringLiteral("BROJ_PRIMKE"), keys.value(QStringLiteral("BROJ_PRIMKE"), brojPrimke));
            addRow(db(), table, line);
            if (!hasKind)
                return;
        }
    }

    // The lines of every temporary table under every code of the program.
    void addTemporaryLines()
    {
        QList<int> codes;
        QSqlQuery q = db().exec(QStringLiteral("SELECT SIFRA FROM Multiuser"));
        while (q.next())
            codes << q.value(0).toInt();
        for (const QString &table : db::tableNames(db())) {
            if (!table.endsWith(QLatin1String("_PRIVREMENO"), Qt::CaseInsensitive))
                continue;
            bool tagged = false;
            for (const db::CatalogColumn &c : db::columnsOf(db(), table))
                tagged = tagged || c.name.compare(QLatin1String("Multiuser_sifra"), Qt::CaseInsensitive) == 0;
            if (!tagged)
                continue;
            db().exec(QStringLiteral("DELETE FROM ") + table);
            for (int code : codes)
                addLines(table, {{QStringLiteral("Multiuser_sifra"), code}, {QStringLiteral("BROJ_PRIMKE"), 0}});
        }
    }

    test::TempCompany company;
    qint64 dobavljac = 0;
    qint64 artikal = 0;
    qint64 usluga = 0;
    qint64 ambalaza = 0;
};

TEST_F(NumbersShown, EveryWindowWithLinesShowsItsNumbersInTheCroatianFormat)
{
    QObject context;
    QHash<QString, QAction *> items;
    menus::poveziIzbornik(
        [&](const QString &name) {
            auto *action = new QAction(name, &context);
            items.insert(name, action);
            return action;
        },
        &context);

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
    for (QAction *item : std::as_const(items))
        item->trigger();
    ASSERT_TRUE(purchasing::OtvoriPrimkuZaIspravak(skladiste, godina, brojPrimke)) << messages().join(u'\n').toStdString();

    addTemporaryLines();
    int windows = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        SCOPED_TRACE(window->objectName().toStdString());
        readAgain(*window);
        if (auto *note = qobject_cast<purchasing::ReceivingNoteWindow *>(window))
            note->refreshLines();
        ++windows;
        const QStringList wrong = wronglyShownNumbers(*window);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
    }
    // Some items only ask in a dialog, which was cancelled: the reprint of
    // a range of retail invoices its range, the invoicing of delivery notes
    // its period, the price list its group and customer, the declarations
    // menu what to print, the packaging card its packaging and period; the
    // lists of posted write-offs, stock removals, price changes, issue and
    // return notes, transfers and stock-takings, and the article card, are
    // dialogs themselves.
    qsizetype dialogOnly = 0;
    for (const char *item : {"Maloprodajni_racuni_od_do", "Racuni_iz_otpremnica", "Cjenik_artikala",
             "Ispis_deklaracija1", "Rekapitulacija_povratne_ambalaze", "Pregledi_rashodi", "Pregledi_odjave",
             "Pregledi_izmjene_cijena", "Pregledi_izdatnice", "Pregledi_povratnice",
             "Pregledi_meduskladisnice", "Pregledi_inventure", "Kartice_artikala"})
        dialogOnly += items.contains(QLatin1String(item)) ? 1 : 0;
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
