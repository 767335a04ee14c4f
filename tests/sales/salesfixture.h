#pragma once

#include "core/saleslists.h"
#include "kit/boundcombo.h"
#include "kit/statustext.h"
#include "sales/salesdocumentopening.h"
#include "sales/salesdocumentwindow.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QList>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <functional>

// A company open in the program state, as the sales windows find it, and
// the sales document windows the test opened, closed again at its end.
namespace velto::test {

class SalesFixture : public ::testing::Test
{
protected:
    static constexpr int skladiste = 1;
    static constexpr int godina = 2026;
    static constexpr int instanceCode = 900; // this instance's MultiuserSifra

    void SetUp() override
    {
        ProgramState &s = state();
        s = ProgramState {};
        s.PutanjaBaze = company.location();
        s.SifraSkladista = skladiste;
        s.GodinaKnjizenja = godina;
        s.MultiuserSifra = instanceCode;
        s.SkladisnaMetoda = QStringLiteral("Prosječna cijena");
        s.VidljiveNabavneCijene = true;
        s.DozvoljenaPromjenaCijene = true;
        kit::setStatusLabel(&statusPanel);
    }

    void TearDown() override
    {
        for (sales::SalesDocumentWindow *w : openWindows()) {
            w->Knjizenje = true; // closes without the question
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state() = ProgramState {};
        kit::setStatusLabel(nullptr);
    }

    db::Database &db() { return company.db(); }

    // What a line dialog reads of the program: the stock warehouse, the
    // number format and the article list by name.
    static void lineDialogSettings()
    {
        ProgramState &s = state();
        s.SifraSkladistaZaliha = skladiste;
        s.FormatBrojeva = QStringLiteral("#,##0.00");
        s.PrikazArtikalaPolja = QStringLiteral("SIFRA, NAZIV, NAZIV AS NAZIV1");
        s.PrikazArtikalaRaspored = QStringLiteral("NAZIV");
    }

    // A new invoice of the customer under wholesale terms in book 1, its
    // lists bound, as a line dialog finds its window; null when none opened.
    static sales::SalesDocumentWindow *newInvoiceOf(int kupac)
    {
        sales::SalesDocumentWindow *w = opened([] { sales::ZapocniRacun(); });
        if (!w)
            return nullptr;
        w->bindLists(core::customerListSql(), core::salesConditionListSql(), core::iraBookListSql());
        w->customerCombo->setBoundValue(kupac);
        w->conditionCombo->setBoundValue(2);
        w->bookCombo->setBoundValue(1);
        w->setWindowTitle(QStringLiteral("Račun - Kupac"));
        return w;
    }

    static QList<sales::SalesDocumentWindow *> openWindows()
    {
        QList<sales::SalesDocumentWindow *> windows;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *form = qobject_cast<sales::SalesDocumentWindow *>(w); form && form->isVisible())
                windows << form;
        }
        return windows;
    }

    // The window that opening made; null when none opened.
    static sales::SalesDocumentWindow *opened(const std::function<void()> &open)
    {
        const QList<sales::SalesDocumentWindow *> before = openWindows();
        open();
        for (sales::SalesDocumentWindow *w : openWindows()) {
            if (!before.contains(w))
                return w;
        }
        return nullptr;
    }

    // Answers the next message box with the button of this text and keeps
    // the box's text.
    static void answer(const QString &button, QString *text)
    {
        whenModalShown([button, text](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            ASSERT_TRUE(box);
            *text = box->text();
            EXPECT_TRUE(test::answer(box, button)) << "no button " << button.toStdString();
        });
    }

    // Answers the next message box with OK and keeps its text.
    static void readMessage(QString &text)
    {
        whenModalShown([&text](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            ASSERT_TRUE(box);
            text = box->text();
            box->accept();
        });
    }

    int count(const QString &sql, const QVariantList &values = {}) { return db().scalar(sql, values).toInt(); }

    TempCompany company;
    QLabel statusPanel; // the main window's status text
};

} // namespace velto::test
