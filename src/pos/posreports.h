#pragma once

#include "pos/posprinter.h"
#include "pos/postextlayout.h"
#include "reports/limits/reportlimits.h"

#include <QString>

#include <optional>

class QWidget;

namespace velto {
struct ProgramState;
}
namespace velto::db {
class Database;
}

// The till's POS reports on the POS printer: each written whole to pos.txt
// and sent from there. A report's failure is shown here and goes no
// further, so that the caller goes on with its next report.
namespace velto::pos {

struct PosReportPrint
{
    PosReportSettings text;
    PosPrinterSettings printer;
    QString folder; // where pos.txt is written
    bool posPrinter = false; // a POS printer is set up
};

// The reports as the program state sets them up, pos.txt in the program's
// data folder.
PosReportPrint posReportPrint(const ProgramState &state);

inline const QString samoPosPrinterPrometMessage = QStringLiteral(
    "Ovaj ispis se može printati samo na POS printer. Postavite parametre POS printera u konfiguraciji programa.");
inline const QString samoPosPrinterCijeneMessage
    = QStringLiteral("Ispis novih cijena artikala moguć je samo na POS printer. Postavite parametre POS printera u "
                     "konfiguraciji programa.");

void IspisStanjaNaPosPrinter(QWidget *parent, db::Database &db, const PosReportPrint &print);
// Without a POS printer the list stays in pos.txt, unsent. The changes
// numbered above brojIzmjeneCijena, up to doBroja when given.
void IspisNovihCijenaNaPosPrinter(QWidget *parent, db::Database &db, const PosReportPrint &print,
    int brojIzmjeneCijena, std::optional<int> doBroja = std::nullopt);
void PosRekapitulacijaArtikalaPoDokumentima(
    QWidget *parent, db::Database &db, const PosReportPrint &print, const PosPeriod &period);
void PosRekapitulacijaRacunaPoGrupama(
    QWidget *parent, db::Database &db, const PosReportPrint &print, const PosPeriod &period);
void PosRekapitulacijaRacunaPoStavkama(
    QWidget *parent, db::Database &db, const PosReportPrint &print, const PosPeriod &period);

// The period dialog with both days today; none when it was cancelled.
std::optional<reports::Razdoblje> pitajRazdobljeOdDanas(QWidget *parent);

// The X report of the till: asks the period (today preset), prints the
// turnover of the current warehouse and then offers the user "admin" the
// recapitulations and the stock list of the same period. Cancelling the
// period reads and prints nothing; without a POS printer the report stays
// in pos.txt and nothing further is offered.
void PrometUMaloprodajiPos(QWidget *parent, db::Database &db, bool saDetaljnima, bool sviProdavaci);

} // namespace velto::pos
