#pragma once

#include "core/multiuser.h"
#include "db/catalog.h"
#include "db/database.h"
#include "db/values.h"
#include "menus/menudispatch.h"
#include "purchasing/receivingnoteopening.h"
#include "purchasing/receivingnotewindow.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QHash>
#include <QSet>
#include <QPointer>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlTableModel>

#include <gtest/gtest.h>

#include <algorithm>

// A company whose lines, articles and codes carry decimals, and every
// window its menu items open showing such lines: what tests of how windows
// show their numbers and columns look at. Links the menus.
namespace velto::test {

class LinedCompany : public ::testing::Test
{
protected:
    static constexpr int skladiste = 1;
    static constexpr int godina = 2026;
    static constexpr int brojPrimke = 1;
    static inline const QDate datum{2026, 3, 5};

    void SetUp() override
    {
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        state().SifraSkladista = skladiste;
        state().GodinaKnjizenja = godina;
        state().MaloprodajnoSkladiste = true;
        state().SkladisnaMetoda = QStringLiteral("FIFO");
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        state().VidljiveNabavneCijene = true;
        state().DozvoljenaPromjenaCijene = true;
        state().MultiuserSifra = core::NovaMultiuserSifra(db());
        state().MultiuserSifraProizvodnje = core::NovaMultiuserSifra(db());
        // A user with no right beyond what the state holds.
        state().Korisnik = QStringLiteral("Novi");
        db().exec(QStringLiteral("INSERT INTO KORISNICI (Username) VALUES (?)"), {state().Korisnik});

        addRow(QStringLiteral("SKLADISTA"), {{"SIFRA", skladiste}, {"NAZIV", QStringLiteral("Prodavaonica")},
                                             {"MALOPRODAJA", -1}, {"SKLADISTE_ZALIHA", skladiste}});
        const qint64 grupa = addRow(QStringLiteral("GRUPE_A"), {{"NAZIV", QStringLiteral("Hrana")}});
        addRow(QStringLiteral("GRUPE_POREZA"), {{"NAZIV", QStringLiteral("Snižena")}, {"STOPA", 13.5}});
        dobavljac = addRow(QStringLiteral("PARTNERI"),
                           {{"NAZIV", QStringLiteral("Dobavljač d.o.o.")}, {"Dobavljac", -1}, {"Kupac", -1}});
        artikal = addRow(QStringLiteral("ARTIKLI"), {{"NAZIV", QStringLiteral("Čokolada za kuhanje 100 g")},
                                                     {"GRUPA_A", grupa}, {"GRUPA_P", pdv}});
        usluga = addRow(QStringLiteral("USLUGE"), {{"NAZIV", QStringLiteral("Prijevoz")}, {"GRUPA_P", pdv}});
        ambalaza = addRow(QStringLiteral("AMBALAZA"), {{"NAZIV", QStringLiteral("Boca")}});
        db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, ?, 1), (1, ?, 1)"),
                  {db::isoDate(QDate::currentDate()), db::isoDate(datum)});
        addRow(QStringLiteral("NABAVE"), {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ_PRIMKE", brojPrimke},
                                          {"SIFRA_ARTIKLA", artikal}});
        addRow(QStringLiteral("PRIMKE"),
               {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ PRIMKE", brojPrimke}, {"TIP", 1},
                {"SIFRA DOBAVLJACA", dobavljac}, {"DOKUMENT DOBAVLJACA", QStringLiteral("R-38/2026")}, {"VALUTA", 1},
                {"SKLADISNA_METODA", QStringLiteral("FIFO")}});
        addLines(QStringLiteral("STAVKE_PRIMKI"), {{"BROJ_PRIMKE", brojPrimke}});
    }

    void TearDown() override
    {
        // A window taken down takes its dialogs with it: those are watched,
        // not deleted twice.
        QList<QPointer<QWidget>> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName().startsWith(QLatin1String("Form")))
                windows << w;
        for (const QPointer<QWidget> &w : windows)
            delete w.data();
        state() = ProgramState();
    }

    db::Database &db() { return company.db(); }

    // The menu items of the main window, by name, made under the context.
    static QHash<QString, QAction *> menuItems(QObject &context)
    {
        QHash<QString, QAction *> items;
        menus::poveziIzbornik(
            [&](const QString &name, int) {
                auto *action = new QAction(name, &context);
                items.insert(name, action);
                return action;
            },
            &context);
        return items;
    }

    // Every item chosen, and the posted receiving note opened for
    // correction; then the lines of every temporary table under every code
    // the windows took, shown by every window. False when the note did not
    // open.
    bool openEveryWindowWithLines(const QHash<QString, QAction *> &items)
    {
        for (QAction *item : items)
            item->trigger();
        if (!purchasing::OtvoriPrimkuZaIspravak(skladiste, godina, brojPrimke))
            return false;
        addTemporaryLines();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            readAgain(*window);
            if (auto *note = qobject_cast<purchasing::ReceivingNoteWindow *>(window))
                note->refreshLines();
        }
        return true;
    }

    // One row of the table: the values given, a fraction in every column
    // of decimals, and what a column that needs a value takes; a table's
    // single key not given is numbered by the engine. Returns the new row's
    // number.
    qint64 addRow(const QString &table, const QVariantMap &given)
    {
        const QList<db::CatalogColumn> columns = db::columnsOf(db(), table);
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
                    value = fractions[n++ % fractions.size()];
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
        return db().insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(table, names.join(u','),
                                    QStringList(names.size(), QStringLiteral("?")).join(u',')),
                           values);
    }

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
            addRow(table, line);
            if (!hasKind)
                return;
        }
    }

    // The lines of every temporary table under every code of the program;
    // with `added` given, only under the codes not in it, which are added
    // to it, and the lines already written stay.
    void addTemporaryLines(QSet<int> *added = nullptr)
    {
        QList<int> codes;
        QSqlQuery q = db().exec(QStringLiteral("SELECT SIFRA FROM Multiuser"));
        while (q.next())
            if (!added || !added->contains(q.value(0).toInt()))
                codes << q.value(0).toInt();
        if (added) {
            if (codes.isEmpty())
                return;
            for (int code : codes)
                added->insert(code);
        }
        for (const QString &table : db::tableNames(db())) {
            if (!table.endsWith(QLatin1String("_PRIVREMENO"), Qt::CaseInsensitive))
                continue;
            bool tagged = false;
            for (const db::CatalogColumn &c : db::columnsOf(db(), table))
                tagged = tagged || c.name.compare(QLatin1String("Multiuser_sifra"), Qt::CaseInsensitive) == 0;
            if (!tagged)
                continue;
            if (!added)
                db().exec(QStringLiteral("DELETE FROM ") + table);
            for (int code : codes)
                addLines(table, {{QStringLiteral("Multiuser_sifra"), code}, {QStringLiteral("BROJ_PRIMKE"), 0}});
        }
    }

    // The rows of every model of the window read again, after lines were
    // added under the codes the window took when it opened.
    static void readAgain(QWidget &window)
    {
        for (QSqlQueryModel *model : window.findChildren<QSqlQueryModel *>()) {
            if (auto *table = qobject_cast<QSqlTableModel *>(model)) {
                table->select();
                continue;
            }
            // The model lets go of the rows before its query is run again. A
            // server runs a statement without values unprepared: it is run
            // again by its text; a kept statement refuses its text and runs
            // again as it was prepared.
            QSqlQuery query = model->query();
            const QString sql = query.lastQuery();
            if (sql.isEmpty())
                continue; // a model given no rows yet
            model->clear();
            if (query.exec(sql) || query.exec())
                model->setQuery(std::move(query));
        }
    }

    // What every column of decimals is given, in turn.
    QList<double> fractions{38.4, 7.76277, 229.2255, 1250.5, 0.125};
    TempCompany company;
    qint64 dobavljac = 0;
    qint64 artikal = 0;
    qint64 usluga = 0;
    qint64 ambalaza = 0;

private:
    static bool isFractionColumn(const db::CatalogColumn &column)
    {
        static const QRegularExpression fraction(QStringLiteral("REAL|DOUB|FLOA|NUM"),
                                                 QRegularExpression::CaseInsensitiveOption);
        return fraction.match(column.type).hasMatch();
    }

    static bool isDateColumn(const db::CatalogColumn &column)
    {
        return column.name.startsWith(QLatin1String("DATUM"), Qt::CaseInsensitive)
            || column.type.contains(QLatin1String("DATE"), Qt::CaseInsensitive)
            || column.type.contains(QLatin1String("TIME"), Qt::CaseInsensitive);
    }
};

} // namespace velto::test
