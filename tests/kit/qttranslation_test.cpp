/*
 * Installs Qt's Croatian translation for the whole application, then checks that a line edit's
 * context menu and a file dialog no longer show their English captions. The translation has to be
 * installed before the widgets are built, and it is removed again at the end.
 */
#include "kit/qttranslation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>

#include <memory>

using namespace velto;

namespace {

// The menu's captions without their shortcuts ("&Copy\tCtrl+C").
QStringList actionTexts(const QMenu &menu)
{
    // The ampersand stays, because the source texts looked up in the translation, such as "&Copy",
    // contain it.
    QStringList texts;
    for (const QAction *action : menu.actions())
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    return texts;
}

// A field's context menu and the file dialog's captions come in Croatian
// once Qt's translation is installed.
TEST(QtTranslation, QtsOwnMenusAndDialogsSpeakCroatian)
{
    QTranslator *translator = kit::installQtTranslation();
    ASSERT_TRUE(translator) << "Qt's Croatian translation (qt6-translations-l10n) is missing";

    QLineEdit field(QStringLiteral("Šećer"));
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    const QStringList texts = actionTexts(*menu);
    // translate() returns the English source when it finds no translation, so the second check
    // alone would pass with nothing translated; the first one rules that out.
    for (const char *english : {"&Undo", "&Copy", "&Paste", "Select All"}) {
        EXPECT_FALSE(texts.contains(QLatin1String(english))) << english;
        EXPECT_TRUE(texts.contains(QCoreApplication::translate("QLineEdit", english))) << english << " in "
                                                                                     << texts.join(u'|').toStdString();
    }

    QFileDialog dialog;
    // A native dialog would have no QLabel children to look at.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList english = {QStringLiteral("Look in:"), QStringLiteral("File &name:"),
                                 QStringLiteral("Files of type:")};
    // Counted so that the loop cannot pass by finding no captions at all.
    int captions = 0;
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        ++captions;
        EXPECT_FALSE(english.contains(label->text())) << label->text().toStdString();
    }
    EXPECT_GE(captions, 3);

    // Left installed, the translator would turn the captions of later tests in this process
    // Croatian too.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

} // namespace
