/*
 * Holds the tax treatments a sales condition can have and the rules for storing and deleting one;
 * the list window asks for the deletion rule, and the tax frame builds its buttons from the table.
 */
#include "masterdata/salesconditions.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"

#include <cmath>

namespace velto::masterdata {

// The code, not the position, identifies a treatment: the third row is code 14. Codes must stay
// distinct, since the frame finds its buttons by them.
const std::array<TipOporezivanja, 7> tipoviOporezivanja { {
    { 7, "ne podliježe oporezivanju", "Option1" },
    { 8, "oslobođeno poreza - izvoz", "Option2" },
    { OslobodenoTuzemstvo, "oslobođeno poreza - tuzemstvo", "Option7" },
    { 9, "oslobođeno poreza - ostalo", "Option3" },
    { 13, "nulta stopa", "Option6" },
    { OporezivoPorezniObveznici, "oporezivo - porezni obveznici", "Option4" },
    { 12, "oporezivo - krajnja potrošnja", "Option5" },
} };

bool ugradeniUvjet(int sifra)
{
    return sifra > 0 && sifra <= 7;
}

std::optional<QString> zabranaBrisanjaUvjeta(std::optional<int> sifra, const QString &naziv)
{
    // The name is tested before the code and with regard to letter case, so a condition with code
    // 20 is refused too if it is called exactly this.
    if (naziv == QStringLiteral("Maloprodaja"))
        return QStringLiteral("Uvjet prodaje Maloprodaja ne možete izbrisati");
    if (sifra && *sifra <= 7)
        return QStringLiteral("Uvjet prodaje ") + naziv + QStringLiteral(" ne možete izbrisati");
    return std::nullopt;
}

qint64 pocetniBrojRacuna(const QString &tekst)
{
    const std::optional<double> broj = core::readNumber(tekst);
    if (!broj)
        throw Error(QStringLiteral("Početni broj računa \"%1\" nije broj.").arg(tekst));
    // Fractions are rounded, halves away from zero: 2.5 gives 3.
    return std::llround(*broj);
}

int upisiUvjetProdaje(
    db::Database &db, const QString &naziv, int tipOporezivanja, qint64 pocetniBroj, bool samostalnaNumeracija)
{
    return db.insert(QStringLiteral("INSERT INTO UVJETI_PRODAJE "
                                    "(NAZIV, TIP_OPOREZIVANJA, POCETNI_BR_RACUNA, SAMOSTALNA_NUMERACIJA) "
                                    "VALUES (?, ?, ?, ?)"),
        { naziv, tipOporezivanja, pocetniBroj, db::yesNo(samostalnaNumeracija) });
}

} // namespace velto::masterdata
