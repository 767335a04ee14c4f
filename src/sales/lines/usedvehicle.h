#pragma once

#include <QString>

namespace velto::db {
class Database;
}

namespace velto::stock {
struct DocumentLines;
}

// A used vehicle sold under the margin scheme: on the document it is the
// vehicle at its purchase price, not taxable, and the built-in service
// "Porezna osnovica 22%" carrying the margin as its tax base, its tax and
// its total. Together the two come to the price with tax the clerk typed.
namespace velto::sales {

// The built-in service that carries a used vehicle's margin.
inline constexpr int poreznaOsnovica = 1;

// The question of the price with tax of one vehicle.
inline const QString upitCijenePolovnogVozila = QStringLiteral("Upišite ukupnu cijenu polovnog vozila sa porezom.");

// Whether the article is a used vehicle: its vehicle kind holds "Polovno",
// in any letter case, anywhere.
bool jePolovnoVozilo(db::Database &db, int artikal);

// The vehicle line as the line dialog holds it.
struct UsedVehicle
{
    int artikal = 0;
    int brojPrimke = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double nabavnaVrijednost = 0;
    QString opis;
};

// UpisiPolovnoVozilo: writes among the open document's lines the vehicle
// line (number rbr, tax group "Neoporezivo", no margin, discount nor tax)
// and the tax-base line of service 1 (number rbr + 1) at the rate of the
// service's tax group whatever the taxation type, for the price with tax
// of one vehicle; the service is made when the company has none. Both or
// neither: a second used vehicle on the document refuses its tax-base line
// as a duplicate (velto::db::DbError) and takes its vehicle line back out.
// A missing tax group throws velto::Error.
void UpisiPolovnoVozilo(db::Database &db, const stock::DocumentLines &document, const UsedVehicle &vozilo,
    double cijenaSPorezom, int tipOporezivanja, int rbr);

} // namespace velto::sales
