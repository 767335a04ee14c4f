// The keyboard as a new user meets it: a dialog opens on the first field
// of its tab order, keeps the keys typed while it opened, and a combo picks
// its row by the letters typed.
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/typedahead.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

using namespace velto;

namespace {

// A dialog made as the company data dialog is: its combo, check box and
// button exist before its text fields, which its tab order puts first.
class LateFieldsDialog : public QDialog
{
public:
    explicit LateFieldsDialog(bool dialogHasOwnFocus = false)
    {
        auto *layout = new QVBoxLayout(this);
        for (QWidget *w : std::initializer_list<QWidget *>{check, button, first, second})
            layout->addWidget(w);
        kit::setTabOrder({first, second, check, button});
        if (dialogHasOwnFocus)
            second->setFocus();
    }
    QCheckBox *check = new QCheckBox(QStringLiteral(" AutoBackup"), this);
    QPushButton *button = new QPushButton(QStringLiteral("Prihvati"), this);
    QLineEdit *first = new QLineEdit(this);
    QLineEdit *second = new QLineEdit(this);
};

TEST(FirstFieldFocus, ADialogOpensOnTheFirstFieldOfItsTabOrder)
{
    LateFieldsDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.focusWidget(), dialog.first);

    // A disabled first field hands it on along the order; a field the
    // dialog chose itself keeps it.
    LateFieldsDialog locked;
    locked.first->setEnabled(false);
    locked.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&locked));
    EXPECT_EQ(locked.focusWidget(), locked.second);

    LateFieldsDialog chosen(true);
    chosen.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chosen));
    EXPECT_EQ(chosen.focusWidget(), chosen.second);
}

// A line dialog as the documents open theirs: an editable list of
// articles, then a quantity showing its zero, selected as the focus comes.
class LineDialog : public QDialog
{
public:
    explicit LineDialog(QWidget *parent)
        : QDialog(parent)
    {
        auto *layout = new QVBoxLayout(this);
        for (QWidget *w : std::initializer_list<QWidget *>{article, quantity, accept})
            layout->addWidget(w);
        article->setEditable(true);
        article->addItems({QStringLiteral("Kava"), QStringLiteral("Kutija")});
        article->setCurrentIndex(-1);
        quantity->setText(QStringLiteral("0,00"));
        kit::selectAllOnFocus(quantity);
        kit::enterMovesFocus(this);
    }
    QComboBox *article = new QComboBox(this);
    QLineEdit *quantity = new QLineEdit(this);
    QPushButton *accept = new QPushButton(QStringLiteral("Prihvati"), this);
};

// The window's button opens the dialog modally, on the field given.
class OpeningWindow : public QWidget
{
public:
    OpeningWindow()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(open);
        kit::enterMovesFocus(this);
        connect(open, &QPushButton::clicked, this, [this] {
            LineDialog dialog(this);
            if (onQuantity)
                dialog.quantity->setFocus();
            dialog.exec();
        });
    }
    QPushButton *open = new QPushButton(QStringLiteral("Artikli"), this);
    bool onQuantity = false;
};

TEST(TypedAhead, KeysTypedAsADialogOpensReachItsFirstField)
{
    kit::installSharedKeys();
    const struct
    {
        const char *what;
        Qt::Key openingKey;
        bool onQuantity;
        const char *typed, *article, *quantity;
    } cases[] = {
        {"Space on the button, a name", Qt::Key_Space, false, "Kutija", "Kutija", "0,00"},
        {"Enter on the button, a name, Enter and a quantity", Qt::Key_Return, false, "Kutija\n25", "Kutija", "25"},
        {"a dialog that opens on its quantity", Qt::Key_Space, true, "25", "", "25"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        OpeningWindow window;
        window.onQuantity = c.onQuantity;
        test::activate(&window);
        window.open->setFocus();
        QString article, quantity;
        bool shown = false, selected = true;
        test::whenModalShown([&](QWidget *dialog) {
            auto *lines = dynamic_cast<LineDialog *>(dialog);
            shown = lines != nullptr;
            if (lines) {
                article = lines->article->currentText();
                quantity = lines->quantity->text();
                selected = lines->quantity->hasSelectedText();
            }
            static_cast<QDialog *>(dialog)->reject();
        });
        test::typeAhead(window.open, c.openingKey, QString::fromLatin1(c.typed));
        for (int wait = 0; !shown && wait < 100; ++wait)
            QTest::qWait(20);
        ASSERT_TRUE(shown);
        EXPECT_EQ(article, QString::fromLatin1(c.article));
        EXPECT_EQ(quantity, QString::fromLatin1(c.quantity));
        // What was typed stays as typed: the next key goes on after it.
        EXPECT_TRUE(!selected || quantity == u"0,00");
    }
}

// The file dialogs take what is typed as they open, as the line dialogs
// do: they are the program's own, and a file's name typed at once after
// the key that opens the dialog, with its Enter, chooses the file while
// the dialog still reads its folder. A company is opened or made so.
TEST(TypedAhead, ANameTypedAsAFileDialogOpensChoosesTheFile)
{
    kit::installSharedKeys();
    // A desktop's own file dialog would take none of it.
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    QTemporaryDir folder;
    for (const char *name : {"trgovina.mdb", "trgovina stara.mdb", "servis.mdb"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct
    {
        const char *what;
        QFileDialog::AcceptMode mode;
        const char *typed, *chosen;
    } cases[] = {
        {"opening a company", QFileDialog::AcceptOpen, "trgovina.mdb\n", "trgovina.mdb"},
        {"a new company", QFileDialog::AcceptSave, "nova\n", "nova.mdb"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto *open = new QPushButton(QStringLiteral("Datoteka"), &window);
        QString chosen;
        QObject::connect(open, &QPushButton::clicked, &window, [&] {
            QFileDialog dialog(&window, QStringLiteral("Otvaranje baze podataka"), folder.path(),
                               QStringLiteral("Velto datoteke (*.mdb)"));
            dialog.setAcceptMode(c.mode);
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setDefaultSuffix(QStringLiteral("mdb"));
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
            // A dialog the keys left open goes, so that the test goes on.
            QTimer::singleShot(3000, &dialog, &QDialog::reject);
            if (dialog.exec() == QDialog::Accepted)
                chosen = dialog.selectedFiles().value(0);
        });
        test::activate(&window);
        test::typeAhead(open, Qt::Key_Space, QString::fromLatin1(c.typed));
        for (int wait = 0; chosen.isEmpty() && wait < 200; ++wait)
            QTest::qWait(20);
        EXPECT_EQ(chosen, folder.filePath(QLatin1String(c.chosen)));
    }
}

// A click and a key of the window beneath that wait in the window system's
// queue while the dialog is being made are its own no more: the click
// presses no button of that window, the key runs none of its shortcuts,
// and the key goes to the dialog's field with the letters typed before it.
TEST(TypedAhead, InputWaitingAsADialogOpensNeverActsOnTheWindowBeneath)
{
    kit::installSharedKeys();
    OpeningWindow window;
    auto *other = new QPushButton(QStringLiteral("Usluge"), &window);
    window.layout()->addWidget(other);
    int clicked = 0, shortcuts = 0;
    QObject::connect(other, &QPushButton::clicked, [&] { ++clicked; });
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_Z), &window);
    QObject::connect(shortcut, &QShortcut::activated, [&] { ++shortcuts; });
    test::activate(&window);
    QString article;
    test::whenModalShown([&](QWidget *dialog) {
        if (auto *lines = dynamic_cast<LineDialog *>(dialog))
            article = lines->article->currentText();
        static_cast<QDialog *>(dialog)->reject();
    });
    test::typeAhead(window.open, Qt::Key_Space, QStringLiteral("Ku"));
    QPointer<QWindow> handle = window.windowHandle();
    const QPoint onOther = other->mapTo(&window, other->rect().center());
    QMetaObject::invokeMethod(
        qApp,
        [handle, onOther] {
            if (!handle)
                return;
            QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, onOther);
            qt_handleKeyEvent(handle, QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
            qt_handleKeyEvent(handle, QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
        },
        Qt::QueuedConnection);
    for (int wait = 0; article.isEmpty() && wait < 100; ++wait)
        QTest::qWait(20);
    EXPECT_EQ(article, QStringLiteral("Kuz"));
    EXPECT_EQ(clicked, 0);
    EXPECT_EQ(shortcuts, 0);
}

// Work left for the event loop may answer a dialog while the waiting input
// comes in, before its window is on the screen: the dialog ends there, with
// that answer given once, instead of waiting on the screen for another.
TEST(TypedAhead, ADialogAnsweredWhileTheWaitingInputComesInEndsWithThatAnswer)
{
    kit::installSharedKeys();
    kit::setTakingInWaitingInput(true);
    QWidget window;
    test::activate(&window);
    QDialog dialog(&window);
    int rejected = 0;
    QObject::connect(&dialog, &QDialog::rejected, [&] { ++rejected; });
    QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
    bool waited = false;
    QTimer::singleShot(3000, &dialog, [&] {
        waited = true;
        // Shown properly and answered, the dialog's loop ends.
        dialog.setVisible(true);
        dialog.reject();
    });
    const int result = dialog.exec();
    kit::setTakingInWaitingInput(false);
    EXPECT_FALSE(waited);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(rejected, 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.windowHandle() && dialog.windowHandle()->isVisible());
}

// Codes in the first column, names shown from the second, as the bound
// combos of the program hold their rows.
class TypedLetters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const auto &[code, name] : {std::pair{10, "Bjelovar"}, {11, "Zadar"}, {12, "Zagreb"}, {13, "Zabok"}})
            rows.appendRow({new QStandardItem(QString::number(code)), new QStandardItem(QString::fromUtf8(name))});
        combo.bind(&rows, 1, 0);
        combo.show();
        combo.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&combo));
    }
    QStandardItemModel rows;
    kit::BoundCombo combo;
};

TEST_F(TypedLetters, ChooseTheRowByItsShownNameFromTheStart)
{
    ASSERT_EQ(combo.currentIndex(), -1);
    QTest::keyClicks(&combo, QStringLiteral("zag"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Zagreb"));
    EXPECT_EQ(combo.boundText(), QStringLiteral("12"));
}

TEST_F(TypedLetters, TheSameLetterStepsToTheNextRowAndWraps)
{
    // A pause longer than the typing interval starts a new search.
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(20);
    const int pause = 40;
    QStringList chosen;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(&combo, Qt::Key_Z, Qt::NoModifier, pause);
        chosen << combo.currentText();
    }
    EXPECT_EQ(chosen, QStringList({"Zadar", "Zagreb", "Zabok", "Zadar"}));
    // A letter no row begins with leaves the choice.
    QTest::keyClick(&combo, Qt::Key_X, Qt::NoModifier, pause);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Zadar"));
    QApplication::setKeyboardInputInterval(interval);
}

// The first letter steps on from the chosen row, but the letters after it
// choose the first row that begins with them all: a name typed whole over
// itself stays chosen even where a longer name follows it.
TEST(TypedName, ChoosesTheFirstRowBeginningWithItWhateverTheFirstLetterSteppedTo)
{
    QStandardItemModel rows;
    for (const char *name : {"Neoporezivo", "PDV", "PDV 0%", "PDV 13%", "PDV 5%"})
        rows.appendRow({new QStandardItem(QStringLiteral("1")), new QStandardItem(QString::fromLatin1(name))});
    for (const char *name : {"PDV", "PDV 13%", "PDV 5"}) {
        SCOPED_TRACE(name);
        kit::BoundCombo combo; // a search of its own
        combo.bind(&rows, 1, 0);
        combo.setCurrentIndex(1);
        combo.show();
        combo.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&combo));
        QTest::keyClicks(&combo, QString::fromLatin1(name));
        EXPECT_TRUE(combo.currentText().startsWith(QString::fromLatin1(name)));
        EXPECT_EQ(combo.currentIndex(), combo.findText(QString::fromLatin1(name), Qt::MatchStartsWith));
    }
}

// Letters no name begins with find a name with a word that begins with
// them: the rate alone finds its tax group.
TEST(TypedName, WithoutARowBeginningWithItChoosesTheFirstWithAWordBeginningWithIt)
{
    QStandardItemModel rows;
    for (const char *name : {"Neoporezivo", "PDV", "PDV 0%", "PDV 13%", "PDV 5%"})
        rows.appendRow({new QStandardItem(QStringLiteral("1")), new QStandardItem(QString::fromLatin1(name))});
    const struct
    {
        const char *typed, *chosen;
    } cases[] = {{"13", "PDV 13%"}, {"5", "PDV 5%"}, {"0%", "PDV 0%"}, {"ne", "Neoporezivo"}, {"7", "PDV"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        kit::BoundCombo combo;
        combo.bind(&rows, 1, 0);
        combo.setCurrentIndex(1);
        combo.show();
        combo.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&combo));
        QTest::keyClicks(&combo, QString::fromLatin1(c.typed));
        EXPECT_EQ(combo.currentText(), QString::fromLatin1(c.chosen));
    }
}

// A menu a window opens for a choice (a print's kind, a deletion) takes
// its items by letters as the main menus do: each item gets a letter of
// its own as the menu opens, one its caption marks is kept, and typing an
// item's letter chooses it.
TEST(MenuLetters, EveryItemOfAMenuThatOpensTakesALetterOfItsOwn)
{
    const QList<QStringList> menus = {
        {"Ispis", "samo količine"},
        {"Sa nabavnim i prodajnim cijenama", "Samo količine"},
        {"Ispis", "Samo prodajne cijene", "brisanje artikla", "brisanje ambalaže"},
        {"&Račun", "Ručno", "Otpremnica"},
    };
    for (const QStringList &captions : menus) {
        SCOPED_TRACE(captions.join(u'/').toStdString());
        QMenu menu;
        for (const QString &caption : captions)
            menu.addAction(caption);
        menu.popup(QPoint(0, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        QSet<QString> letters;
        for (const QAction *item : menu.actions()) {
            const QString letter = QKeySequence::mnemonic(item->text()).toString();
            EXPECT_FALSE(letter.isEmpty()) << item->text().toStdString();
            EXPECT_FALSE(letters.contains(letter)) << item->text().toStdString() << " shares " << letter.toStdString();
            letters.insert(letter);
        }
        if (captions.first().startsWith(u'&')) {
            EXPECT_EQ(menu.actions().first()->text(), captions.first()) << "a letter of its own is kept";
        }
        QAction *last = menu.actions().last();
        QSignalSpy chosen(last, &QAction::triggered);
        QTest::keyClick(&menu, Qt::Key(QKeySequence::mnemonic(last->text())[0].key()));
        EXPECT_EQ(chosen.count(), 1) << last->text().toStdString();
    }
}

} // namespace
