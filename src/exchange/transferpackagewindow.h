#pragma once

#include "exchange/transferpackages.h"

#include <QDialog>
#include <QString>

#include <functional>

class QGroupBox;
class QPushButton;

namespace velto::exchange {

// "Prijenos podataka": makes receiving-note and delivery-note packages of
// the current warehouse, saves them to a folder or hands them to the mail
// program, and brings in packages of another installation. The package
// files lie in the program's data folder.
class TransferPackageWindow : public QDialog
{
    Q_OBJECT
public:
    explicit TransferPackageWindow(QWidget *parent = nullptr);

    // The programs and folders the window works with: the cabinet tool, the
    // mail program, and where the package files lie.
    struct Tools
    {
        QString cabinetTool = QStringLiteral("gcab");
        QString mailProgram = QStringLiteral("xdg-email");
        QString folder; // the data folder when empty
    };
    void setTools(const Tools &tools) { m_tools = tools; }

    // The questions the window asks: a text (nullopt when cancelled), the
    // folder to save into and the package to bring in (empty when
    // cancelled). Tests answer them.
    struct Questions
    {
        std::function<std::optional<QString>(const QString &prompt, const QString &title, const QString &value)> text;
        std::function<QString(const QString &title)> folder;
        std::function<QString(const QString &title, const QString &filter)> package;
    };
    void setQuestions(const Questions &questions) { m_questions = questions; }

    // The package database being brought in, after its cabinet was unpacked.
    const QString &putanjaDonosa() const { return m_putanjaDonosa; }

    void snimanje(PackageKind kind);
    void naEmail(PackageKind kind);
    void donos(PackageKind kind);

private:
    QString folder() const;
    QString cabinetPath(PackageKind kind) const;
    // Makes and packs the package of the kind; false when it was not made
    // (the user was told why).
    bool makePackage(PackageKind kind);

    QGroupBox *m_primke;
    QGroupBox *m_otpremnice;
    Tools m_tools;
    Questions m_questions;
    QString m_putanjaDonosa;
};

} // namespace velto::exchange
