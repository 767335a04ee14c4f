#include "state/companydata.h"

#include "state/programstate.h"

namespace velto {

namespace {

struct PickList
{
    const char *choice;
    const char *fields;
    const char *order;
};

// The texts go into the pick lists' SQL, so they join with the standard ||;
// an article without a code still has its name in the list. The lists sort
// in Croatian order on the keys that the article indexes are built on (a
// name is unique, so it orders its list alone).
constexpr PickList pickLists[] = {
    { "po nazivu", "*, NAZIV, NAZIV AS NAZIV1", "CROATIAN_KEY(NAZIV)" },
    { "po nazivu i šifri", "*, NAZIV || ' - ' || COALESCE(OPIS, '') AS NAZIV1", "CROATIAN_KEY(NAZIV)" },
    { "po šifri i nazivu", "*, COALESCE(OPIS, '') || ' - ' || NAZIV AS NAZIV1",
        "CROATIAN_KEY(COALESCE(OPIS, '')), CROATIAN_KEY(NAZIV)" },
};

} // namespace

void postaviPrikazArtikala(const QString &artikli, ProgramState &s)
{
    for (const PickList &p : pickLists) {
        if (artikli == QString::fromUtf8(p.choice)) {
            s.PrikazArtikalaPolja = QString::fromUtf8(p.fields);
            s.PrikazArtikalaRaspored = QString::fromUtf8(p.order);
        }
    }
}

std::pair<QString, QString> prikazArtikala(bool poNazivu)
{
    ProgramState named;
    postaviPrikazArtikala(poNazivu ? QStringLiteral("po nazivu i šifri") : QStringLiteral("po šifri i nazivu"), named);
    return { named.PrikazArtikalaPolja, named.PrikazArtikalaRaspored };
}

const QStringList &tradesmanBookItems()
{
    static const QStringList items{QStringLiteral("KPI"), QStringLiteral("PDI"), QStringLiteral("Knjiga_prometa")};
    return items;
}

bool showsTradesmanBooks(const QString &oznakaNaRacunu)
{
    return oznakaNaRacunu == u"R-2";
}

} // namespace velto
