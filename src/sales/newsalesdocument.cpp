#include "sales/newsalesdocument.h"

#include "core/multiuser.h"
#include "db/database.h"
#include "db/transaction.h"
#include "sales/posting/documentnumber.h"
#include "sales/windowdocument.h"

namespace velto::sales {

namespace {

constexpr int knjigaNovogDokumenta = 1;
constexpr int uvjetNovogDokumenta = 2;

} // namespace

NoviProdajniDokument pripremiNoviDokument(db::Database &db, core::SalesDocument vrsta, int skladiste, int godina)
{
    db::Transaction transaction(db);
    NoviProdajniDokument d;
    d.knjiga = core::iraBookRow(db, knjigaNovogDokumenta);
    d.uvjet = core::salesConditionRow(db, uvjetNovogDokumenta);
    d.broj = predloziBrojDokumenta(
        db, { vrsta, skladiste, godina, QString::number(d.knjiga.code), QString::number(d.uvjet.code) });
    d.MultiuserRacun = core::NovaMultiuserSifra(db);
    d.MultiuserRacunMeduskladisnica = core::NovaMultiuserSifra(db);
    core::VratiSifreUgaslihInstanci(db);
    transaction.commit();
    return d;
}

core::ItemBinding privremeneStavke(core::SalesLines lines, int multiuserRacun, const core::PriceRights &rights)
{
    core::ItemBinding binding;
    switch (lines) {
    case core::SalesLines::Artikli:
        binding.query = QStringLiteral("STAVKE_RACUNA_PRIVREMENO_ARTIKLI");
        binding.hiddenColumns = core::hiddenArticleColumns(rights);
        break;
    case core::SalesLines::Usluge:
        binding.query = QStringLiteral("STAVKE_RACUNA_PRIVREMENO_USLUGE");
        break;
    case core::SalesLines::Ambalaza:
        binding.query = QStringLiteral("STAVKE_RACUNA_PRIVREMENO_AMBALAZA");
        break;
    }
    binding.parameters.insert(QStringLiteral("MULTISIFRA"), multiuserRacun);
    return binding;
}

} // namespace velto::sales
